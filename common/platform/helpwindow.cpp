#include "helpwindow.h"

#include <QVBoxLayout>

namespace tarso::platform {

HelpWindow::HelpWindow(const QString &title, const QUrl &contents, QWidget *parent)
    : QWidget(parent, Qt::Window), browser(new QTextBrowser(this)), contents(contents)
{
    setWindowTitle(title);
    browser->setOpenExternalLinks(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser);
    resize(560, 520);
}

void HelpWindow::showContents()
{
    browser->setSource(contents);
    show();
    raise();
    activateWindow();
}

} // namespace tarso::platform
