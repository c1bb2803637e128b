// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>

namespace tarso::editor {

// The password field: letters become capitals as they are typed, and typing grows a password to
// at most TypablePasswordLength characters, while a longer one from the file (up to the
// record's ten) is shown and kept whole. Its selection stays visible while the number entry
// has the focus.
class PasswordField : public QLineEdit {
    Q_OBJECT

public:
    explicit PasswordField(QWidget *parent = nullptr);

    // Shows a password as stored, which may be longer than can be typed.
    void showPassword(const QString &text);

protected:
    void focusOutEvent(QFocusEvent *event) override;

private:
    class Validator;
    Validator *validator;
};

} // namespace tarso::editor
