// SPDX-License-Identifier: GPL-3.0-or-later

#include "messagebox.h"

#include "windowplacement.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>

#include <utility>

namespace tarso::platform {

namespace {

QString captionFor(QMessageBox::Icon icon)
{
    switch (icon) {
    case QMessageBox::Critical: return QCoreApplication::translate("MessageBox", "Fehler");
    case QMessageBox::Warning: return QCoreApplication::translate("MessageBox", "Warnung");
    case QMessageBox::Question: return QCoreApplication::translate("MessageBox", "Bestätigen");
    default: return QCoreApplication::translate("MessageBox", "Information");
    }
}

// The programs name these buttons themselves, so that German ones read as the programs always
// had them, whichever translation of Qt's own texts is installed.
const std::pair<QMessageBox::StandardButton, const char *> ButtonCaptions[] = {
    {QMessageBox::Yes, QT_TRANSLATE_NOOP("MessageBox", "&Ja")},
    {QMessageBox::No, QT_TRANSLATE_NOOP("MessageBox", "&Nein")},
    {QMessageBox::Abort, QT_TRANSLATE_NOOP("MessageBox", "&Abbrechen")},
};

// A screen reader says the box's text and its buttons by their own words; the picture of the
// icon and the row of buttons have none of their own, so they are named here: the icon by what
// it tells, as the box's caption does.
void nameTheUnnamedParts(QMessageBox &box, QMessageBox::Icon icon)
{
    for (QLabel *label : box.findChildren<QLabel *>())
        if (!label->pixmap().isNull() && label->accessibleName().isEmpty())
            label->setAccessibleName(captionFor(icon));
    if (auto *row = box.findChild<QDialogButtonBox *>())
        row->setAccessibleName(QCoreApplication::translate("MessageBox", "Schaltflächen"));
}

} // namespace

QMessageBox::StandardButton showMessage(QWidget *parent, QMessageBox::Icon icon, const QString &text,
                                        QMessageBox::StandardButtons buttons, std::optional<QPoint> topLeft,
                                        const QList<std::pair<QMessageBox::StandardButton, QString>> &captions)
{
    QString shown = text;
    shown.replace(u'\r', u'\n');
    QMessageBox box(icon, captionFor(icon), shown, buttons, parent);
    for (const auto &[button, caption] : ButtonCaptions)
        if (QAbstractButton *shownButton = box.button(button))
            shownButton->setText(QCoreApplication::translate("MessageBox", caption));
    for (const auto &[button, caption] : captions)
        if (QAbstractButton *shownButton = box.button(button))
            shownButton->setText(caption);
    // Beside another button OK is no longer the one Qt takes for Escape and for closing the box.
    if (QAbstractButton *ok = box.button(QMessageBox::Ok); ok && !box.escapeButton())
        box.setEscapeButton(ok);
    nameTheUnnamedParts(box, icon);
    box.adjustSize();
    if (topLeft)
        moveOnScreen(&box, *topLeft);
    else
        centreOnScreen(&box);
    const int answer = box.exec();
    // Closing the box without a button gives the escape button's answer, or none.
    return QMessageBox::StandardButton(answer == -1 ? QMessageBox::NoButton : answer);
}

void showStartProblem(const QString &problem)
{
    if (!problem.isEmpty())
        showMessage(nullptr, QMessageBox::Warning, problem, QMessageBox::Ok);
}

} // namespace tarso::platform
