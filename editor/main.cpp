// TarsoEdit: the level editor.

#include "levelfolder.h"
#include "mainform.h"
#include "medium.h"
#include "tilestrips.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarso - Editor"));
    QApplication::setWindowIcon(tarso::programIcon(tarso::TileSet::Editor));

    // The editor edits Tarso.dat, and keeps Tarso.bak, in the folder the game plays from.
    const QString folderProblem = tarso::enterLevelFolder();
    if (!folderProblem.isEmpty())
        QTextStream(stderr) << "TarsoEdit: " << folderProblem << '\n';

    tarso::editor::TMainForm mainForm(tarso::platform::isOnCdRom(QDir::currentPath()));
    mainForm.show();
    return application.exec();
}
