// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "gamedialogs.h"
#include "gamepadinput.h"
#include "gamerecording.h"
#include "gamerules.h"
#include "gamesettings.h"
#include "gamestate.h"
#include "gameview.h"
#include "highscoretable.h"

#include <QImage>
#include <QMainWindow>
#include <QPoint>
#include <QTimer>

#include <functional>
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
class TWiederholungForm;
class GameDevices;
class WindowScale;

// The game's main window: the board, the side panel with clock, level, lives and score, and
// the menu. It turns the player's commands into calls of the rules and shows what they draw.
class TMainForm : public QMainWindow, private GameView, private GameDialogs {
    Q_OBJECT

public:
    // The game plays the levels of Tarso.dat in `levelFolder` and keeps its high scores beside
    // them. `fromCdRom`: that folder lies on a CD, where high scores are not saved. The
    // player's settings come from GameSettings::playerFile() and go back there.
    TMainForm(const FilePath &levelFolder, bool fromCdRom);
    ~TMainForm() override;

    // False when the level file could not be read: the fatal message has been shown and the
    // program ends without showing the window.
    bool levelFileLoaded() const { return loaded; }
    // Starts a new game at `level` at once, without the password dialog; false for a level the
    // file does not hold.
    bool startNewGameAt(int level);
    // The player's choices of how the game plays, from the next key or step on.
    void setPlayOptions(const PlayOptions &chosen) { rules.setPlayOptions(chosen); }
    // Sound off for this start, whatever the settings say; "Ton" turns it on again.
    void muteForThisStart();
    // The sound and game controllers, open once the window has painted.
    GameDevices &gameDevices() const { return *devices; }
    // Plays a recorded game in the window by the same rules, at 1x: the keys 1, 2 and 4 choose
    // the speed, the space bar holds it, Escape ends it, and the keys that steer do nothing. The
    // high-score table is not touched. False, with the reason, for a replay of another level
    // file or of a level the file lacks.
    bool watchReplay(const replay::Replay &watched, QString &why);
    bool isWatching() const { return watch.has_value(); }
    // 1, 2 or 4 times the game's pace.
    int watchSpeed() const { return watch ? watch->speed : 1; }
    // What a controller asks: a heading or Start for the game, while its window is active;
    // Enter or Escape for the dialog that is open.
    void takePadCommand(PadCommand command);

    const GameState &gameState() const { return state; }
    const HighScoreTable &highScores() const { return highScoreTable; }
    const GameSettings &gameSettings() const { return settings; }
    const PlayOptions &playOptions() const { return rules.playOptions(); }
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
    // Over the board's top wall while a replay is watched: its speed and how to end it.
    QLabel *WatchHint;
    QTimer *Schritt;
    // Steps a watched replay in place of Schritt, at its speed.
    QTimer *Wiedergabe;
    TInfoBoxDlg *InfoBoxDlg;
    QAction *NewGame;
    QAction *Highscores;
    QAction *Einstellungen;
    QAction *Vollbild;
    QAction *Ton;
    QAction *Wiederholung;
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

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // Escape leaves full screen while no game is in play.
    void keyPressEvent(QKeyEvent *event) override;
    // The window sees every key before its controls do, as long as it is the active window.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildWindow();
    void buildSidePanel();
    void buildMenu();
    void FormCreate(const FilePath &levelFolder);
    bool LoadFile(const FilePath &levelFolder);

    void createDialogs();
    void keepDialogCorner();

    void holdStepTimerDuring(const std::function<void()> &showDialog);
    void HighscoresClick();
    void InfoClick();
    void HilfeClick();
    void EinstellungenClick();
    void WiederholungClick();

    void setFullScreen(bool on);
    // The game's picture at `scale`: its controls, the board and the side panel's picture.
    void showAtScale(int scale);
    // In full screen the picture takes the largest scale that fits, centred on black.
    void fitIntoScreen();
    void placeBanner();
    void keepSettings();
    // What the player gives the rules, each written down for the game's replay first.
    void pressKey(int code);
    void requestPause();
    void step();

    // A replay being watched: where it stands, and what the player's own game is to have again.
    struct Watch {
        replay::Replay replay;
        std::size_t next = 0; // the next event
        int speed = 1;
        bool held = false;
        // The step timer as the rules set it; the watch's own timer stands in for it.
        bool stepTimer = false;
        PlayOptions playerOptions;
        Banner bannerBeforeHold = Banner::Hidden;
    };
    // The events up to and with the next tick.
    void watchStep();
    // Back to the player's game: the watched one's end stays on the board, or, left before its
    // end, the title picture shows.
    void endWatching();
    // A key pressed while watching; true when it was the watch's.
    bool watchKey(int qtKey);
    void holdWatch(bool held);
    void showWatchHint();
    void setSoundOn(bool on);

    // GameView
    void drawTile(int cell, Tile tile, bool onScreen) override;
    void paintBoard() override;
    void showTime(int seconds) override;
    void showLevelNo(int level) override;
    void showLives(int lives) override;
    void showScore(int score) override;
    void showBanner(Banner banner) override;
    void showWaitingHint(bool shown) override;
    void setStepTimer(bool enabled) override;
    bool stepTimerEnabled() const override;
    void announce(GameEvent event) override;
    void newGameStarts() override;

    // GameDialogs
    std::optional<QString> askPassword() override;
    void showDeathReason(quint8 reason) override;
    void showLevelResult(int nextLevel, qint32 points, const QString &nextPassword) override;
    qint32 enterHighScore(qint32 score, int level) override;

    GameSettings settings;
    // Under the menu: black around the game's picture in full screen, just the picture otherwise.
    QWidget *stage = nullptr;
    // The game's picture: the board and the side panel.
    QWidget *client = nullptr;
    std::unique_ptr<WindowScale> windowScale;
    GameDevices *devices = nullptr;
    GameRecording recording;
    // The SHA-256 of the level file as read, which each replay names.
    QByteArray levelChecksum;
    // The level file as read, on which the kept replays are played to list where they ended.
    QByteArray levelBytes;
    std::optional<Watch> watch;
    bool startingWatch = false;
    Banner shownBanner = Banner::Hidden;
    GameState state;
    GameRules rules;
    HighScoreTable highScoreTable;
    // The window's outer top-left corner as the dialog about to show finds it.
    QPoint dialogCorner;
    platform::HelpWindow *help = nullptr;
    bool loaded = false;
};

} // namespace tarso::game
