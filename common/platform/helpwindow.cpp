// SPDX-License-Identifier: GPL-3.0-or-later

#include "helpwindow.h"

#include "windowplacement.h"

#include <QAction>
#include <QKeySequence>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace tarso::platform {

// Qt::Window makes this a window of its own even with a parent, which still owns it. The browser
// is left to the first showContents.
HelpWindow::HelpWindow(const QString &title, const QUrl &contents, QWidget *parent)
    : QWidget(parent, Qt::Window), contents(contents)
{
    setWindowTitle(title);
    resize(560, 520);
}

void HelpWindow::showContents()
{
    if (!browser) {
        browser = new QTextBrowser(this);
        browser->setOpenExternalLinks(true);
        // A screen reader names the page by the window it stands in.
        browser->setAccessibleName(windowTitle());
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(browser);
        auto *closing = new QAction(this);
        closing->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)});
        connect(closing, &QAction::triggered, this, &QWidget::close);
        // The shortcuts work only once the action belongs to a widget.
        addAction(closing);
    }
    // Set on every call, so a reader who followed links returns to the contents.
    browser->setSource(contents);
    // A window already open stays where the user moved it.
    if (!isVisible() && parentWidget())
        centreOver(this, parentWidget()->window());
    show();
    // show changes nothing for a visible window, so it is also brought to the front and given the
    // focus.
    raise();
    activateWindow();
}

} // namespace tarso::platform
