// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "gamepadinput.h"
#include "gamesession.h"
#include "sessionview.h"

#include <QImage>
#include <QMainWindow>
#include <QPoint>
#include <QTimer>

#include <memory>

class QAction;
class QFrame;
class QLabel;

namespace tarso {
class TInfoBoxDlg;
namespace platform {
class BoardPaintBox;
class HelpWindow;
} // namespace platform
} // namespace tarso

namespace tarso::game {

class TAswForm;
class TEinstellungenForm;
class TEndForm;
class THighScoreForm;
class TPasswortForm;
class TTagesForm;
class TWiederholungForm;
class TLevelsaetzeForm;
class TLevelwahlForm;
class GameDevices;
class WindowScale;

// The game's main window: the board, the side panel with clock, level, lives and score, and
// the menu. It turns the player's commands and keys into calls of the game session and shows
// what the session tells it.
class TMainForm : public QMainWindow, private SessionView {
    Q_OBJECT

public:
    // The game plays the levels of Tarso.dat in `levelFolder` and keeps its high scores beside
    // them. `fromCdRom`: that folder lies on a CD, where high scores are not saved;
    // `entersHighScores` off: a level tried from the editor, whose games enter none. The
    // player's settings come from GameSettings::playerFile() and go back there.
    TMainForm(const FilePath &levelFolder, bool fromCdRom, bool entersHighScores = true);
    ~TMainForm() override;

    // False when the level file could not be read: the fatal message has been shown and the
    // program ends without showing the window.
    bool levelFileLoaded() const { return loaded; }
    GameSession &session() { return game; }
    const GameSession &session() const { return game; }
    // Plays the game recorded in `file` in the window (GameSession::watchFile); false, with the
    // reason in the window's words, for a file that does not read as a replay, or a replay of
    // another level file or of a level the file lacks.
    bool watchReplayFile(const FilePath &file, QString &why);
    // The sound and game controllers, open once the window has painted.
    GameDevices &gameDevices() const { return *devices; }
    // What a controller asks: a heading or Start for the game, while its window is active;
    // Enter or Escape for the dialog that is open.
    void takePadCommand(PadCommand command);

    // The scale the game's picture shows at now: the chosen one, or in full screen the largest
    // that fits.
    int pictureScale() const;
    const QImage &kopie() const;

    QFrame *SpielFeldPanel;
    platform::BoardPaintBox *Spielfeld;
    QFrame *PWertung;
    QLabel *LZeit;
    QLabel *LTime;
    QLabel *LLevel;
    QLabel *LNr;
    QLabel *LLeben;
    QLabel *LLive;
    QLabel *LPunkte;
    QLabel *LScr;
    QLabel *IWurm;
    QLabel *GameOver;
    // Over the board's bottom wall while the worm waits for its first key.
    QLabel *WaitingHint;
    // The start's countdown over the board: 3, 2, 1.
    QLabel *Countdown;
    // Over the board's top wall while a replay is watched: its speed and how to end it.
    QLabel *WatchHint;
    // Over the top wall's right end during a rematch: the score of the game it answers, at the
    // same tick.
    QLabel *GhostScore;
    // Over the board while the level of the day is made.
    QLabel *DailyMaking;
    // The step timer; while a replay is watched it steps that at its speed.
    QTimer *Schritt;
    TInfoBoxDlg *InfoBoxDlg;
    QAction *NewGame;
    QAction *LevelWaehlen;
    QAction *LevelsatzOeffnen;
    QAction *Levelsaetze;
    QAction *Highscores;
    QAction *Einstellungen;
    QAction *Vollbild;
    QAction *Ton;
    QAction *Wiederholung;
    QAction *Revanche;
    QAction *LevelDesTages;
    QAction *Beenden;
    QAction *Info;
    QAction *Hilfe;

    // The game's dialogs, created once after the window, in this order.
    THighScoreForm *HighScoreForm = nullptr;
    TPasswortForm *PasswortForm = nullptr;
    TAswForm *AswForm = nullptr;
    TEndForm *EndForm = nullptr;
    TEinstellungenForm *EinstellungenForm = nullptr;
    TWiederholungForm *WiederholungForm = nullptr;
    TLevelsaetzeForm *LevelsaetzeForm = nullptr;
    TLevelwahlForm *LevelwahlForm = nullptr;
    TTagesForm *TagesForm = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // Escape leaves full screen while no game is in play.
    void keyPressEvent(QKeyEvent *event) override;
    // A level file dropped on the window is opened as a set.
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    // The window sees every key before its controls do, as long as it is the active window.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildWindow();
    void buildSidePanel();
    void buildMenu();
    void FormCreate();

    void createDialogs();
    void keepDialogCorner();
    // In full screen the picture takes the largest scale that fits, centred on black.
    void fitIntoScreen();
    // The game's picture at `scale`: its controls, the board and the side panel's picture.
    void scalePicture(int scale);
    // The largest scale the settings offer at which the whole window fits on its screen.
    int largestScaleOnScreen() const;
    void placeBanner();

    // GameView
    void drawTile(int cell, Tile tile, bool onScreen) override;
    void paintBoard() override;
    void showTime(int seconds) override;
    void showLevelNo(int level) override;
    void showLives(int lives) override;
    void showScore(int score) override;
    void showBanner(Banner banner) override;
    void showWaitingHint(bool shown) override;
    void showCountdown(int number) override;
    void setStepTimer(bool enabled) override;
    bool stepTimerEnabled() const override;
    void announce(GameEvent event) override;

    // SessionView
    std::optional<QString> askPassword() override;
    void showDeathReason(quint8 reason) override;
    void showLevelResult(int nextLevel, qint32 points, const QString &nextPassword) override;
    void takeHighScoreName(int rank) override;
    void showHighScoreTable() override;
    void showInfo() override;
    void showHelp() override;
    std::optional<GameSettings> askSettings(const GameSettings &current) override;
    std::optional<KeptGameChoice> askKeptGame(const std::vector<KeptGame> &games) override;
    void refuseKeptGame(const WatchRefusal &why) override;
    std::optional<FilePath> askLevelSetFile() override;
    std::optional<LevelSetAction> askLevelSets(const std::vector<LevelSetEntry> &sets, const QString &problem) override;
    std::optional<int> askReachedLevel(const QList<LevelProgress> &levels) override;
    bool askDailyLevel(const DailyResult &today, const std::vector<DailyResult> &lastDays) override;
    void showDailyMaking(bool shown) override;
    void refuseDailyLevel(const QString &why) override;
    bool confirmLeavingGame() override;
    void refuseLevelSet(const QString &why) override;
    void editLevelSet(const FilePath &folder) override;
    void updateCommands() override;
    void tellRecordingFails(const QString &why) override;
    void showFullScreen(bool on) override;
    void showAtScale(int scale) override;
    void playSound(bool on, int volume) override;
    void showWatching(std::optional<int> speed) override;
    void showGhost(const QList<CellTile> &worm, std::optional<qint32> score) override;
    void setStepInterval(int milliseconds) override;
    void closeWindow() override;
    void later(GameCommand command) override;

    GameSession game;
    // Each menu item with the command it gives, in the menu's order.
    std::vector<std::pair<QAction *, GameCommand>> commandActions;
    // Under the menu: black around the game's picture in full screen, just the picture otherwise.
    QWidget *stage = nullptr;
    // The game's picture: the board and the side panel.
    QWidget *client = nullptr;
    std::unique_ptr<WindowScale> windowScale;
    GameDevices *devices = nullptr;
    Banner shownBanner = Banner::Hidden;
    // The window's outer top-left corner as the dialog about to show finds it.
    QPoint dialogCorner;
    platform::HelpWindow *help = nullptr;
    bool loaded = false;
};

} // namespace tarso::game
