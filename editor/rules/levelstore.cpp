// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up, the level file and its backup, and closing.

#include "atomicfile.h"
#include "editormessages.h"
#include "editorrules.h"
#include "levelfile.h"

#include <QStringList>

#include <span>

namespace tarso::editor {

void EditorRules::FormCreate(bool readOnlyMedium)
{
    state.ReadOnlyMedium = readOnlyMedium;
    if (readOnlyMedium) {
        dialogs.showMessage(EditorDialogs::Icon::Information, CdRomNotice, std::nullopt);
        enable(Control::SaveLevel, false);
    }
    LoadFile();
    const bool backedUp = state.LastLevel > -1 && !state.ReadOnlyMedium && writeBackup();
    warnAboutFileFit(backedUp);

    if (state.LastLevel > 0) {
        state.LevelNo = 1;
        state.SavedLastLevel = state.LastLevel;
        LevelAnsicht();
    } else {
        // No level to show: a fresh title record takes the place of whatever the file held,
        // which the file and its backup keep until the user saves.
        state.LastLevel = -1;
        state.SavedLastLevel = -1;
        state.Modified = false;
        NewLevelClick();
    }
}

// A file that cannot be read is an empty level set: the editor then starts a new one.
void EditorRules::LoadFile()
{
    const LevelFileReading reading = readLevelFile(QString::fromLatin1(LevelFileName));
    surplusRecords = 0;
    trailingBytes = 0;
    if (!reading.error.isEmpty()) {
        state.LastLevel = -1;
        return;
    }
    state.LastLevel = loadLevelTable(state.Levels, reading.contents.records);
    surplusRecords = reading.contents.surplusRecords();
    trailingBytes = reading.contents.trailingBytes();
}

// The backup is the level file exactly as found, so that a file the table cannot hold whole
// (too many records, a piece of one at its end) survives whole.
bool EditorRules::writeBackup()
{
    const QString backup = QString::fromLatin1(BackupFileName);
    if (copyFileAtomically(QString::fromLatin1(LevelFileName), backup).isEmpty())
        return true;
    dialogs.showMessage(EditorDialogs::Icon::Error, cannotCreate(backup), CannotCreateAt);
    return false;
}

void EditorRules::warnAboutFileFit(bool backedUp)
{
    QStringList lines;
    if (surplusRecords > 0)
        lines << QStringLiteral("Tarso.dat enthält %1 Level-Datensätze; geladen wurden nur die ersten %2.")
                     .arg(LevelCapacity + surplusRecords)
                     .arg(LevelCapacity);
    if (trailingBytes > 0)
        lines << QStringLiteral("Tarso.dat endet mit einem unvollständigen Level-Datensatz (%1 Bytes), "
                                "der nicht geladen wurde.")
                     .arg(trailingBytes);
    if (lines.isEmpty())
        return;
    if (!state.ReadOnlyMedium)
        lines << QStringLiteral("Beim Speichern wird nur der geladene Teil geschrieben.");
    if (backedUp)
        lines << QStringLiteral("Die ganze Datei bleibt in Tarso.bak erhalten.");
    dialogs.showMessage(EditorDialogs::Icon::Warning, lines.join(u'\r'), std::nullopt);
}

// The working copy joins the table only once it is in the file: after a failed write the table
// still holds the record as saved, so that taking the changes back shows it, and the change
// flag tells the truth.
bool EditorRules::SaveFile(const QString &name)
{
    const bool levelFile = name == QLatin1String(LevelFileName);
    LevelTable written = state.Levels;
    if (levelFile)
        written[state.LevelNo] = state.CurLevel;
    if (!writeLevelFile(name, std::span(written).first(std::size_t(state.LastLevel + 1))).isEmpty()) {
        dialogs.showMessage(EditorDialogs::Icon::Error, cannotCreate(name), CannotCreateAt);
        return false;
    }
    if (levelFile)
        state.Levels[state.LevelNo] = state.CurLevel;
    state.SavedLastLevel = state.LastLevel;
    return true;
}

bool EditorRules::FormCloseQuery()
{
    return !state.Modified || changePromptAllows();
}

} // namespace tarso::editor
