// SPDX-License-Identifier: GPL-3.0-or-later

#include "messagebox.h"

#include "windowplacement.h"

#include <QAbstractButton>

#include <utility>

namespace tarso::platform {

namespace {

QString captionFor(QMessageBox::Icon icon)
{
    switch (icon) {
    case QMessageBox::Critical: return QStringLiteral("Fehler");
    case QMessageBox::Warning: return QStringLiteral("Warnung");
    case QMessageBox::Question: return QStringLiteral("Bestätigen");
    default: return QStringLiteral("Information");
    }
}

// The programs speak German whatever the desktop's language is.
const std::pair<QMessageBox::StandardButton, QString> GermanButtonCaptions[] = {
    {QMessageBox::Yes, QStringLiteral("&Ja")},
    {QMessageBox::No, QStringLiteral("&Nein")},
    {QMessageBox::Abort, QStringLiteral("&Abbrechen")},
};

} // namespace

QMessageBox::StandardButton showMessage(QWidget *parent, QMessageBox::Icon icon, const QString &text,
                                        QMessageBox::StandardButtons buttons, std::optional<QPoint> topLeft)
{
    QString shown = text;
    shown.replace(u'\r', u'\n');
    QMessageBox box(icon, captionFor(icon), shown, buttons, parent);
    for (const auto &[button, caption] : GermanButtonCaptions)
        if (QAbstractButton *shownButton = box.button(button))
            shownButton->setText(caption);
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
