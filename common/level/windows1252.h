// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

namespace tarso {

// Passwords and names are stored as single Windows-1252 bytes. These convert at the file
// boundary. The five bytes that Windows-1252 leaves undefined map to the C1 controls of the
// same value, as Windows does, so every byte survives a round trip.
QString fromWindows1252(QByteArrayView bytes);

// None when a character has no Windows-1252 byte.
std::optional<QByteArray> toWindows1252(QStringView text);

} // namespace tarso
