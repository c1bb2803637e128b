// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QUrl>
#include <QWidget>

class QTextBrowser;

namespace tarso::platform {

// The program's help: an HTML document compiled in, in a window of its own over the program
// window that asks for it, its parent. Escape and Ctrl+W close it, as they close such a window
// elsewhere on the desktop.
class HelpWindow : public QWidget {
    Q_OBJECT

public:
    HelpWindow(const QString &title, const QUrl &contents, QWidget *parent = nullptr);

    // Shows the window (again) at the contents page and brings it to the front: a window that
    // opens is centred over its parent; one open already stays where the user has it.
    void showContents();

private:
    // A text browser with its document costs the program's start noticeably, and most sessions
    // never ask for help: it is made when help is first shown.
    QTextBrowser *browser = nullptr;
    QUrl contents;
};

} // namespace tarso::platform
