// SPDX-License-Identifier: GPL-3.0-or-later

#include "mainform.h"

#include "aswform.h"
#include "boardgeometry.h"
#include "boardpaintbox.h"
#include "einstellungenform.h"
#include "endform.h"
#include "fonts.h"
#include "formparts.h"
#include "gameclock.h"
#include "gamedevices.h"
#include "helpwindow.h"
#include "highscoreform.h"
#include "keycodes.h"
#include "levelfile.h"
#include "levelfolder.h"
#include "regularfile.h"
#include "replayplayer.h"
#include "replayreader.h"
#include "messagebox.h"
#include "passwortform.h"
#include "programversion.h"
#include "tinfoboxdlg.h"
#include "windowplacement.h"
#include "wiederholungform.h"
#include "windowscale.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QTextStream>
#include <QTimer>
#include <QWindow>

// Resources of a static library must be registered by name, from outside any namespace.
static void registerGameResources()
{
    Q_INIT_RESOURCE(game);
}

namespace tarso::game {

namespace {

using platform::FontFace;
using platform::uiFont;

constexpr QSize ClientSize(632, 434);

// A key pressed and let go in the dialog that holds the game, as the keyboard would.
void pressInOpenDialog(Qt::Key key)
{
    QWidget *dialog = QApplication::activeModalWidget();
    if (!dialog)
        return;
    QWidget *target = dialog->focusWidget() ? dialog->focusWidget() : dialog;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

// A line of white on black across a wall of the board, hidden until it has something to say.
QLabel *hintLabel(QWidget *board, const QString &text, int top)
{
    auto *label = new QLabel(text, board);
    label->setGeometry(5, top, 500, 20);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(uiFont(FontFace::MsSansSerif, 15, true));
    platform::setBackground(label, Qt::black);
    platform::setTextColour(label, Qt::white);
    label->hide();
    return label;
}

QLabel *caption(QWidget *parent, const QString &text, QPoint position)
{
    auto *label = new QLabel(text, parent);
    label->setFont(uiFont(FontFace::MsSansSerif, 19));
    label->move(position);
    label->adjustSize();
    return label;
}

// The red-on-black numbers of the side panel.
QLabel *valueLabel(QWidget *parent, const QRect &geometry)
{
    auto *label = new QLabel(QStringLiteral("0"), parent);
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setFont(uiFont(FontFace::MsSerif, 24, true));
    platform::setBackground(label, Qt::black);
    platform::setTextColour(label, Qt::red);
    return label;
}

// A kept replay by its file's very name.
replay::ReplayReading readReplayFile(const FilePath &path)
{
    QFile file;
    if (const QString error = openRegularFile(file, path); !error.isEmpty())
        return {{}, error, false};
    return replay::readReplay(file);
}

// A kept game as the list shows it: when it began, where it started and the score it reached on
// this level file, which it is played on to tell.
TWiederholungForm::Entry listEntry(const replay::ReplayArchive &games, const QByteArray &name,
                                   const QByteArray &levelBytes)
{
    const QDateTime began =
        QDateTime::fromString(QString::fromLatin1(name.left(19)), QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    const QString when = began.toString(QStringLiteral("dd.MM.yyyy HH:mm"));
    const replay::ReplayReading reading = readReplayFile(games.fileOf(name));
    if (!reading.error.isEmpty())
        return {name, TMainForm::tr("%1   beschädigt").arg(when), false};
    const replay::ReplayOutcome outcome = replay::playReplay(levelBytes, reading.replay);
    if (!outcome.error.isEmpty())
        return {name, TMainForm::tr("%1   andere Level-Datei").arg(when), false};
    QString text = TMainForm::tr("%1   ab Level %2   %3 Punkte")
                       .arg(when)
                       .arg(reading.replay.header.start)
                       .arg(outcome.end.score);
    if (replay::ReplayArchive::isHighScoreGame(name))
        text += TMainForm::tr("   Highscore");
    return {name, text, true};
}

// Without a folder for them, the games are not recorded; the player hears why once.
std::optional<replay::ReplayArchive> replayArchiveAtStart()
{
    const LevelFolder folder = replayFolder();
    if (!folder.problem.isEmpty()) {
        QTextStream(stderr) << "Tarso: " << TMainForm::tr("Keine Wiederholungen: %1").arg(folder.problem) << '\n';
        return std::nullopt;
    }
    return replay::ReplayArchive(folder.path);
}

} // namespace

TMainForm::TMainForm(const FilePath &levelFolder, bool fromCdRom)
    : settings(GameSettings::read(GameSettings::playerFile())), recording(replayArchiveAtStart()),
      rules(state, *this, *this),
      highScoreTable(levelFolder, fromCdRom)
{
    registerGameResources();
    rules.setPlayOptions(settings.playOptions());
    buildWindow();
    FormCreate(levelFolder);
    if (loaded)
        createDialogs();
}

TMainForm::~TMainForm() = default;

int TMainForm::pictureScale() const
{
    return windowScale->scale();
}

const QImage &TMainForm::kopie() const
{
    return Spielfeld->kopie();
}

bool TMainForm::startNewGameAt(int level)
{
    return rules.NewGameAt(level);
}

// The high-score file is read as the first of the dialogs comes into being.
void TMainForm::createDialogs()
{
    const QString highScoreError = highScoreTable.read();
    state.LowestHighScore = highScoreTable.lowest();
    if (!highScoreError.isEmpty())
        platform::showMessage(nullptr, QMessageBox::Critical, highScoreError, QMessageBox::Ok);
    HighScoreForm = new THighScoreForm(highScoreTable, dialogCorner, this);
    PasswortForm = new TPasswortForm(dialogCorner, this);
    AswForm = new TAswForm(dialogCorner, this);
    EndForm = new TEndForm(dialogCorner, this);
    EinstellungenForm = new TEinstellungenForm(dialogCorner, this);
    WiederholungForm = new TWiederholungForm(dialogCorner, this);
    qApp->installEventFilter(this);
    // Another window of this program or of another one has the keys now: a running game
    // pauses.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *focus) {
        if (focus != windowHandle())
            requestPause();
    });
}

// Keys are taken where they reach the window, before any control; each press passes there
// exactly once, however far the controls then pass it on. The program's command keys are the
// window's alone: pressed during a pause they must not resume it.
//
// Sound and controllers wait for the board's first paint, and then for the paint to be done.
bool TMainForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint && watched == Spielfeld && !devices->isOpen())
        QTimer::singleShot(0, devices, &GameDevices::open);
    if (event->type() == QEvent::KeyPress && watched == static_cast<QObject *>(windowHandle())) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (isCommandKey(key->key(), key->modifiers()))
            return QMainWindow::eventFilter(watched, event);
        // While a replay is watched its keys are the watch's, and no other reaches the game.
        if (watch)
            return watchKey(key->key());
        pressKey(keyCodeFor(key->key(), key->modifiers().testFlag(Qt::KeypadModifier)));
    }
    return QMainWindow::eventFilter(watched, event);
}

void TMainForm::buildWindow()
{
    client = platform::setUpMainWindow(this, QStringLiteral("Tarso"), ClientSize);
    // The picture stands on a stage of its own size; in full screen the stage fills the
    // screen around it.
    stage = new QWidget(this);
    platform::setBackground(stage, Qt::black);
    stage->setFixedSize(ClientSize);
    client->setParent(stage);
    setCentralWidget(stage);

    SpielFeldPanel = platform::loweredPanel(client, QRect(5, 10, 510, 410));
    Spielfeld = new platform::BoardPaintBox(TileSet::Game, SpielFeldPanel);
    Spielfeld->move(5, 5);

    GameOver = new QLabel(tr("GAME OVER"), SpielFeldPanel);
    GameOver->setGeometry(93, 96, 323, 218);
    GameOver->setWordWrap(true);
    GameOver->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    GameOver->setFont(uiFont(FontFace::TimesNewRoman, 96, true));
    platform::setTextColour(GameOver, QColor(128, 0, 0));
    GameOver->setAttribute(Qt::WA_TransparentForMouseEvents);
    GameOver->hide();

    // Over the bottom row, where levels have their wall; it shows only while the worm stands.
    WaitingHint = hintLabel(SpielFeldPanel, tr("Pfeiltaste drücken"), 385);
    // Over the top row, where levels have their wall too.
    WatchHint = hintLabel(SpielFeldPanel, QString(), 5);

    buildSidePanel();
    buildMenu();

    Schritt = new QTimer(this);
    Schritt->setInterval(TickMilliseconds);
    Schritt->setTimerType(Qt::PreciseTimer);
    connect(Schritt, &QTimer::timeout, this, &TMainForm::step);
    Wiedergabe = new QTimer(this);
    Wiedergabe->setInterval(TickMilliseconds);
    Wiedergabe->setTimerType(Qt::PreciseTimer);
    connect(Wiedergabe, &QTimer::timeout, this, &TMainForm::watchStep);

    InfoBoxDlg = new TInfoBoxDlg(QStringLiteral("Tarso"), platform::programVersion(), this);
    help =
        new platform::HelpWindow(tr("Tarso - Hilfe"), QUrl(QStringLiteral("qrc:/help/tarso.html")), this);

    devices = new GameDevices(this, settings.soundOn, settings.volume);
    connect(devices, &GameDevices::padCommand, this, &TMainForm::takePadCommand);

    windowScale = std::make_unique<WindowScale>(client);
    if (settings.scale != 1)
        showAtScale(settings.scale);
    platform::centreMainWindow(this);
    if (settings.fullScreen)
        setFullScreen(true);
}

void TMainForm::buildSidePanel()
{
    PWertung = platform::loweredPanel(client, QRect(521, 10, 105, 307));
    LZeit = caption(PWertung, tr("Zeit"), QPoint(37, 10));
    LTime = valueLabel(PWertung, QRect(5, 44, 95, 27));
    LLevel = caption(PWertung, tr("Level"), QPoint(30, 81));
    LNr = valueLabel(PWertung, QRect(5, 116, 95, 27));
    LLeben = caption(PWertung, tr("Leben"), QPoint(25, 160));
    LLive = valueLabel(PWertung, QRect(5, 196, 95, 27));
    LPunkte = caption(PWertung, tr("Punkte"), QPoint(23, 236));
    LScr = valueLabel(PWertung, QRect(5, 268, 95, 27));

    IWurm = new QLabel(client);
    IWurm->setGeometry(530, 329, 90, 90);
    IWurm->setPixmap(QPixmap::fromImage(sidePanelPicture(devicePixelRatioF())));
}

void TMainForm::buildMenu()
{
    QMenu *spiel = menuBar()->addMenu(tr("&Spiel"));
    NewGame = spiel->addAction(tr("&Neu"));
    spiel->addSeparator();
    Highscores = spiel->addAction(tr("&Highscores"));
    Wiederholung = spiel->addAction(tr("&Wiederholung ansehen …"));
    spiel->addSeparator();
    Einstellungen = spiel->addAction(tr("&Einstellungen …"));
    Vollbild = spiel->addAction(tr("&Vollbild"));
    Vollbild->setCheckable(true);
    Ton = spiel->addAction(tr("&Ton"));
    Ton->setCheckable(true);
    Ton->setChecked(settings.soundOn);
    spiel->addSeparator();
    Beenden = spiel->addAction(tr("&Beenden"));
    Info = menuBar()->addAction(tr("&Info"));
    Hilfe = menuBar()->addAction(tr("&Hilfe"));

    // An open menu hides the board as much as another window does.
    connect(spiel, &QMenu::aboutToShow, this, &TMainForm::requestPause);
    connect(NewGame, &QAction::triggered, this, [this] {
        if (watch)
            endWatching();
        rules.NewGameClick();
    });
    connect(Wiederholung, &QAction::triggered, this, &TMainForm::WiederholungClick);
    connect(Highscores, &QAction::triggered, this, &TMainForm::HighscoresClick);
    connect(Beenden, &QAction::triggered, this, &QWidget::close);
    connect(Info, &QAction::triggered, this, &TMainForm::InfoClick);
    connect(Hilfe, &QAction::triggered, this, &TMainForm::HilfeClick);
    connect(Einstellungen, &QAction::triggered, this, &TMainForm::EinstellungenClick);
    connect(Vollbild, &QAction::triggered, this, [this](bool on) {
        requestPause();
        setFullScreen(on);
        keepSettings();
    });
    connect(Ton, &QAction::triggered, this, [this](bool on) {
        setSoundOn(on);
        settings.soundOn = on;
        keepSettings();
    });

    // The keys players of today try first; the menu shows them beside its items.
    NewGame->setShortcuts({QKeySequence(Qt::Key_F2), QKeySequence(Qt::CTRL | Qt::Key_N)});
    Hilfe->setShortcut(QKeySequence(Qt::Key_F1));
    Beenden->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    Vollbild->setShortcut(QKeySequence(Qt::Key_F11));
    Ton->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
}

void TMainForm::FormCreate(const FilePath &levelFolder)
{
    loaded = LoadFile(levelFolder);
    if (!loaded)
        return;
    // A level file with the title picture alone has nothing to play.
    NewGame->setEnabled(state.LastLevel > 0);
    rules.ShowFrame();
    state.LevelNo = 0;
    rules.SpielfeldPaint();
    rules.seedRandom(quint32(QDateTime::currentMSecsSinceEpoch()));
}

bool TMainForm::LoadFile(const FilePath &levelFolder)
{
    const LevelFileReading reading = readLevelFile(levelFolder.entry(LevelFileName));
    if (!reading.error.isEmpty() || !reading.contents.playableByGame()) {
        platform::showMessage(nullptr, QMessageBox::Critical,
                              tr("Kann Datei TARSO.DAT nicht finden.\r\rProgramm wird beendet."),
                              QMessageBox::Ok, QPoint(120, 150));
        return false;
    }
    state.LastLevel = quint16(loadLevelTable(state.Levels, reading.contents.records));
    levelBytes = reading.bytes;
    levelChecksum = replay::levelFileChecksum(levelBytes);
    return true;
}

// The dialogs place themselves relative to the window's outer top-left corner.
void TMainForm::keepDialogCorner()
{
    dialogCorner = platform::outerFrame(this).topLeft();
}

// No step runs while a dialog is open; afterwards the timer is as it was, so a running game
// goes on and a paused or ended one stays so.
void TMainForm::holdStepTimerDuring(const std::function<void()> &showDialog)
{
    const bool running = Schritt->isActive();
    Schritt->stop();
    showDialog();
    setStepTimer(running);
}

// The player may erase the table here.
void TMainForm::HighscoresClick()
{
    keepDialogCorner();
    holdStepTimerDuring([this] { HighScoreForm->showTable(); });
    state.LowestHighScore = highScoreTable.lowest();
}

void TMainForm::InfoClick()
{
    InfoBoxDlg->centreOver(this, QSize(275, 250));
    holdStepTimerDuring([this] { InfoBoxDlg->Execute(); });
}

void TMainForm::EinstellungenClick()
{
    keepDialogCorner();
    std::optional<GameSettings> chosen;
    holdStepTimerDuring([this, &chosen] { chosen = EinstellungenForm->askSettings(settings); });
    if (!chosen)
        return;
    settings = *chosen;
    if (watch) {
        watch->playerOptions = settings.playOptions();
    } else {
        if (state.GameInPlay && settings.playOptions() != rules.playOptions())
            recording.record(headless::PlayEvent::chosen(settings.playOptions()));
        rules.setPlayOptions(settings.playOptions());
    }
    devices->setVolume(settings.volume);
    if (!settings.fullScreen)
        showAtScale(settings.scale);
    keepSettings();
}

// A settings file that cannot be written leaves the game as it is; the choices hold until the
// game ends.
void TMainForm::keepSettings()
{
    settings.write(GameSettings::playerFile());
}

void TMainForm::muteForThisStart()
{
    setSoundOn(false);
}

void TMainForm::setSoundOn(bool on)
{
    Ton->setChecked(on);
    devices->setSoundOn(on);
}

void TMainForm::takePadCommand(PadCommand command)
{
    if (command == PadCommand::Confirm || command == PadCommand::Cancel) {
        pressInOpenDialog(command == PadCommand::Confirm ? Qt::Key_Return : Qt::Key_Escape);
        return;
    }
    if (!isActiveWindow())
        return;
    // With no game in play Start begins one, as F2 does: a player on the sofa has no keyboard.
    // It waits for this report to be done, since the password dialog holds until answered.
    if (command == PadCommand::Start && !state.GameInPlay) {
        if (NewGame->isEnabled())
            QTimer::singleShot(0, NewGame, &QAction::trigger);
        return;
    }
    pressKey(padKeyCode(command));
}

void TMainForm::pressKey(int code)
{
    if (watch)
        return;
    if (state.GameInPlay)
        recording.record(headless::PlayEvent::key(code));
    rules.FormKeyDown(code);
}

// Only a pause the rules take is written down: while a dialog holds the step timer, the window
// has stopped it behind the rules' back, and they let the request pass.
void TMainForm::requestPause()
{
    if (watch) {
        holdWatch(true);
        return;
    }
    if (state.GameInPlay && Schritt->isActive())
        recording.record(headless::PlayEvent::pause());
    rules.RequestPause();
}

void TMainForm::step()
{
    recording.record(headless::PlayEvent::tick());
    rules.SchrittTimer();
    if (!state.GameInPlay)
        recording.finish();
}

// Each game gets a seed of its own, so that its replay names it; a watched one has its own.
void TMainForm::newGameStarts()
{
    if (startingWatch) {
        rules.seedRandom(watch->replay.header.seed);
        return;
    }
    const auto seed = quint32(QDateTime::currentMSecsSinceEpoch());
    rules.seedRandom(seed);
    recording.start({.levels = levelChecksum, .start = state.LevelNo, .seed = seed, .options = rules.playOptions()});
}

bool TMainForm::watchReplay(const replay::Replay &watched, QString &why)
{
    const replay::ReplayHeader &header = watched.header;
    if (header.levels != levelChecksum) {
        why = tr("Die Wiederholung wurde mit einer anderen Level-Datei aufgenommen.");
        return false;
    }
    if (header.start < 1 || header.start > state.LastLevel) {
        why = tr("Level %1 gibt es in Tarso.dat nicht.").arg(header.start);
        return false;
    }
    if (watch)
        endWatching();
    // The player's game in play, if any, is kept as far as it went.
    recording.finish();
    Schritt->stop();
    watch = Watch{.replay = watched, .playerOptions = rules.playOptions()};
    rules.setPlayOptions(header.options);
    startingWatch = true;
    rules.NewGameAt(header.start);
    startingWatch = false;
    Wiedergabe->setInterval(TickMilliseconds);
    Wiedergabe->start();
    showWatchHint();
    return true;
}

void TMainForm::showWatchHint()
{
    WatchHint->setText(tr("Wiederholung %1× – 1, 2, 4: Tempo, Leertaste: halten, Esc: beenden").arg(watch->speed));
    WatchHint->show();
}

void TMainForm::watchStep()
{
    const std::vector<headless::PlayEvent> &events = watch->replay.events;
    while (watch->next < events.size()) {
        const headless::PlayEvent &event = events[watch->next++];
        headless::playEvent(rules, *this, event);
        if (event.kind == headless::PlayEvent::Kind::Tick)
            break;
    }
    if (watch->next >= events.size() || !state.GameInPlay)
        endWatching();
}

void TMainForm::endWatching()
{
    Wiedergabe->stop();
    const PlayOptions playerOptions = watch->playerOptions;
    const bool ended = !state.GameInPlay;
    watch.reset();
    WatchHint->hide();
    rules.setPlayOptions(playerOptions);
    if (!ended)
        rules.ShowTitle();
}

bool TMainForm::watchKey(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_1:
    case Qt::Key_2:
    case Qt::Key_4:
        watch->speed = qtKey - Qt::Key_0;
        Wiedergabe->setInterval(TickMilliseconds / watch->speed);
        showWatchHint();
        break;
    case Qt::Key_Space: holdWatch(!watch->held); break;
    case Qt::Key_Escape: endWatching(); break;
    default: break;
    }
    return true;
}

// Held, the watch shows PAUSE over whatever the watched game showed, and shows that again after.
void TMainForm::holdWatch(bool held)
{
    if (held == watch->held)
        return;
    watch->held = held;
    if (held) {
        watch->bannerBeforeHold = shownBanner;
        Wiedergabe->stop();
        showBanner(Banner::Pause);
    } else {
        showBanner(watch->bannerBeforeHold);
        Wiedergabe->start();
    }
}

void TMainForm::WiederholungClick()
{
    keepDialogCorner();
    const std::optional<replay::ReplayArchive> &games = recording.games();
    QList<TWiederholungForm::Entry> entries;
    if (games)
        for (const QByteArray &name : games->names())
            entries.append(listEntry(*games, name, levelBytes));
    std::optional<QByteArray> chosen;
    holdStepTimerDuring([&] { chosen = WiederholungForm->askReplay(entries); });
    if (!chosen)
        return;
    const replay::ReplayReading reading = readReplayFile(games->fileOf(*chosen));
    QString why = reading.error;
    if (why.isEmpty() && watchReplay(reading.replay, why))
        return;
    platform::showMessage(this, QMessageBox::Warning, why, QMessageBox::Ok);
}

void TMainForm::setFullScreen(bool on)
{
    settings.fullScreen = on;
    Vollbild->setChecked(on);
    if (on) {
        // The window takes the screen's size, no longer its picture's.
        layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
        stage->setMinimumSize(0, 0);
        stage->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        setWindowState(windowState() | Qt::WindowFullScreen);
        fitIntoScreen();
        return;
    }
    setWindowState(windowState() & ~Qt::WindowFullScreen);
    showAtScale(settings.scale);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TMainForm::showAtScale(int scale)
{
    windowScale->setScale(scale);
    Spielfeld->setBoardScale(scale);
    // The side panel's picture, each pixel a square of whole pixels.
    QPixmap picture = QPixmap::fromImage(sidePanelPicture(scale * devicePixelRatioF()));
    picture.setDevicePixelRatio(picture.devicePixelRatio() / scale);
    IWurm->setPixmap(picture);
    placeBanner();
    if (!settings.fullScreen) {
        stage->setFixedSize(windowScale->clientSize());
        client->move(0, 0);
    }
}

void TMainForm::fitIntoScreen()
{
    const int scale = WindowScale::largestFitting(ClientSize, stage->size());
    if (scale != windowScale->scale())
        showAtScale(scale);
    const QSize picture = windowScale->clientSize();
    client->move((stage->width() - picture.width()) / 2, (stage->height() - picture.height()) / 2);
}

void TMainForm::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    if (settings.fullScreen)
        fitIntoScreen();
}

void TMainForm::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && settings.fullScreen && !state.GameInPlay) {
        setFullScreen(false);
        keepSettings();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

// Help does not pause the game: it opens beside it.
void TMainForm::HilfeClick()
{
    help->showContents();
}

void TMainForm::closeEvent(QCloseEvent *event)
{
    Schritt->stop();
    Wiedergabe->stop();
    // A game left in play is kept as far as it went.
    recording.finish();
    help->close();
    QMainWindow::closeEvent(event);
}

void TMainForm::drawTile(int cell, Tile tile, bool onScreen)
{
    Spielfeld->drawTile(cell, tile, onScreen);
}

void TMainForm::paintBoard()
{
    Spielfeld->paintBoard();
}

void TMainForm::showTime(int seconds)
{
    LTime->setText(QString::number(seconds));
}

void TMainForm::showLevelNo(int level)
{
    LNr->setText(QString::number(level));
}

void TMainForm::showLives(int lives)
{
    LLive->setText(QString::number(lives));
}

void TMainForm::showScore(int score)
{
    LScr->setText(QString::number(score));
}

void TMainForm::showBanner(Banner banner)
{
    shownBanner = banner;
    GameOver->setText(banner == Banner::Pause ? tr("PAUSE") : tr("GAME OVER"));
    placeBanner();
    GameOver->setVisible(banner != Banner::Hidden);
}

void TMainForm::showWaitingHint(bool shown)
{
    WaitingHint->setVisible(shown);
}

void TMainForm::placeBanner()
{
    const int top = shownBanner == Banner::Pause ? 140 : 96;
    GameOver->move(GameOver->x(), top * windowScale->scale());
}

void TMainForm::setStepTimer(bool enabled)
{
    if (watch) {
        watch->stepTimer = enabled;
        return;
    }
    if (!enabled)
        Schritt->stop();
    else if (!Schritt->isActive())
        Schritt->start();
}

bool TMainForm::stepTimerEnabled() const
{
    return watch ? watch->stepTimer : Schritt->isActive();
}

void TMainForm::announce(GameEvent event)
{
    if (event == GameEvent::NewHighScore)
        recording.enteredHighScores();
    devices->announce(event);
}

std::optional<QString> TMainForm::askPassword()
{
    keepDialogCorner();
    return PasswortForm->askPassword();
}

// A watched game goes on past its dialogs, which only told the player what they saw.
void TMainForm::showDeathReason(quint8 reason)
{
    if (watch)
        return;
    keepDialogCorner();
    EndForm->showReason(reason);
}

void TMainForm::showLevelResult(int nextLevel, qint32 points, const QString &nextPassword)
{
    if (watch)
        return;
    keepDialogCorner();
    AswForm->showResult(nextLevel, points, nextPassword);
}

qint32 TMainForm::enterHighScore(qint32 score, int level)
{
    if (watch)
        return highScoreTable.lowest();
    keepDialogCorner();
    HighScoreForm->takeName(highScoreTable.insert(score, level));
    return highScoreTable.lowest();
}

} // namespace tarso::game
