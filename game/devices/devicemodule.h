// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sdldevices.h"

#include <QString>

#include <memory>

namespace tarso::game {

struct LoadedDevices {
    std::unique_ptr<SdlDevices> devices;
    // Why there are none.
    QString problem;
};

// The SDL module, from beside the program (a build) or from the library folder of its
// installation. It stays loaded until the program ends.
LoadedDevices loadSdlDevices();

} // namespace tarso::game
