// SPDX-License-Identifier: GPL-3.0-or-later

#include "bytereader.h"

#include <algorithm>

namespace tarso::exercise {

// Decodes bytes and little-endian words from a view it does not own, and encodes words the same
// way: 513 becomes 1, 2, 0, 0.
quint8 ByteReader::byte()
{
    return atEnd() ? 0 : quint8(bytes[at++]);
}

quint32 ByteReader::word()
{
    quint32 value = 0;
    for (int shift = 0; shift < 32; shift += 8)
        value |= quint32(byte()) << shift;
    return value;
}

QByteArrayView ByteReader::take(qsizetype count)
{
    // The position never passes the end, so the clamp's upper bound is at least 0 and a negative
    // count takes nothing.
    const QByteArrayView part = bytes.sliced(at, std::clamp<qsizetype>(count, 0, bytes.size() - at));
    at += part.size();
    return part;
}

QByteArray wordBytes(quint32 value)
{
    QByteArray bytes;
    for (int shift = 0; shift < 32; shift += 8)
        bytes.append(char(value >> shift));
    return bytes;
}

} // namespace tarso::exercise
