// SPDX-License-Identifier: GPL-3.0-or-later

#include "filepath.h"

#include <algorithm>
#include <utility>

namespace tarso {

namespace {

constexpr char16_t EscapedBytes = 0xDC00;

// The length of the UTF-8 sequence that `lead` starts, 0 for a byte that starts none.
qsizetype sequenceLength(quint8 lead)
{
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

// Walks the name's bytes: each run of UTF-8 goes to the text as it is, each byte that is none
// as `escaped` makes it.
template <typename Escape>
QString decoded(const QByteArray &bytes, Escape escaped)
{
    QString text;
    qsizetype i = 0;
    while (i < bytes.size()) {
        const qsizetype length = sequenceLength(quint8(bytes[i]));
        const QByteArrayView sequence = QByteArrayView(bytes).sliced(i, std::min(length, bytes.size() - i));
        if (length != 0 && sequence.size() == length && sequence.isValidUtf8()) {
            text += QString::fromUtf8(sequence);
            i += length;
        } else {
            text += escaped(quint8(bytes[i]));
            ++i;
        }
    }
    return text;
}

bool isEscapedByte(char16_t unit)
{
    return unit >= EscapedBytes + 0x80 && unit <= EscapedBytes + 0xFF;
}

} // namespace

FilePath::FilePath(const QString &name)
{
    // A lone low surrogate in this range can only stand for a byte: a pair starts with a high one.
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t unit = name[i].unicode();
        const bool paired = i > 0 && name[i - 1].isHighSurrogate();
        if (!isEscapedByte(unit) || paired)
            continue;
        bytes += QStringView(name).sliced(runStart, i - runStart).toUtf8();
        bytes += char(unit - EscapedBytes);
        runStart = i + 1;
    }
    bytes += QStringView(name).sliced(runStart).toUtf8();
}

FilePath FilePath::fromNative(QByteArray bytes)
{
    FilePath path;
    path.bytes = std::move(bytes);
    return path;
}

QString FilePath::text() const
{
    return decoded(bytes, [](quint8 byte) { return QString(QChar(char16_t(EscapedBytes + byte))); });
}

QString FilePath::shown() const
{
    return decoded(bytes, [](quint8 byte) { return QStringLiteral("\\x") + QString::number(byte, 16).toUpper(); });
}

QString FilePath::shownName() const
{
    return fromNative(bytes.sliced(bytes.lastIndexOf('/') + 1)).shown();
}

FilePath FilePath::entry(QByteArrayView name) const
{
    return fromNative(bytes + '/' + name.toByteArray());
}

} // namespace tarso
