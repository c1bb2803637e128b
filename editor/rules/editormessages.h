// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QString>

namespace tarso::editor {

// The editor's own words, and where its boxes stand beside the main window.

inline const QString CdRomNotice =
    QStringLiteral("Programm wurde von CDRom gestartet.\rLevel können nicht bearbeitet oder gespeichert werden.");
inline const QString ChangePrompt = QStringLiteral("Level wurde verändert - Speichern ?");
inline const QString MissingWorm = QStringLiteral("Speicherung nicht möglich, da Wurm fehlt.");
inline const QString TitleNotPlayable = QStringLiteral("Das Titelbild ist kein Level und kann nicht gespielt werden.");
inline const QString TestWithoutWorm = QStringLiteral("Level kann nicht getestet werden, da Wurm fehlt.");
inline const QString EraseQuestion = QStringLiteral("Soll der Level gelöscht werden ?");

// Why "Level prüfen" has nothing to prove.
inline const QString ProofOfTitle = QStringLiteral("Level 0 ist das Titelbild und wird nicht gespielt.");
inline const QString ProofWithoutWorm = QStringLiteral("Prüfung nicht möglich, da Wurm fehlt.");

inline QString proofOfMissingLevel(int record, int lastLevel)
{
    return QStringLiteral("Level %1 gibt es nicht; die Level gehen von 1 bis %2.").arg(record).arg(lastLevel);
}

// `reason` is the system's, in the words of the C library, which follow the desktop's language.
inline QString cannotCreate(const QString &fileName, const QString &reason)
{
    return QStringLiteral("Kann Datei ") + fileName + QStringLiteral(" nicht erstellen.\r") + reason;
}

// The level file and the other programs that may use it at the same time.
inline const QString FileChangedQuestion = QStringLiteral("Tarso.dat wurde inzwischen geändert. Überschreiben?");
inline const QString OpenInAnotherEditor =
    QStringLiteral("Tarso.dat ist schon in einem anderen Editor geöffnet.\r"
                   "Bevor eine dort gespeicherte Änderung überschrieben wird, fragt der Editor nach.");

inline QString cannotRead(const QString &reason)
{
    return QStringLiteral("Kann Datei Tarso.dat nicht lesen.\r") + reason
           + QStringLiteral("\rSie wird nicht überschrieben, solange sie nicht gelesen werden kann.");
}

inline constexpr QPoint MissingWormAt(140, 210);
inline constexpr QPoint EraseQuestionAt(140, 210);
inline constexpr QPoint TestRefusedAt(140, 210);
inline constexpr QPoint ProofReportAt(140, 210);
inline constexpr QPoint ChangePromptAt(145, 210);
inline constexpr QPoint FileChangedQuestionAt(145, 210);
inline constexpr QPoint CannotCreateAt(150, 210);

} // namespace tarso::editor
