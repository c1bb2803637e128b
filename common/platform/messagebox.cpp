// SPDX-License-Identifier: GPL-3.0-or-later

#include "messagebox.h"

#include "windowplacement.h"

#include <QAbstractButton>
#include <QCoreApplication>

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
