// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QValidator>

namespace tarso::platform {

// Turns every letter into its capital as it is typed, one character for one, so a field's
// maximum length still counts what was typed.
class UpperCaseValidator : public QValidator {
    Q_OBJECT

public:
    using QValidator::QValidator;

    State validate(QString &input, int &position) const override;
};

} // namespace tarso::platform
