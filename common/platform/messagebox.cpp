#include "messagebox.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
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

namespace {

// Puts a window's frame at `topLeft`. A window that has not shown yet has no frame: its client
// area is placed inside a frame like its parent window's, which the same window manager drew.
// Left to guess the frame itself, Qt lands such a window one title bar off under some window
// managers.
void moveFrameTo(QWidget *window, QPoint topLeft)
{
    const QWidget *parent = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    if (window->testAttribute(Qt::WA_WState_Created) || !parent || !parent->isVisible()) {
        window->move(topLeft);
        return;
    }
    const QPoint frameToClient = parent->geometry().topLeft() - parent->frameGeometry().topLeft();
    window->setGeometry(QRect(topLeft + frameToClient, window->size()));
}

} // namespace

void moveOnScreen(QWidget *window, QPoint topLeft)
{
    // The frame's size, not its place: before a window shows, its frame's place is not known.
    const QRect frame(topLeft, window->frameGeometry().size());
    QScreen *screen = QGuiApplication::screenAt(frame.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen) {
        moveFrameTo(window, topLeft);
        return;
    }
    const QRect available = screen->availableGeometry();
    const int left =
        std::clamp(frame.left(), available.left(), std::max(available.left(), available.right() - frame.width() + 1));
    const int top =
        std::clamp(frame.top(), available.top(), std::max(available.top(), available.bottom() - frame.height() + 1));
    moveFrameTo(window, QPoint(left, top));
}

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
    else if (QScreen *screen = QGuiApplication::primaryScreen())
        moveOnScreen(&box, screen->availableGeometry().center() - box.rect().center());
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
