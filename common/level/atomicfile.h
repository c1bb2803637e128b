#pragma once

#include <QByteArrayView>
#include <QString>

namespace tarso {

// Replaces a file with `bytes`, whole or not at all: an interrupted or failed write (a full
// disk included) leaves the old file as it was. Returns the system's error text, empty on
// success.
QString writeFileAtomically(const QString &path, QByteArrayView bytes);

} // namespace tarso
