// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace tarso {

// The SHA-256 of a level file's bytes in hexadecimal: what names the level file a replay was
// recorded on and the progress a player made in it. Two files alike to the byte are one set.
QByteArray levelFileChecksum(QByteArrayView levelFileBytes);

} // namespace tarso
