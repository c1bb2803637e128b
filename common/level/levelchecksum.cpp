// SPDX-License-Identifier: GPL-3.0-or-later

#include "levelchecksum.h"

#include <QCryptographicHash>

namespace tarso {

// Hashes the bytes as given; the 32-byte digest becomes 64 lower-case hexadecimal digits.
QByteArray levelFileChecksum(QByteArrayView levelFileBytes)
{
    return QCryptographicHash::hash(levelFileBytes, QCryptographicHash::Sha256).toHex();
}

} // namespace tarso
