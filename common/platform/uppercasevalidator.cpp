// SPDX-License-Identifier: GPL-3.0-or-later

#include "uppercasevalidator.h"

namespace tarso::platform {

QValidator::State UpperCaseValidator::validate(QString &input, int &) const
{
    // Capitals replace letters in place and the length stays, so the cursor position needs no
    // adjusting.
    for (QChar &character : input)
        character = character.toUpper();
    return Acceptable;
}

} // namespace tarso::platform
