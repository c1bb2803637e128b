// SPDX-License-Identifier: GPL-3.0-or-later

#include "levelsaetzeform.h"

#include "boardpicture.h"
#include "fonts.h"
#include "formparts.h"
#include "messagebox.h"
#include "programlanguage.h"
#include "tilemarkschoice.h"
#include "tilestrips.h"

#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>

namespace tarso::game {

namespace {

// A quarter of the board: small enough for a few sets at once, large enough to know a level by.
constexpr QSize ThumbnailSize(125, 100);

// The picture is made in device pixels and carries the scale as its pixel ratio: at scale 2 it has
// 250 by 200 pixels and still takes up 125 by 100 in the list. A damaged set gets a plain grey
// picture of the same size, so its row lines up with the others.
QIcon thumbnail(const LevelSetEntry &entry, const TileStrips &strips)
{
    QImage picture(ThumbnailSize * strips.scale(), QImage::Format_RGB32);
    if (entry.set.damage.isEmpty()) {
        picture = levelThumbnail(entry.set.title, strips, ThumbnailSize);
    } else {
        picture.fill(Qt::darkGray); // whatever record 0 of a damaged file holds is no picture
        picture.setDevicePixelRatio(strips.scale());
    }
    return untintedIcon(picture);
}

// The stock set's folder has no name of its own in sets/.
QString shownName(const LevelSet &set)
{
    return set.kind == LevelSet::Kind::Stock ? TLevelsaetzeForm::tr("Mitgelieferte Level") : set.shownName();
}

} // namespace

TLevelsaetzeForm::TLevelsaetzeForm(const QPoint &windowCorner, QWidget *parent)
    : GameDialog(windowCorner, QPoint(60, 50), Escape::Cancels, parent)
{
    setObjectName(QStringLiteral("LevelsaetzeForm"));
    setWindowTitle(tr("Levelsätze"));
    platform::removeBorderIcons(this);
    platform::setBackground(this, platform::Silver);
    setFont(platform::uiFont(platform::FontFace::MsSansSerif, 11));

    Problem = new QLabel(this);
    Problem->setObjectName(QStringLiteral("Problem"));
    Problem->setGeometry(10, 8, 580, 34);
    Problem->setWordWrap(true);
    Problem->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    platform::setTextColour(Problem, Qt::darkRed);

    // Below the problem line where there is one: the dialog grows by that line.
    contents = new QWidget(this);
    Liste = new QListWidget(contents);
    Liste->setGeometry(10, 10, 440, 420);
    Liste->setWordWrap(true);
    Liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Liste->setObjectName(QStringLiteral("Liste"));
    Liste->setAccessibleName(windowTitle());
    Liste->setIconSize(ThumbnailSize);
    Liste->setSpacing(2);
    Liste->setUniformItemSizes(true);

    // Makes the plain buttons of the right column, which differ only in name, caption and top.
    // Their parent is `contents`, so they move down with the list when the problem line is shown.
    const auto button = [this](const QString &name, const QString &caption, int top) {
        auto *made = new QPushButton(caption, contents);
        made->setObjectName(name);
        made->setGeometry(460, top, 130, 25);
        return made;
    };
    Spielen = platform::iconButton(contents, QStyle::SP_MediaPlay, tr("Spielen"), QRect(460, 10, 130, 25));
    Spielen->setObjectName(QStringLiteral("Spielen"));
    Spielen->setDefault(true);
    platform::bevelLine(contents, QRect(460, 46, 130, 2));
    Umbenennen = button(QStringLiteral("Umbenennen"), tr("Umbenennen …"), 58);
    Entfernen = button(QStringLiteral("Entfernen"), tr("Entfernen …"), 90);
    KopieSpeichern = button(QStringLiteral("KopieSpeichern"), tr("Kopie speichern …"), 122);
    ImEditor = button(QStringLiteral("ImEditor"), tr("Im Editor öffnen"), 154);
    Schliessen = platform::iconButton(contents, QStyle::SP_DialogCloseButton, tr("Schließen"), QRect(460, 405, 130, 25));
    Schliessen->setObjectName(QStringLiteral("Schliessen"));

    // A callable that saveCopy uses to ask for the file. It gives an empty string when the player
    // cancels, which saveCopy takes as no choice.
    askCopyTarget = [this](const QString &suggestedFile) {
        return QFileDialog::getSaveFileName(this, tr("Kopie des Levelsatzes speichern"), suggestedFile,
                                            tr("Levelsätze (*.tarso);;Alle Dateien (*)"));
    };

    connect(Spielen, &QPushButton::clicked, this, [this] { choose(LevelSetAction::Kind::Play); });
    // Goes through the button and not straight to choose: a disabled button ignores click(), so
    // double-clicking a damaged set does nothing.
    connect(Liste, &QListWidget::itemDoubleClicked, Spielen, &QPushButton::click);
    connect(Umbenennen, &QPushButton::clicked, this, &TLevelsaetzeForm::rename);
    connect(Entfernen, &QPushButton::clicked, this, &TLevelsaetzeForm::remove);
    connect(KopieSpeichern, &QPushButton::clicked, this, &TLevelsaetzeForm::saveCopy);
    connect(ImEditor, &QPushButton::clicked, this, [this] { choose(LevelSetAction::Kind::Edit); });
    connect(Schliessen, &QPushButton::clicked, this, &QDialog::reject);
    // Keeps the buttons in step with the selected row. The handlers rely on this, since they use
    // the current entry without testing it for null.
    connect(Liste, &QListWidget::currentRowChanged, this, &TLevelsaetzeForm::offerActions);
}

// Fills the list anew and runs the dialog until the player picks an action or closes it. The form
// changes no set itself; it hands back what was chosen, with the set's name, and the caller gets
// none where the dialog was closed without a choice.
std::optional<LevelSetAction> TLevelsaetzeForm::askLevelSets(const std::vector<LevelSetEntry> &sets,
                                                             const QString &problem)
{
    // Set before the list is touched: row n of the list stands for shown[n], and signals sent
    // while the list changes already look entries up there.
    shown = sets;
    chosen.reset();
    Problem->setText(problem);
    Problem->setVisible(!problem.isEmpty());
    // With a problem the dialog is 480 high and its contents start at 40; without one it is 440
    // high and they start at 0.
    const int problemLine = problem.isEmpty() ? 0 : 40;
    contents->setGeometry(0, problemLine, 600, 440);
    setFixedSize(600, 440 + problemLine);

    // Loaded on each call, so the pictures follow the screen's scale, the language and the tile
    // marks in force now.
    const TileStrips strips = TileStrips::load(TileSet::Game, devicePixelRatioF(), platform::spokenTileLanguage(),
                                               platform::installedTileMarks());
    Liste->clear();
    int inPlay = 0;
    for (const LevelSetEntry &entry : shown) {
        QString name = shownName(entry.set);
        if (entry.inPlay) {
            // Taken before the item is added, when the count is the row it is about to get: with
            // two items in the list, the third gets row 2.
            inPlay = Liste->count();
            name = tr("%1   (wird gespielt)").arg(name);
        }
        QString details = entry.set.damage;
        // For a damaged set the description of the damage takes the place of level count, progress
        // and score.
        if (details.isEmpty()) {
            details = tr("%n Level", nullptr, entry.set.levels) + QStringLiteral("   ")
                      + tr("erreicht bis Level %1").arg(entry.highestReached) + QStringLiteral("   ")
                      + (entry.bestScore > 0 ? tr("Highscore %1 Punkte").arg(entry.bestScore)
                                             : tr("noch kein Highscore"));
        }
        // Passing the list as parent appends the item and gives the list ownership; the clear()
        // above deletes the items of an earlier call.
        auto *item = new QListWidgetItem(thumbnail(entry, strips), name + u'\n' + details, Liste);
        if (!entry.set.damage.isEmpty())
            item->setForeground(Qt::darkGray);
    }
    // Selects the set being played, or the first one if none is marked. An empty list has no row
    // to select, hence -1.
    Liste->setCurrentRow(shown.empty() ? -1 : inPlay);
    // Called by hand because the signal comes only when the row changes: with an empty list it
    // stays at -1, and the buttons would keep their former state.
    offerActions();
    Liste->setFocus();
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return chosen;
}

// Null when no row is selected or the row has no entry in `shown`. The pointer leads into `shown`
// and is good only until the next askLevelSets replaces it.
const LevelSetEntry *TLevelsaetzeForm::currentEntry() const
{
    const int row = Liste->currentRow();
    return row >= 0 && std::size_t(row) < shown.size() ? &shown[std::size_t(row)] : nullptr;
}

// Needs a selected entry. Its callers are reached through buttons that offerActions enables only
// when there is one.
QString TLevelsaetzeForm::currentName() const
{
    return shownName(currentEntry()->set);
}

// The stock set is the game's own: it is played and shared, never renamed, removed or edited
// here. A damaged set can only be removed.
void TLevelsaetzeForm::offerActions()
{
    const LevelSetEntry *entry = currentEntry();
    // Without an entry both flags are false, which turns off all five buttons; Schliessen stays
    // usable.
    const bool playable = entry && entry->set.damage.isEmpty();
    const bool players = entry && entry->set.kind == LevelSet::Kind::Players;
    Spielen->setEnabled(playable);
    Umbenennen->setEnabled(playable && players);
    Entfernen->setEnabled(players);
    KopieSpeichern->setEnabled(playable);
    ImEditor->setEnabled(playable && players);
}

// Notes the action and closes the dialog, which makes askLevelSets return it. The set is
// identified by set.name, not by the caption in the list, which is translated for the stock set.
// An entry must be selected.
void TLevelsaetzeForm::choose(LevelSetAction::Kind kind, const QByteArray &newName, const FilePath &target)
{
    chosen = LevelSetAction{kind, currentEntry()->set.name, newName, target};
    accept();
}

void TLevelsaetzeForm::rename()
{
    QInputDialog ask(this);
    ask.setWindowTitle(tr("Levelsatz umbenennen"));
    ask.setLabelText(tr("Neuer Name des Levelsatzes:"));
    ask.setTextValue(currentName());
    ask.setCancelButtonText(tr("Abbruch"));
    // Cancelling counts as an empty name. That, a name of blanks alone and an unchanged name all
    // leave the dialog open with nothing chosen; blanks around a new name are dropped before the
    // comparison.
    const QString newName = ask.exec() == QDialog::Accepted ? ask.textValue().trimmed() : QString();
    if (newName.isEmpty() || newName == currentName())
        return;
    choose(LevelSetAction::Kind::Rename, newName.toUtf8());
}

// Any answer but Yes returns to the list. The removal itself is left to whoever called
// askLevelSets.
void TLevelsaetzeForm::remove()
{
    if (platform::showMessage(this, QMessageBox::Question, tr("Levelsatz „%1“ wirklich entfernen?").arg(currentName()),
                              QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes)
        choose(LevelSetAction::Kind::Remove);
}

void TLevelsaetzeForm::saveCopy()
{
    // Suggests the shown name in the home folder, so a set shown as "Wald" is offered as
    // "Wald.tarso". Cancelling keeps the dialog open.
    const QString target = askCopyTarget(QDir::home().filePath(currentName() + QStringLiteral(".tarso")));
    if (target.isEmpty())
        return;
    choose(LevelSetAction::Kind::SaveCopy, {}, FilePath(target));
}

} // namespace tarso::game
