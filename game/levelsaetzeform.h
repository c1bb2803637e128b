// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "gamedialog.h"
#include "levelsetchoice.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

namespace tarso::game {

// "Levelsätze …": the stock set and the player's sets, each with its title picture, to play one,
// rename, remove or share one, or open it in the editor. It only asks; what is asked for is the
// caller's to do, and why the last of it was refused comes back in `problem`.
class TLevelsaetzeForm : public GameDialog {
    Q_OBJECT

public:
    TLevelsaetzeForm(const QPoint &windowCorner, QWidget *parent);

    // What the player asked of which set, or none for Schließen. The set in play stands selected.
    // Every question an action needs (the new name, whether to remove, the copy's file) is asked
    // before the dialog closes; one left unanswered keeps it open.
    std::optional<LevelSetAction> askLevelSets(const std::vector<LevelSetEntry> &sets, const QString &problem);

    // Asks where to save a copy, the suggested file given; an empty answer saves none. A file
    // dialog unless replaced.
    std::function<QString(const QString &suggestedFile)> askCopyTarget;

    QLabel *Problem;
    QListWidget *Liste;
    QPushButton *Spielen;
    QPushButton *Umbenennen;
    QPushButton *Entfernen;
    QPushButton *KopieSpeichern;
    QPushButton *ImEditor;
    QPushButton *Schliessen;

private:
    const LevelSetEntry *currentEntry() const;
    QString currentName() const;
    void offerActions();
    // Closes the dialog with `action` on the selected set.
    void choose(LevelSetAction::Kind kind, const QByteArray &newName = {},
                const FilePath &target = FilePath::fromNative({}));
    void rename();
    void remove();
    void saveCopy();

    QWidget *contents;
    std::vector<LevelSetEntry> shown;
    std::optional<LevelSetAction> chosen;
};

} // namespace tarso::game
