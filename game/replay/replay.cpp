// SPDX-License-Identifier: GPL-3.0-or-later

#include "replay.h"

#include <QCryptographicHash>

namespace tarso::replay {

// Hashes the bytes as they come, unparsed, so even a changed line ending changes the checksum.
QByteArray levelFileChecksum(QByteArrayView levelFileBytes)
{
    return QCryptographicHash::hash(levelFileBytes, QCryptographicHash::Sha256).toHex();
}

} // namespace tarso::replay
