// Tarso: the worm game.

#include "mainform.h"
#include "medium.h"
#include "tilestrips.h"

#include <QApplication>
#include <QDir>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarso"));
    QApplication::setWindowIcon(tarso::programIcon(tarso::TileSet::Game));

    tarso::game::TMainForm mainForm(tarso::platform::isOnCdRom(QDir::currentPath()));
    if (!mainForm.levelFileLoaded())
        return 1;
    mainForm.show();
    return application.exec();
}
