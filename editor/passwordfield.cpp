// SPDX-License-Identifier: GPL-3.0-or-later

#include "passwordfield.h"

#include "tlevel.h"
#include "uppercasevalidator.h"

namespace tarso::editor {

// Refuses any edit that would make the text longer than the typable length and longer than it
// was, so that a stored password of nine or ten characters can be shown, changed and kept. The
// field asks before it takes an edit and tells its new text only after, so the length known
// here is the one before the edit.
class PasswordField::Validator : public platform::UpperCaseValidator {
public:
    explicit Validator(QLineEdit *field) : platform::UpperCaseValidator(field)
    {
        connect(field, &QLineEdit::textChanged, this, [this](const QString &text) { lengthBefore = text.size(); });
    }

    State validate(QString &input, int &position) const override
    {
        if (input.size() > TypablePasswordLength && input.size() > lengthBefore)
            return Invalid;
        return platform::UpperCaseValidator::validate(input, position);
    }

    qsizetype lengthBefore = 0;
};

PasswordField::PasswordField(QWidget *parent) : QLineEdit(parent)
{
    setMaxLength(ShortString10::Capacity);
    setValidator(validator = new Validator(this));
    // The selection stays visible while another window is active, too.
    QPalette colours = palette();
    colours.setColor(QPalette::Inactive, QPalette::Highlight, colours.color(QPalette::Active, QPalette::Highlight));
    colours.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     colours.color(QPalette::Active, QPalette::HighlightedText));
    setPalette(colours);
}

// A line edit checks the text it is given, too, and the validator would put a stored small
// letter in capitals: shown without it, the password reads as stored, and a stored one longer
// than can be typed passes whole.
void PasswordField::showPassword(const QString &text)
{
    setValidator(nullptr);
    setText(text);
    setValidator(validator);
}

// A line edit drops its selection when another control takes the focus; this one keeps it.
void PasswordField::focusOutEvent(QFocusEvent *event)
{
    const int start = selectionStart();
    const qsizetype length = selectedText().size();
    QLineEdit::focusOutEvent(event);
    if (start >= 0)
        setSelection(start, int(length));
}

} // namespace tarso::editor
