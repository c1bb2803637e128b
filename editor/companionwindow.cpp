// SPDX-License-Identifier: GPL-3.0-or-later

#include "companionwindow.h"

#include "generateleveldialog.h"
#include "leveloverview.h"
#include "settingsfile.h"
#include "windowplacement.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QSettings>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace tarso::editor {

namespace {

// Runs a tool window that holds the level overview, buttons for the record chosen in it and an
// empty layout for further tools. A click hands the chosen record number to the rules, and
// offerCommands() asks the same rules which buttons to enable. The handlers do not redraw the
// table themselves: showTable() does, and it has to be called once the rules' table has changed.
// toggle() and closeEvent() store whether the window is open, and openAtStart() reads that back.
constexpr int PreferredHeight = 720;
// Taken off the available height because resize() sets the size without the frame: with 700 pixels
// available the window becomes 660 high, with 800 it stays at PreferredHeight.
constexpr int TitleBarRoom = 40;

} // namespace

// Being its parent, the main window deletes this one; the rules and the state are held by
// reference and must outlive it.
CompanionWindow::CompanionWindow(EditorRules &rules, const EditorState &state, QWidget *mainWindow)
    : QWidget(mainWindow, Qt::Tool), rules(rules), state(state), mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("CompanionWindow"));
    setWindowTitle(tr("Levelübersicht"));
    auto *layout = new QVBoxLayout(this);

    fileName = new QLabel(this);
    fileName->setObjectName(QStringLiteral("EditedFile"));
    fileName->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(fileName);

    levels = new LevelOverview(rules, state, this);
    layout->addWidget(levels, 1);

    // Two rows of three, so that the window stays narrow enough to stand beside the editor.
    auto *buttons = new QGridLayout;
    moveUp = commandButton(tr("Nach oben"), tr("Level einen Platz nach vorn (Strg+Bild auf)"));
    moveDown = commandButton(tr("Nach unten"), tr("Level einen Platz nach hinten (Strg+Bild ab)"));
    insert = commandButton(tr("Einfügen"), tr("Neuen Level davor einfügen (Strg+I)"));
    duplicate = commandButton(tr("Duplizieren"), tr("Level duplizieren (Strg+D)"));
    erase = commandButton(tr("Löschen"), tr("Level löschen"));
    restore = commandButton(tr("Zurückholen"), tr("Zuletzt gelöschten Level zurückholen (Strg+Umschalt+E)"));
    const std::array<QToolButton *, 6> commands{moveUp, moveDown, insert, duplicate, erase, restore};
    for (std::size_t k = 0; k < commands.size(); ++k) {
        commands[k]->setToolButtonStyle(Qt::ToolButtonTextOnly);
        commands[k]->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // Filled row by row, two to a row: index 3, duplicate, goes to row 1, column 1.
        buttons->addWidget(commands[k], int(k / 2), int(k % 2));
    }
    generate = commandButton(tr("Level erzeugen …"),
                             tr("Einen Level erzeugen, der sich lösen lässt, in einer gewählten Wertung, hinter dem letzten"));
    generate->setToolButtonStyle(Qt::ToolButtonTextOnly);
    generate->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Six commands fill rows 0 to 2, so 6 / 2 = 3 is the next free row; the button spans both
    // columns.
    buttons->addWidget(generate, int(commands.size() / 2), 0, 1, 2);
    layout->addLayout(buttons);

    // The lambdas write this->rules because plain `rules` would name the constructor's parameter,
    // which they do not capture. They do not check the record number either: offerCommands()
    // disables a button whose move the rules refuse.
    connect(moveUp, &QToolButton::clicked, this, [this] {
        const int n = levels->chosenRecord();
        this->rules.moveLevel(n, n - 1);
    });
    connect(moveDown, &QToolButton::clicked, this, [this] {
        const int n = levels->chosenRecord();
        this->rules.moveLevel(n, n + 1);
    });
    connect(insert, &QToolButton::clicked, this, [this] { this->rules.insertLevel(levels->chosenRecord()); });
    connect(duplicate, &QToolButton::clicked, this, [this] { this->rules.duplicateLevel(levels->chosenRecord()); });
    connect(erase, &QToolButton::clicked, this, &CompanionWindow::eraseChosen);
    connect(restore, &QToolButton::clicked, this, [this] { this->rules.restoreErasedLevel(); });
    connect(generate, &QToolButton::clicked, this, &CompanionWindow::generateLevel);
    // Another row can allow other commands, the first record for instance having no place before
    // it, so the buttons are judged anew.
    connect(levels, &QListWidget::currentRowChanged, this, &CompanionWindow::offerCommands);

    // Made without a parent; addLayout() below hands it to the window's layout. It stays empty
    // until a caller fills it through toolsPanelSlot().
    toolsSlot = new QVBoxLayout;
    toolsSlot->setObjectName(QStringLiteral("ToolsPanelSlot"));
    layout->addLayout(toolsSlot);
    resize(310, PreferredHeight);
}

// The window owns the button; placing, styling and connecting it are left to the caller.
QToolButton *CompanionWindow::commandButton(const QString &text, const QString &hint)
{
    auto *button = new QToolButton(this);
    button->setText(text);
    button->setToolTip(hint);
    button->setAccessibleName(text);
    return button;
}

// Reading and writing both take the key from here, so they cannot drift apart.
QString CompanionWindow::openSettingKey()
{
    return QStringLiteral("Editor/CompanionOpen");
}

bool CompanionWindow::openAtStart()
{
    const QString file = settingsFile();
    // A faulty file counts as a closed window, and it is checked before QSettings opens it.
    if (settingsFileFault(file) != SettingsFileFault::None)
        return false;
    const QSettings stored(file, QSettings::IniFormat);
    return stored.status() == QSettings::NoError && readSwitch(stored, openSettingKey(), false);
}

// A settings file the programs did not write is left alone, as everywhere else.
void CompanionWindow::keepOpen(bool open)
{
    const QString file = settingsFile();
    if (settingsFileFault(file) != SettingsFileFault::None)
        return;
    QSettings stored(file, QSettings::IniFormat);
    // The value reaches the disk at the latest when `stored` is destroyed at the end of this
    // function.
    stored.setValue(openSettingKey(), open);
}

void CompanionWindow::toggle()
{
    if (isVisible()) {
        // hide() sends no close event, so closeEvent() does not run and the choice has to be
        // stored here.
        hide();
        keepOpen(false);
        return;
    }
    // As tall as the screen allows, up to a height where the overview shows a good part of a set
    // beside the tools; the frame's title bar is left room for.
    if (const QScreen *screen = mainWindow->screen())
        resize(width(), std::min(PreferredHeight, screen->availableGeometry().height() - TitleBarRoom));
    // The window must be visible before showTable(), which returns at once while it is hidden.
    show();
    showTable();
    platform::placeBeside(this, platform::outerFrame(mainWindow));
    keepOpen(true);
}

void CompanionWindow::closeEvent(QCloseEvent *event)
{
    // Closing by the title bar comes through here rather than through toggle().
    keepOpen(false);
    QWidget::closeEvent(event);
}

// The described erase acts on the record on screen, with its question: the chosen one is shown
// first.
void CompanionWindow::eraseChosen()
{
    const int n = levels->chosenRecord();
    // The erase command takes no record number and acts on the record on screen, so it is sent
    // only if state.LevelNo confirms the change to n; otherwise nothing is erased.
    rules.showRecord(n);
    if (state.LevelNo == n)
        rules.command(EditorCommand::EraseLevel);
}

void CompanionWindow::generateLevel()
{
    GenerateLevelDialog dialog(rules, this);
    // Blocks until the dialog closes. Its result is not read, as the dialog was handed the rules
    // to work with.
    dialog.exec();
}

// Hidden, the window draws nothing: it shows the table anew as it opens.
void CompanionWindow::showTable()
{
    if (!isVisible())
        return;
    fileName->setText(rules.editedFile().shown());
    levels->showTable();
    // Needed even though row changes call it too: the table can change while the chosen row number
    // stays the same, and then no signal comes.
    offerCommands();
}

void CompanionWindow::offerCommands()
{
    const int n = levels->chosenRecord();
    // These questions use the same numbers as the click handlers, n - 1 and n + 1, and have to
    // change along with them.
    moveUp->setEnabled(rules.mayMoveLevel(n, n - 1));
    moveDown->setEnabled(rules.mayMoveLevel(n, n + 1));
    insert->setEnabled(rules.mayInsertLevel(n));
    duplicate->setEnabled(rules.mayDuplicateLevel(n));
    erase->setEnabled(rules.mayEraseLevel(n));
    // Restoring and generating do not depend on the chosen record, so no number is passed.
    restore->setEnabled(rules.mayRestoreErasedLevel());
    generate->setEnabled(rules.mayAddLevelBehindLast());
}

} // namespace tarso::editor
