// SPDX-License-Identifier: GPL-3.0-or-later

#include "scancodekeyedit.h"

#include "keyplacenames.h"
#include "ownkeys.h"

#include <QKeyEvent>
#include <QKeySequence>

#include <algorithm>
#include <array>

namespace tarso::game {

namespace {

// Held alone they are no key yet: the key pressed with them follows.
constexpr std::array<int, 6> ModifierKeys{Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt,
                                         Qt::Key_Meta,  Qt::Key_AltGr,   Qt::Key_Super_L};

// The key with the modifiers held, as the menu writes a shortcut.
QString pressedName(const QKeyEvent &event)
{
    // The keypad flag tells only where a key sits. Left in, a plain 5 on the keypad would count as
    // a key with a modifier held and be written as a shortcut instead of by its place.
    const Qt::KeyboardModifiers held = event.modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier);
    const QString key = KeyPlaceNames::nameOf(event);
    return held == Qt::NoModifier ? key
                                  : QKeySequence(QKeyCombination(held, Qt::Key(event.key())))
                                        .toString(QKeySequence::NativeText);
}

} // namespace

ScanCodeKeyEdit::ScanCodeKeyEdit(QWidget *parent) : QLineEdit(parent)
{
    setReadOnly(true);
    // Read-only, a line edit would show no cursor, and a player would not see where the keys go.
    setFocusPolicy(Qt::StrongFocus);
    setContextMenuPolicy(Qt::NoContextMenu);
    setAccessibleDescription(tr("Eine Taste drücken, um sie zu wählen"));
    showKey();
}

void ScanCodeKeyEdit::setScanCode(quint32 scanCode)
{
    code = scanCode;
    showKey();
}

void ScanCodeKeyEdit::keyPressEvent(QKeyEvent *event)
{
    // An ignored key event goes on to the parent widget, which is how the dialog still gets
    // Escape. With a modifier held, Escape is treated like other keys.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->ignore();
        return;
    }
    // Accepted before the checks below, so that a lone modifier or a refused key does not reach
    // the dialog either.
    event->accept();
    if (std::find(ModifierKeys.begin(), ModifierKeys.end(), event->key()) != ModifierKeys.end())
        return;
    // Comes before whyNot and showKey, since both ask KeyPlaceNames for a name.
    KeyPlaceNames::learn(*event);
    if (const QString why = whyNot(*event); !why.isEmpty()) {
        setText(why);
        return;
    }
    setScanCode(event->nativeScanCode());
}

void ScanCodeKeyEdit::focusOutEvent(QFocusEvent *event)
{
    // Puts the name of the key in code back over a refusal still on display; the refused press
    // never touched code.
    showKey();
    QLineEdit::focusOutEvent(event);
}

QString ScanCodeKeyEdit::whyNot(const QKeyEvent &event) const
{
    const QString name = pressedName(event);
    switch (ownKeyRefusal(event.key(), event.modifiers())) {
    case OwnKeyRefusal::Command: return tr("%1 ist ein Befehl des Spiels").arg(name);
    case OwnKeyRefusal::GameKey: return tr("%1 gilt ohnehin").arg(name);
    case OwnKeyRefusal::None: break;
    }
    // Place 0 has to be refused, because code uses 0 for no key: taking it would clear the choice.
    if (event.nativeScanCode() == 0 || event.nativeScanCode() > OwnKeys::LargestScanCode)
        return tr("%1 meldet keinen Platz").arg(name);
    // Asked last, so whyNotHere sees only places from 1 to LargestScanCode. Calling an empty
    // std::function would throw, hence the test.
    return whyNotHere ? whyNotHere(event.nativeScanCode()) : QString();
}

void ScanCodeKeyEdit::showKey()
{
    setText(code == 0 ? tr("keine") : KeyPlaceNames::nameAt(code));
}

} // namespace tarso::game
