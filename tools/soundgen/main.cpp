// SPDX-License-Identifier: GPL-3.0-or-later

// soundgen: synthesizes the game's sound effects into a folder, normally game/sounds, where
// they are committed.

#include "soundart.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>
#include <QTextStream>

using namespace tarso::art;

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QTextStream err(stderr);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 2) {
        err << "usage: soundgen FOLDER\n";
        return 2;
    }
    const QDir folder(arguments[1]);
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        err << "soundgen: cannot create " << folder.path() << '\n';
        return 2;
    }

    bool saved = true;
    for (const SoundArt &sound : synthesizeSounds()) {
        // Whole or not at all, so that a failed run leaves no half sound to commit.
        QSaveFile file(folder.filePath(sound.fileName));
        if (!file.open(QIODevice::WriteOnly) || file.write(sound.wav) != sound.wav.size() || !file.commit()) {
            err << "soundgen: cannot write " << file.fileName() << '\n';
            saved = false;
        }
    }
    return saved ? 0 : 1;
}
