// SPDX-License-Identifier: GPL-3.0-or-later

#include "passwortform.h"

#include "fonts.h"
#include "formparts.h"
#include "tlevel.h"
#include "uppercasevalidator.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace tarso::game {

// Asks for a password in a small modal dialog that is built once and can be shown repeatedly.
// askPassword() runs it; each showing passes through showEvent() to FormShow(), which empties the
// field, and the buttons end it as accepted or rejected. The typed text lives only in the line
// edit.
TPasswortForm::TPasswortForm(const QPoint &windowCorner, QWidget *parent)
    : GameDialog(windowCorner, QPoint(130, 175), Escape::DoesNothing, parent)
{
    setObjectName(QStringLiteral("PasswortForm"));
    setWindowTitle(tr("Eingabe Paßwort"));
    platform::removeBorderIcons(this);
    setFixedSize(257, 123);
    platform::setBackground(this, platform::Silver);

    auto *label = new QLabel(tr("Paßwort :"), this);
    label->setObjectName(QStringLiteral("PasswortLabel"));
    label->setGeometry(88, 9, 81, 22);
    label->setFont(platform::uiFont(platform::FontFace::TimesNewRoman, 19, true));

    PasswortEdit = new QLineEdit(this);
    PasswortEdit->setObjectName(QStringLiteral("PasswortEdit"));
    PasswortEdit->setGeometry(24, 47, 209, 25);
    PasswortEdit->setMaxLength(TypablePasswordLength);
    // A line edit does not own its validator, so the edit is made its parent and deletes it.
    PasswortEdit->setValidator(new platform::UpperCaseValidator(PasswortEdit));
    platform::setEditFont(PasswortEdit, platform::uiFont(platform::FontFace::TimesNewRoman, 15, true));
    platform::setTextColour(PasswortEdit, QColor(128, 0, 128));

    OKButton = platform::okButton(this, QRect(24, 88, 95, 25));
    OKButton->setObjectName(QStringLiteral("OKButton"));
    Abbruch =
        platform::iconButton(this, QStyle::SP_DialogCancelButton, tr("Abbruch"), QRect(140, 88, 95, 25));
    Abbruch->setObjectName(QStringLiteral("Abbruch"));
    label->setBuddy(PasswortEdit);
    setTabOrder(PasswortEdit, OKButton);
    setTabOrder(OKButton, Abbruch);

    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(Abbruch, &QPushButton::clicked, this, &QDialog::reject);
}

// The text can still be read after exec() returns, since the field is emptied on showing, not on
// closing. OK with nothing typed gives an empty string, which differs from the nullopt of an
// abort.
std::optional<QString> TPasswortForm::askPassword()
{
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return PasswortEdit->text();
}

void TPasswortForm::showEvent(QShowEvent *event)
{
    FormShow();
    QDialog::showEvent(event);
}

// Without this, the next showing would start with the previous password and with the focus on the
// button last used.
void TPasswortForm::FormShow()
{
    PasswortEdit->clear();
    PasswortEdit->setFocus();
}

} // namespace tarso::game
