// SPDX-License-Identifier: GPL-3.0-or-later

#include "keyplacenames.h"

#include <QCoreApplication>
#include <QHash>
#include <QKeyEvent>
#include <QKeySequence>

namespace tarso::game {

namespace {

// Keeps the names of keys by scan code in one table shared by the whole program, made on first use
// and gone when it ends. learn fills it through nameOf, and nameAt reads it, falling back to the
// number.
QHash<quint32, QString> &learntNames()
{
    static QHash<quint32, QString> names;
    return names;
}

} // namespace

void KeyPlaceNames::learn(const QKeyEvent &event)
{
    // A scan code of 0 names no place and is left out. A later event overwrites the name, so a
    // changed layout is picked up at the next key press.
    if (const QString name = nameOf(event); event.nativeScanCode() != 0 && !name.isEmpty())
        learntNames().insert(event.nativeScanCode(), name);
}

QString KeyPlaceNames::nameAt(quint32 scanCode)
{
    const QString learnt = learntNames().value(scanCode);
    return learnt.isEmpty() ? QCoreApplication::translate("KeyPlaceNames", "Taste %1").arg(scanCode) : learnt;
}

QString KeyPlaceNames::nameOf(const QKeyEvent &event)
{
    // A letter as it stands on the key; control characters and blanks are no name.
    const QString typed = event.text().toUpper();
    // Exactly one printable character counts. Ctrl with a letter may give a control character, and
    // "ß" becomes "SS" in capitals; both go on to the key's own name below.
    if (typed.size() == 1 && typed.front().isPrint() && !typed.front().isSpace())
        return typed;
    if (event.key() == 0 || event.key() == Qt::Key_unknown)
        return {};
    return QKeySequence(event.key()).toString(QKeySequence::NativeText);
}

} // namespace tarso::game
