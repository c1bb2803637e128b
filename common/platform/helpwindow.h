#pragma once

#include <QTextBrowser>
#include <QUrl>
#include <QWidget>

namespace tarso::platform {

// The program's help: an HTML document compiled in, in a window of its own beside the program.
class HelpWindow : public QWidget {
    Q_OBJECT

public:
    HelpWindow(const QString &title, const QUrl &contents, QWidget *parent = nullptr);

    // Shows the window (again) at the contents page and brings it to the front.
    void showContents();

private:
    QTextBrowser *browser;
    QUrl contents;
};

} // namespace tarso::platform
