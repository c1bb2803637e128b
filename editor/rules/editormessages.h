// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QPoint>
#include <QString>

namespace tarso::editor {

// The editor's own words, and where its boxes stand beside the main window. The fixed ones are
// the German source texts, which the rules compare and hand on; the window translates them as it
// shows them (translatedMessage). Those built from parts are translated as they are built.

inline const QString CdRomNotice =
    QString::fromUtf8(QT_TRANSLATE_NOOP("EditorMessages", "Programm wurde von CDRom gestartet.\rLevel können nicht bearbeitet oder gespeichert werden."));
inline const QString ChangePrompt = QString::fromUtf8(QT_TRANSLATE_NOOP("EditorMessages", "Level wurde verändert - Speichern ?"));
inline const QString MissingWorm = QString::fromUtf8(QT_TRANSLATE_NOOP("EditorMessages", "Speicherung nicht möglich, da Wurm fehlt."));
inline const QString TitleNotPlayable = QString::fromUtf8(QT_TRANSLATE_NOOP("EditorMessages", "Das Titelbild ist kein Level und kann nicht gespielt werden."));
inline const QString TestWithoutWorm = QString::fromUtf8(QT_TRANSLATE_NOOP("EditorMessages", "Level kann nicht getestet werden, da Wurm fehlt."));
inline const QString EraseQuestion = QString::fromUtf8(QT_TRANSLATE_NOOP("EditorMessages", "Soll der Level gelöscht werden ?"));

// Why "Level prüfen" has nothing to prove.
inline const QString ProofOfTitle = QString::fromUtf8(QT_TRANSLATE_NOOP("EditorMessages", "Level 0 ist das Titelbild und wird nicht gespielt."));
inline const QString ProofWithoutWorm = QString::fromUtf8(QT_TRANSLATE_NOOP("EditorMessages", "Prüfung nicht möglich, da Wurm fehlt."));

// A text of the rules in the language the program speaks: one of the fixed texts above is
// translated, any other text is shown as it is.
inline QString translatedMessage(const QString &text)
{
    return QCoreApplication::translate("EditorMessages", text.toUtf8().constData());
}

inline QString proofOfMissingLevel(int record, int lastLevel)
{
    return QCoreApplication::translate("EditorMessages", "Level %1 gibt es nicht; die Level gehen von 1 bis %2.").arg(record).arg(lastLevel);
}

// The box names the file alone; why it could not be created is the system's to say, and goes to
// standard error (cannotCreateBecause), in the words of the C library, which follow the
// desktop's language.
inline QString cannotCreate(const QString &fileName)
{
    return QCoreApplication::translate("EditorMessages", "Kann Datei %1 nicht erstellen.").arg(fileName);
}

inline QString cannotCreateBecause(const QString &fileName, const QString &reason)
{
    return QCoreApplication::translate("EditorMessages", "Kann Datei %1 nicht erstellen: %2").arg(fileName, reason);
}

// The level file edited and the other programs that may use it at the same time. Each names the
// file as it is called, Tarso.dat unless another one was opened.
inline QString fileChangedQuestion(const QString &fileName)
{
    return QCoreApplication::translate("EditorMessages", "%1 wurde inzwischen geändert. Überschreiben?").arg(fileName);
}

inline QString openInAnotherEditor(const QString &fileName)
{
    return QCoreApplication::translate("EditorMessages", "%1 ist schon in einem anderen Editor geöffnet.\r"
                                                         "Bevor eine dort gespeicherte Änderung überschrieben wird, fragt der Editor nach.")
        .arg(fileName);
}

// After "Nein" to overwriting: the file's record of the level on screen was changed by another
// program while this editor changed the level too, and both versions are kept.
inline QString changedOnBothSidesNotice(const QString &fileName, int level, int placedAt, bool asNewLevel)
{
    if (asNewLevel)
        return QCoreApplication::translate("EditorMessages",
                                           "Level %1 wurde hier und in %3 geändert. Beide Fassungen bleiben: "
                                           "die aus %3 als Level %1, die dieses Editors als neuer Level %2.")
            .arg(level)
            .arg(placedAt)
            .arg(fileName);
    return QCoreApplication::translate("EditorMessages",
                                       "Level %1 wurde hier und in %3 geändert. Die Fassung aus %3 "
                                       "bleibt Level %1. %3 hat keinen Platz für einen neuen Level: Die Fassung "
                                       "dieses Editors steht an der Stelle von Level %2 und ersetzt ihn beim Speichern.")
        .arg(level)
        .arg(placedAt)
        .arg(fileName);
}

// For standard error: a level file that is there but cannot be read starts the editor on an
// empty set without a box, and a save then fails as one that cannot create the file.
inline QString cannotRead(const QString &fileName, const QString &reason)
{
    return QCoreApplication::translate(
               "EditorMessages",
               "Kann Datei %1 nicht lesen: %2; sie wird nicht überschrieben, solange sie nicht gelesen werden kann.")
        .arg(fileName, reason);
}

// A text pasted as a level that the text level format does not read: the reader's words, which
// name the line.
inline QString notALevelText(const QString &readerMessage)
{
    return QCoreApplication::translate("EditorMessages", "Der Text ist kein Level im Textformat von Tarso (%1).")
        .arg(readerMessage);
}

inline constexpr QPoint MissingWormAt(140, 210);
inline constexpr QPoint EraseQuestionAt(140, 210);
inline constexpr QPoint TestRefusedAt(140, 210);
inline constexpr QPoint ProofReportAt(140, 210);
inline constexpr QPoint ChangePromptAt(145, 210);
inline constexpr QPoint FileChangedQuestionAt(145, 210);
inline constexpr QPoint ChangedOnBothSidesAt(145, 210);
inline constexpr QPoint CannotCreateAt(150, 210);
inline constexpr QPoint CannotReadAt(150, 210);
inline constexpr QPoint NotALevelTextAt(150, 210);

} // namespace tarso::editor
