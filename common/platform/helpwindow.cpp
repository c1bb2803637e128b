// SPDX-License-Identifier: GPL-3.0-or-later

#include "helpwindow.h"

#include <QTextBrowser>
#include <QVBoxLayout>

namespace tarso::platform {

// Sets up an empty help window; showContents fills it on the first call and reuses the same
// browser afterwards.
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
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(browser);
    }
    // Set on every call, so a reader who had followed links starts at the contents again.
    browser->setSource(contents);
    show();
    raise();
    activateWindow();
}

} // namespace tarso::platform
