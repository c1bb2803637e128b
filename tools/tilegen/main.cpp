// SPDX-License-Identifier: GPL-3.0-or-later

// tilegen: draws the tile strips, the side panel's picture, the program icons and the editor's
// tool bar glyphs into a folder, normally common/tiles, where they are committed.

#include "tileart.h"
#include "toolglyphfiles.h"

#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

using namespace tarso;
using namespace tarso::art;

// Draws every picture at its final pixel size and saves it as a PNG in the folder given as the
// only argument. Strips, panel picture and tool glyphs are made at scales 1 and 2, program icons
// at a list of fixed sizes. All of them pass through one save helper, whose shared flag decides
// the exit status at the end.
int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    QTextStream err(stderr);
    const QStringList arguments = application.arguments();
    // The list includes the program name, so a single folder makes 2.
    if (arguments.size() != 2) {
        err << "usage: tilegen FOLDER\n";
        return 2;
    }
    const QDir folder(arguments[1]);
    // mkpath also creates missing parent folders.
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        err << "tilegen: cannot create " << folder.path() << '\n';
        return 2;
    }

    bool saved = true;
    // A failed write is noted in saved but does not stop the run, so one run names every file that
    // could not be written.
    const auto save = [&](const QImage &image, const QString &name) {
        if (!image.save(folder.filePath(name))) {
            err << "tilegen: cannot write " << folder.filePath(name) << '\n';
            saved = false;
        }
    };
    for (const int scale : {1, 2}) {
        const QString suffix = scale == 1 ? QStringLiteral(".png") : QStringLiteral("@2x.png");
        save(drawRahmen(RahmenVariant::Game, scale), QStringLiteral("rahmen") + suffix);
        save(drawRahmen(RahmenVariant::Editor, scale), QStringLiteral("rahmen-editor") + suffix);
        for (const TileLanguage language : {TileLanguage::German, TileLanguage::English})
            for (const TileMarks marks : {TileMarks::None, TileMarks::Shapes})
                save(drawThings(language, scale, marks), thingsPictureName(language, marks) + suffix);
        save(drawWurm(scale), QStringLiteral("wurm") + suffix);
        save(drawIWurm(scale), QStringLiteral("iwurm") + suffix);
        for (const ToolGlyphFiles &files : ToolGlyphTable) {
            // The glyph is drawn once and the greyed look is derived from it, so the two keep the
            // same shape.
            const QImage glyph = drawToolGlyph(files.glyph, scale);
            save(glyph, files.fileName(GlyphLook::Coloured, scale));
            if (files.hasGreyed)
                save(greyedGlyph(glyph), files.fileName(GlyphLook::Greyed, scale));
        }
    }
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        save(drawProgramIcon(Program::Game, size), QStringLiteral("tarso-%1.png").arg(size));
        save(drawProgramIcon(Program::Editor, size), QStringLiteral("tarsoedit-%1.png").arg(size));
    }
    // Status 1 means that at least one picture is missing or stale, 2 that nothing was drawn.
    return saved ? 0 : 1;
}
