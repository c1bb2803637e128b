// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>

namespace tarso::exercise {

// Reads an input front to back; past its end every byte reads 0, so that a cut input still
// means something.
class ByteReader {
public:
    explicit ByteReader(QByteArrayView bytes) : bytes(bytes) {}

    bool atEnd() const { return at >= bytes.size(); }
    quint8 byte();
    // Four bytes, little-endian.
    quint32 word();
    // The next `count` bytes, or as many as are left.
    QByteArrayView take(qsizetype count);

private:
    QByteArrayView bytes;
    qsizetype at = 0;
};

// Four bytes as ByteReader::word reads them.
QByteArray wordBytes(quint32 value);

} // namespace tarso::exercise
