// SPDX-License-Identifier: GPL-3.0-or-later

#include "mainform.h"

#include "keyplacenames.h"

#include "aswform.h"
#include "boardgeometry.h"
#include "boardpaintbox.h"
#include "einstellungenform.h"
#include "endform.h"
#include "commandkeys.h"
#include "fonts.h"
#include "formparts.h"
#include "gamedevices.h"
#include "helpwindow.h"
#include "keyplacenames.h"
#include "levelsaetzeform.h"
#include "levelwahlform.h"
#include "programlanguage.h"
#include "highscoreform.h"
#include "levelfolder.h"
#include "messagebox.h"
#include "passwortform.h"
#include "tagesform.h"
#include "programversion.h"
#include "tinfoboxdlg.h"
#include "windowplacement.h"
#include "wiederholungform.h"
#include "windowscale.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QMimeData>
#include <QProcess>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScreen>
#include <QTextStream>
#include <QTimer>
#include <QWindow>

#include <utility>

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

// The one local file dropped, as a level set would be.
std::optional<FilePath> droppedFile(const QMimeData *data)
{
    if (!data || !data->hasUrls() || data->urls().size() != 1 || !data->urls().first().isLocalFile())
        return std::nullopt;
    return FilePath(data->urls().first().toLocalFile());
}

// The cursor key a heading of the D-pad stands for.
Qt::Key padCursorKey(PadCommand command)
{
    switch (command) {
    case PadCommand::Left: return Qt::Key_Left;
    case PadCommand::Up: return Qt::Key_Up;
    case PadCommand::Right: return Qt::Key_Right;
    default: break;
    }
    return Qt::Key_Down;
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

// The start's 3, 2, 1 in the upper middle of the board, above where the worms of the stock
// levels stand.
QLabel *countdownLabel(QWidget *board)
{
    auto *label = new QLabel(board);
    label->setObjectName(QStringLiteral("Countdown"));
    label->setGeometry(205, 30, 100, 130);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(uiFont(FontFace::TimesNewRoman, 96, true));
    platform::setTextColour(label, Qt::white);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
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

// What a screen reader says of the board, a picture: the level it shows, or the title.
QString boardName(int level)
{
    return level == 0 ? TMainForm::tr("Spielfeld, Titelbild") : TMainForm::tr("Spielfeld, Level %1").arg(level);
}

// A screen reader says what a number of the side panel is, by the caption above it, and the
// number itself: a label with a name of its own is read by that name alone.
void nameValue(QLabel *value, const QLabel *caption)
{
    value->setAccessibleName(caption->text() + QStringLiteral(": ") + value->text());
}

// A kept game as the list shows it: when it began, where it started and the score it reached on
// this level file.
TWiederholungForm::Entry listEntry(const KeptGame &game)
{
    // The date as the language writes it: the English form cannot be read as another day.
    const QString when = game.began.toString(TMainForm::tr("dd.MM.yyyy HH:mm"));
    switch (game.kind) {
    case KeptGame::Kind::Damaged: return {game.name, TMainForm::tr("%1   beschädigt").arg(when), false};
    case KeptGame::Kind::OtherLevelFile: return {game.name, TMainForm::tr("%1   andere Level-Datei").arg(when), false};
    case KeptGame::Kind::TooLarge: return {game.name, TMainForm::tr("%1   zu groß").arg(when), false};
    case KeptGame::Kind::Watchable: break;
    }
    QString text = TMainForm::tr("%1   ab Level %2   %3 Punkte").arg(when).arg(game.start).arg(game.score);
    if (game.highScore)
        text += TMainForm::tr("   Highscore");
    return {game.name, text, true};
}

// The reader's refusal in the language spoken; the reader's own words name the fault in English
// for the tool and standard error.
QString readingRefusalText(const WatchRefusal &why)
{
    switch (why.unreadable) {
    case replay::ReadFault::Unreadable:
        return TMainForm::tr("Die Wiederholung kann nicht gelesen werden: %1").arg(why.reason);
    case replay::ReadFault::Empty: return TMainForm::tr("Die Wiederholung ist leer.");
    case replay::ReadFault::OtherVersion:
        return TMainForm::tr("Die Wiederholung stammt von einer anderen Version von Tarso.");
    case replay::ReadFault::TooLarge:
        return TMainForm::tr("Die Wiederholung ist größer als die %1 MiB, die eine Wiederholung haben darf.")
            .arg(replay::LargestReplay / (1024 * 1024));
    case replay::ReadFault::Damaged: return TMainForm::tr("Die Wiederholung ist in Zeile %1 beschädigt.").arg(why.line);
    case replay::ReadFault::None: break;
    }
    return {};
}

QString refusalText(replay::ReplayRefusal refusal, int start)
{
    if (refusal == replay::ReplayRefusal::OtherLevelFile)
        return TMainForm::tr("Die Wiederholung wurde mit einer anderen Level-Datei aufgenommen.");
    return TMainForm::tr("Level %1 gibt es in Tarso.dat nicht.").arg(start);
}

QString watchRefusalText(const WatchRefusal &why)
{
    return why.unreadable == replay::ReadFault::None ? refusalText(why.refusal, why.start) : readingRefusalText(why);
}

// The games are recorded in the player's folder; without one, the player hears why as the first
// game starts. The sets and the progress in them live in the player's folder too.
GameSession::Start recordedIn(GameSession::Start start, const LevelFolder &folder)
{
    if (folder.problem.isEmpty())
        start.replays = replay::ReplayArchive(folder.path);
    else
        start.whyNoReplays = folder.problem;
    if (const LevelFolder player = playerDataFolder(); player.problem.isEmpty())
        start.playerFolder = player.path;
    if (const QString installed = installedSetsFolder(); !installed.isEmpty())
        start.installedSets = FilePath(installed);
    return start;
}

} // namespace

TMainForm::TMainForm(const FilePath &levelFolder, bool fromCdRom, bool entersHighScores)
    : game(*this, recordedIn({.levelFolder = levelFolder,
                              .fromCdRom = fromCdRom,
                              .entersHighScores = entersHighScores,
                              .settingsFile = GameSettings::playerFile(),
                              .replays = std::nullopt,
                              .whyNoReplays = {},
                              .newSeed = [] { return quint32(QDateTime::currentMSecsSinceEpoch()); },
                              .playerFolder = std::nullopt,
                              .installedSets = std::nullopt},
                             replayFolder()))
{
    registerGameResources();
    buildWindow();
    FormCreate();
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

// The high-score file is read as the first of the dialogs comes into being.
void TMainForm::createDialogs()
{
    if (const QString highScoreError = game.readHighScores(); !highScoreError.isEmpty())
        platform::showMessage(nullptr, QMessageBox::Critical, highScoreError, QMessageBox::Ok);
    HighScoreForm = new THighScoreForm(game.highScores(), dialogCorner, this);
    PasswortForm = new TPasswortForm(dialogCorner, this);
    AswForm = new TAswForm(dialogCorner, this);
    EndForm = new TEndForm(dialogCorner, this);
    EinstellungenForm = new TEinstellungenForm(dialogCorner, this);
    WiederholungForm = new TWiederholungForm(dialogCorner, this);
    LevelsaetzeForm = new TLevelsaetzeForm(dialogCorner, this);
    LevelwahlForm = new TLevelwahlForm(dialogCorner, this);
    TagesForm = new TTagesForm(dialogCorner, this);
    qApp->installEventFilter(this);
    // Another window of this program or of another one has the keys now: a running game
    // pauses.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *focus) {
        if (focus != windowHandle())
            game.input(GameInput::pause());
    });
}

// Keys are taken where they reach the window, before any control; each press passes there
// exactly once, however far the controls then pass it on. The session lets the command keys
// pass, which the menu's shortcuts answer.
//
// Sound and controllers wait for the board's first paint, and then for the paint to be done.
bool TMainForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint && watched == Spielfeld && !devices->isOpen())
        QTimer::singleShot(0, devices, &GameDevices::open);
    if (event->type() == QEvent::KeyPress && watched == static_cast<QObject *>(windowHandle())) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // The settings dialog names the player's own keys as the layout in use types them.
        KeyPlaceNames::learn(*key);
        game.input(GameInput::pressed(key->key(), key->modifiers(), key->nativeScanCode()));
        // While a replay is watched every key is the watch's.
        if (game.isWatching())
            return true;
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

    Countdown = countdownLabel(SpielFeldPanel);

    // Over the bottom row, where levels have their wall; it shows only while the worm stands.
    WaitingHint = hintLabel(SpielFeldPanel, tr("Pfeiltaste drücken"), 385);
    // Over the top row, where levels have their wall too.
    WatchHint = hintLabel(SpielFeldPanel, QString(), 5);
    // A rematch is never watched, so the two never stand on the wall together.
    GhostScore = hintLabel(SpielFeldPanel, QString(), 5);
    GhostScore->setGeometry(345, 5, 160, 20);
    GhostScore->setObjectName(QStringLiteral("GhostScore"));
    DailyMaking = hintLabel(SpielFeldPanel, tr("Level des Tages wird erzeugt …"), 195);
    DailyMaking->setObjectName(QStringLiteral("DailyMaking"));

    buildSidePanel();
    buildMenu();
    setAcceptDrops(true);

    Schritt = new QTimer(this);
    Schritt->setInterval(game.stepInterval());
    Schritt->setTimerType(Qt::PreciseTimer);
    connect(Schritt, &QTimer::timeout, this, [this] { game.input(GameInput::tick()); });

    InfoBoxDlg = new TInfoBoxDlg(QStringLiteral("Tarso"), platform::programVersion(), this);
    help =
        new platform::HelpWindow(tr("Tarso - Hilfe"), QUrl(QStringLiteral("qrc:/help/tarso.html")), this);

    const GameSettings &settings = game.settings();
    devices = new GameDevices(this, game.soundOn(), settings.volume);
    connect(devices, &GameDevices::padCommand, this, &TMainForm::takePadCommand);

    windowScale = std::make_unique<WindowScale>(client);
    // A scale chosen on a larger screen than this one falls back to the largest that fits.
    if (const int scale = std::min(settings.scale, largestScaleOnScreen()); scale != 1)
        scalePicture(scale);
    platform::centreMainWindow(this);
    if (settings.fullScreen)
        showFullScreen(true);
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
    const std::pair<QLabel *, QLabel *> captioned[] = {{LTime, LZeit}, {LNr, LLevel}, {LLive, LLeben}, {LScr, LPunkte}};
    for (const auto &[value, name] : captioned)
        nameValue(value, name);

    IWurm = new QLabel(client);
    IWurm->setGeometry(530, 329, 90, 90);
    IWurm->setPixmap(QPixmap::fromImage(sidePanelPicture(devicePixelRatioF())));
    IWurm->setAccessibleName(tr("Wurm"));
}

void TMainForm::buildMenu()
{
    menuBar()->setAccessibleName(tr("Menüleiste"));
    QMenu *spiel = menuBar()->addMenu(tr("&Spiel"));
    NewGame = spiel->addAction(tr("&Neu"));
    spiel->addSeparator();
    Highscores = spiel->addAction(tr("&Highscores"));
    Wiederholung = spiel->addAction(tr("&Wiederholung ansehen …"));
    Revanche = spiel->addAction(tr("&Revanche"));
    LevelDesTages = spiel->addAction(tr("Level des &Tages …"));
    spiel->addSeparator();
    LevelWaehlen = spiel->addAction(tr("&Level wählen …"));
    LevelsatzOeffnen = spiel->addAction(tr("Levelsatz &öffnen …"));
    Levelsaetze = spiel->addAction(tr("Level&sätze …"));
    spiel->addSeparator();
    Einstellungen = spiel->addAction(tr("&Einstellungen …"));
    Vollbild = spiel->addAction(tr("&Vollbild"));
    Vollbild->setCheckable(true);
    Ton = spiel->addAction(tr("&Ton"));
    Ton->setCheckable(true);
    Ton->setChecked(game.soundOn());
    spiel->addSeparator();
    Beenden = spiel->addAction(tr("&Beenden"));
    Info = menuBar()->addAction(tr("&Info"));
    Hilfe = menuBar()->addAction(tr("&Hilfe"));

    // An open menu hides the board as much as another window does.
    connect(spiel, &QMenu::aboutToShow, this, [this] { game.input(GameInput::pause()); });
    commandActions = {
        {NewGame, GameCommand::NewGame},         {LevelWaehlen, GameCommand::ChooseLevel},
        {LevelsatzOeffnen, GameCommand::OpenLevelSet}, {Levelsaetze, GameCommand::LevelSets},
        {Highscores, GameCommand::HighScores},   {Wiederholung, GameCommand::WatchReplay},
        {Revanche, GameCommand::Rematch},        {LevelDesTages, GameCommand::DailyLevel},
        {Einstellungen, GameCommand::Settings},  {Vollbild, GameCommand::FullScreen},
        {Ton, GameCommand::Sound},               {Beenden, GameCommand::Quit},
        {Info, GameCommand::Info},               {Hilfe, GameCommand::Help},
    };
    for (const auto &[action, command] : commandActions) {
        connect(action, &QAction::triggered, this, [this, command] { game.command(command); });
        // The menu shows the keys beside its items.
        QList<QKeySequence> keys;
        for (const CommandKey &key : commandKeys())
            if (key.command == command)
                keys.append(QKeySequence(key.keys));
        action->setShortcuts(keys);
    }
}

void TMainForm::FormCreate()
{
    loaded = game.loadLevels();
    if (!loaded) {
        platform::showMessage(nullptr, QMessageBox::Critical,
                              tr("Kann Datei TARSO.DAT nicht finden.\r\rProgramm wird beendet."),
                              QMessageBox::Ok, QPoint(120, 150));
        return;
    }
    updateCommands();
    game.showTitle();
}

// The dialogs place themselves relative to the window's outer top-left corner.
void TMainForm::keepDialogCorner()
{
    dialogCorner = platform::outerFrame(this).topLeft();
}

void TMainForm::takePadCommand(PadCommand command)
{
    if (command == PadCommand::Confirm || command == PadCommand::Cancel) {
        pressInOpenDialog(command == PadCommand::Confirm ? Qt::Key_Return : Qt::Key_Escape);
        return;
    }
    // In a dialog the D-pad moves as the cursor keys do: through a list of sets or levels.
    if (QApplication::activeModalWidget() && command != PadCommand::Start) {
        pressInOpenDialog(padCursorKey(command));
        return;
    }
    if (!isActiveWindow())
        return;
    if (command == PadCommand::Start)
        game.command(GameCommand::PadStart);
    else
        game.input(GameInput::gameKey(padKeyCode(command)));
}

bool TMainForm::watchReplayFile(const FilePath &file, QString &why)
{
    const std::optional<WatchRefusal> refused = game.watchFile(file);
    if (refused)
        why = watchRefusalText(*refused);
    return !refused;
}

void TMainForm::fitIntoScreen()
{
    const int scale = WindowScale::largestFitting(ClientSize, stage->size());
    if (scale != windowScale->scale())
        scalePicture(scale);
    const QSize picture = windowScale->clientSize();
    client->move((stage->width() - picture.width()) / 2, (stage->height() - picture.height()) / 2);
}

// A window grown to another scale keeps all of itself on the screen.
void TMainForm::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    if (game.settings().fullScreen)
        fitIntoScreen();
    else if (isVisible() && event->oldSize().isValid() && event->size() != event->oldSize())
        platform::moveOnScreen(this, platform::outerFrame(this).topLeft());
}

void TMainForm::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && game.isEnabled(GameCommand::LeaveFullScreen)) {
        game.command(GameCommand::LeaveFullScreen);
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void TMainForm::closeEvent(QCloseEvent *event)
{
    game.close();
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
    Spielfeld->setAccessibleName(boardName(game.state().LevelNo));
}

void TMainForm::showTime(int seconds)
{
    LTime->setText(QString::number(seconds));
    nameValue(LTime, LZeit);
}

void TMainForm::showLevelNo(int level)
{
    LNr->setText(QString::number(level));
    nameValue(LNr, LLevel);
}

void TMainForm::showLives(int lives)
{
    LLive->setText(QString::number(lives));
    nameValue(LLive, LLeben);
}

void TMainForm::showScore(int score)
{
    LScr->setText(QString::number(score));
    nameValue(LScr, LPunkte);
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

void TMainForm::showCountdown(int number)
{
    Countdown->setText(QString::number(number));
    Countdown->setAccessibleName(tr("Countdown: %1").arg(number));
    Countdown->setVisible(number > 0);
}

void TMainForm::placeBanner()
{
    const int top = shownBanner == Banner::Pause ? 140 : 96;
    GameOver->move(GameOver->x(), top * windowScale->scale());
}

void TMainForm::setStepTimer(bool enabled)
{
    if (!enabled)
        Schritt->stop();
    else if (!Schritt->isActive())
        Schritt->start();
}

bool TMainForm::stepTimerEnabled() const
{
    return Schritt->isActive();
}

void TMainForm::announce(GameEvent event)
{
    devices->announce(event);
}

std::optional<QString> TMainForm::askPassword()
{
    keepDialogCorner();
    return PasswortForm->askPassword();
}

void TMainForm::showDeathReason(quint8 reason)
{
    keepDialogCorner();
    EndForm->showReason(reason);
}

void TMainForm::showLevelResult(int nextLevel, qint32 points, const QString &nextPassword)
{
    keepDialogCorner();
    AswForm->showResult(nextLevel, points, nextPassword);
}

void TMainForm::takeHighScoreName(int rank)
{
    keepDialogCorner();
    HighScoreForm->takeName(rank);
}

void TMainForm::showHighScoreTable()
{
    keepDialogCorner();
    HighScoreForm->showTable();
}

void TMainForm::showInfo()
{
    InfoBoxDlg->centreOver(this, QSize(275, 250));
    InfoBoxDlg->Execute();
}

void TMainForm::showHelp()
{
    help->showContents();
}

std::optional<GameSettings> TMainForm::askSettings(const GameSettings &current)
{
    keepDialogCorner();
    return EinstellungenForm->askSettings(current, largestScaleOnScreen());
}

std::optional<KeptGameChoice> TMainForm::askKeptGame(const std::vector<KeptGame> &games)
{
    keepDialogCorner();
    QList<TWiederholungForm::Entry> entries;
    for (const KeptGame &kept : games)
        entries.append(listEntry(kept));
    return WiederholungForm->askReplay(entries);
}

void TMainForm::refuseKeptGame(const WatchRefusal &why)
{
    platform::showMessage(this, QMessageBox::Warning, watchRefusalText(why), QMessageBox::Ok);
}

std::optional<FilePath> TMainForm::askLevelSetFile()
{
    const QString chosen = QFileDialog::getOpenFileName(this, tr("Levelsatz öffnen"), QDir::homePath(),
                                                        tr("Levelsätze (*.tarso *.dat);;Alle Dateien (*)"));
    if (chosen.isEmpty())
        return std::nullopt;
    return FilePath(chosen);
}

std::optional<LevelSetAction> TMainForm::askLevelSets(const std::vector<LevelSetEntry> &sets, const QString &problem)
{
    keepDialogCorner();
    return LevelsaetzeForm->askLevelSets(sets, problem);
}

std::optional<int> TMainForm::askReachedLevel(const QList<LevelProgress> &levels)
{
    keepDialogCorner();
    return LevelwahlForm->askLevel(levels);
}

bool TMainForm::askDailyLevel(const DailyResult &today, const std::vector<DailyResult> &lastDays)
{
    keepDialogCorner();
    return TagesForm->askPlay(today, lastDays);
}

// Making the level holds the window for a few seconds at most, once a day: the note is painted
// before, so the player sees why nothing moves.
void TMainForm::showDailyMaking(bool shown)
{
    DailyMaking->setVisible(shown);
    if (shown)
        DailyMaking->repaint();
}

void TMainForm::refuseDailyLevel(const QString &why)
{
    platform::showMessage(this, QMessageBox::Warning, tr("Das Level des Tages lässt sich nicht spielen:\n%1").arg(why),
                          QMessageBox::Ok);
}

bool TMainForm::confirmLeavingGame()
{
    return platform::showMessage(this, QMessageBox::Question,
                                 tr("Das laufende Spiel endet damit. Den anderen Levelsatz spielen?"),
                                 QMessageBox::Yes | QMessageBox::No)
           == QMessageBox::Yes;
}

void TMainForm::refuseLevelSet(const QString &why)
{
    platform::showMessage(this, QMessageBox::Warning, why, QMessageBox::Ok);
}

// The editor beside the game, in the set's folder: it edits the Tarso.dat it finds there.
void TMainForm::editLevelSet(const FilePath &folder)
{
    const QString editor = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("TarsoEdit"));
    const QStringList arguments{QStringLiteral("--language"), platform::languageCode(platform::spokenLanguage())};
    if (!QProcess::startDetached(editor, arguments, folder.text()))
        refuseLevelSet(tr("Der Editor lässt sich nicht starten: %1").arg(editor));
}

void TMainForm::updateCommands()
{
    for (const auto &[action, command] : commandActions)
        action->setEnabled(game.isEnabled(command));
}

void TMainForm::dragEnterEvent(QDragEnterEvent *event)
{
    if (droppedFile(event->mimeData()))
        event->acceptProposedAction();
}

// A level file dropped on the window becomes a set of the player's, once the drop is done.
void TMainForm::dropEvent(QDropEvent *event)
{
    const std::optional<FilePath> file = droppedFile(event->mimeData());
    if (!file)
        return;
    event->acceptProposedAction();
    QTimer::singleShot(0, this, [this, path = *file] { game.openLevelSet(path); });
}

void TMainForm::tellRecordingFails(const QString &why)
{
    const QString text = tr("Die Spiele werden nicht als Wiederholung aufgezeichnet: %1").arg(why);
    QTextStream(stderr) << "Tarso: " << text << '\n';
    platform::showMessage(this, QMessageBox::Warning, text, QMessageBox::Ok);
}

void TMainForm::showFullScreen(bool on)
{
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
    showAtScale(game.settings().scale);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// The window at the scale chosen, as far as it fits on its screen.
void TMainForm::showAtScale(int scale)
{
    scalePicture(std::min(scale, largestScaleOnScreen()));
}

// The window's frame and menu bar stay as they are at every scale; the picture under them grows.
int TMainForm::largestScaleOnScreen() const
{
    const QScreen *shownOn = screen();
    if (!shownOn)
        return GameSettings::LargestScale;
    // The frame is known once the window manager has framed the window; the menu bar at once.
    const QSize chrome = platform::outerFrame(this).size() - size() + QSize(0, menuBar()->sizeHint().height());
    return WindowScale::largestWindowFitting(ClientSize, chrome, shownOn->availableGeometry().size(),
                                             GameSettings::LargestScale);
}

void TMainForm::scalePicture(int scale)
{
    windowScale->setScale(scale);
    Spielfeld->setBoardScale(scale);
    // The side panel's picture, each pixel a square of whole pixels.
    QPixmap picture = QPixmap::fromImage(sidePanelPicture(scale * devicePixelRatioF()));
    picture.setDevicePixelRatio(picture.devicePixelRatio() / scale);
    IWurm->setPixmap(picture);
    placeBanner();
    if (!game.settings().fullScreen) {
        stage->setFixedSize(windowScale->clientSize());
        client->move(0, 0);
    }
}

void TMainForm::playSound(bool on, int volume)
{
    Ton->setChecked(on);
    devices->setSoundOn(on);
    devices->setVolume(volume);
}

void TMainForm::showWatching(std::optional<int> speed)
{
    WatchHint->setVisible(speed.has_value());
    if (speed)
        WatchHint->setText(tr("Wiederholung %1× – 1, 2, 4: Tempo, Leertaste: halten, Esc: beenden").arg(*speed));
}

void TMainForm::showGhost(const QList<CellTile> &worm, std::optional<qint32> score)
{
    Spielfeld->showGhost(worm);
    GhostScore->setVisible(score.has_value());
    if (!score)
        return;
    GhostScore->setText(tr("Geist: %1").arg(*score));
    GhostScore->setAccessibleName(tr("Punkte des Geists: %1").arg(*score));
}

void TMainForm::setStepInterval(int milliseconds)
{
    Schritt->setInterval(milliseconds);
}

void TMainForm::closeWindow()
{
    close();
}

void TMainForm::later(GameCommand command)
{
    QTimer::singleShot(0, this, [this, command] { game.command(command); });
}

} // namespace tarso::game
