// TarsoEdit: the level editor.

#include "mainform.h"
#include "medium.h"
#include "tilestrips.h"

#include <QApplication>
#include <QDir>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarso - Editor"));
    QApplication::setWindowIcon(tarso::programIcon(tarso::TileSet::Editor));

    tarso::editor::TMainForm mainForm(tarso::platform::isOnCdRom(QDir::currentPath()));
    mainForm.show();
    return application.exec();
}
