// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick for bench_startup: a bare QMainWindow with the game's client size, and nothing
// else.

#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare"));
    auto *client = new QWidget(&window);
    client->setFixedSize(632, 434);
    window.setCentralWidget(client);
    window.show();
    return application.exec();
}
