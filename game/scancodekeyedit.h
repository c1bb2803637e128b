// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>

#include <functional>

namespace tarso::game {

// Takes one key by its place on the keyboard: focused, the key pressed becomes its key, shown by
// its name; a key that cannot be taken leaves the key as it was and the control says why, until
// the next key or until it loses the focus. Tab and Escape keep their use in the dialog, and the
// modifier keys alone are waited past, so that Ctrl+N is seen as what it is.
class ScanCodeKeyEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit ScanCodeKeyEdit(QWidget *parent);

    // 0 for none.
    quint32 scanCode() const { return code; }
    void setScanCode(quint32 scanCode);

    // Why a key at a place cannot be taken though it may be so elsewhere (another heading holds
    // it, say); empty where it can.
    std::function<QString(quint32 scanCode)> whyNotHere;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // Why the key of `event` cannot be taken; empty where it can.
    QString whyNot(const QKeyEvent &event) const;
    void showKey();

    quint32 code = 0;
};

} // namespace tarso::game
