// SPDX-License-Identifier: GPL-3.0-or-later

// The game's window with its sound and game controllers: SDL's own drivers stand in for the
// devices, its file output for a loudspeaker and its virtual joystick for a gamepad.

#include "cellcodes.h"
#include "game/endform.h"
#include "game/levelsaetzeform.h"
#include "game/levelwahlform.h"
#include "game/gamedevices.h"
#include "gamesettings.h"
#include "game/mainform.h"
#include "game/passwortform.h"
#include "levelfile.h"
#include "levelchecksum.h"
#include "levelfixtures.h"
#include "setprogress.h"
#include "modaldialogs.h"

#include <SDL2/SDL.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

#include <unistd.h>

using namespace tarso;
using namespace tarso::game;

namespace {

// The worm of every test level starts at 263..265 heading left: this is the cell it steps onto.
constexpr int Front = 262;
// A second of the disk driver's output: 44100 frames of two 16-bit samples.
constexpr qint64 OneSecondOfOutput = 44100 * 2 * 2;

// Whether any sample of the output from `from` on is not silence.
bool soundFrom(const QByteArray &output, qint64 from)
{
    for (qint64 n = from; n < output.size(); ++n)
        if (output[n] != 0)
            return true;
    return false;
}

// The loudest sample of the output, as a share of full scale.
double peakOf(const QByteArray &output)
{
    int peak = 0;
    for (qint64 n = 0; n + 1 < output.size(); n += 2)
        peak = std::max(peak, std::abs(int(qint16(quint8(output[n]) | quint8(output[n + 1]) << 8))));
    return peak / 32768.0;
}

// Whether the disk driver has its output file open, as it has while the audio device is open:
// SDL's audio thread then mixes and hands over sound, or silence, at a loudspeaker's pace.
bool outputIsOpen(const QString &output)
{
    const QString file = QFileInfo(output).canonicalFilePath();
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    for (const QString &descriptor : descriptors.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
        if (QFileInfo(descriptors.filePath(descriptor)).symLinkTarget() == file)
            return true;
    return false;
}

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What the program writes on standard error while `act` runs.
QString standardErrorDuring(const std::function<void()> &act)
{
    std::fflush(stderr);
    FILE *capture = std::tmpfile();
    const int kept = dup(STDERR_FILENO);
    dup2(fileno(capture), STDERR_FILENO);
    act();
    std::fflush(stderr);
    dup2(kept, STDERR_FILENO);
    close(kept);
    std::rewind(capture);
    QByteArray text;
    char buffer[512];
    while (const std::size_t read = std::fread(buffer, 1, sizeof buffer, capture))
        text.append(buffer, qsizetype(read));
    std::fclose(capture);
    return QString::fromUtf8(text);
}

// A gamepad plugged in as SDL's virtual joystick, with the buttons and axes of the common
// layout, that the game reads after each thing done with it; unplugged when it goes.
class VirtualPad {
public:
    explicit VirtualPad(GameDevices &game) : game(game)
    {
        SDL_VirtualJoystickDesc description{};
        description.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        description.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        description.naxes = SDL_CONTROLLER_AXIS_MAX;
        description.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        description.name = "Tarso test pad";
        const int deviceIndex = SDL_JoystickAttachVirtualEx(&description);
        if (deviceIndex >= 0)
            joystick = SDL_JoystickOpen(deviceIndex);
        game.pollControllers();
    }
    ~VirtualPad() { unplug(); }
    VirtualPad(const VirtualPad &) = delete;
    VirtualPad &operator=(const VirtualPad &) = delete;

    bool isPlugged() const { return joystick != nullptr; }

    void press(SDL_GameControllerButton button)
    {
        SDL_JoystickSetVirtualButton(joystick, button, SDL_PRESSED);
        SDL_JoystickUpdate();
        SDL_JoystickSetVirtualButton(joystick, button, SDL_RELEASED);
        SDL_JoystickUpdate();
        game.pollControllers();
    }
    void lean(SDL_GameControllerAxis axis, Sint16 value)
    {
        SDL_JoystickSetVirtualAxis(joystick, axis, value);
        SDL_JoystickUpdate();
        game.pollControllers();
    }
    void unplug()
    {
        if (!joystick)
            return;
        // Devices plugged in or out since have moved its index: it is found by its id.
        const SDL_JoystickID id = SDL_JoystickInstanceID(joystick);
        SDL_JoystickClose(joystick);
        for (int index = 0; index < SDL_NumJoysticks(); ++index)
            if (SDL_JoystickGetDeviceInstanceID(index) == id)
                SDL_JoystickDetachVirtual(index);
        joystick = nullptr;
    }

private:
    GameDevices &game;
    SDL_Joystick *joystick = nullptr;
};

} // namespace

class GameDevicesTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void soundOfAStepPlaysInItsTick_data();
    void soundOfAStepPlaysInItsTick();
    void audioDeviceIsOpenOnlyWhileASoundPlays();
    void volumeScalesEverySound();
    void gameWithoutAnAudioDeviceStartsAndPlays();
    void dpadSteersAsTheCursorKeysDo_data();
    void dpadSteersAsTheCursorKeysDo();
    void startPausesAndPlaysOnAsTheSpaceBarDoes();
    void startBeginsANewGameAndTheDialogAnswersToAAndB_data();
    void startBeginsANewGameAndTheDialogAnswersToAAndB();
    void dpadMovesThroughTheLevelChoice();
    void dpadMovesThroughTheLevelSets();
    void bLeavesTheDeathDialogOpenAsEscapeDoes();
    void controllerCountsOnlyWhileTheWindowIsActive();
    void controllerPluggedInAndOutWhileTheGameRuns();
    void controllersAreReadForSteeringWhileOneIsPluggedIn_data();
    void controllersAreReadForSteeringWhileOneIsPluggedIn();

private:
    // A shown game window on a level whose worm has `front` before its head, its sound and
    // controllers open; `muted` as by --mute.
    std::unique_ptr<TMainForm> openWindow(quint8 front = Floor, bool muted = false);
    // A new game at level 1 whose steps the test makes itself, one by one.
    static void startStepByStep(TMainForm &window);
    static void step(TMainForm &window) { QVERIFY(QMetaObject::invokeMethod(window.Schritt, "timeout")); }
    QString pathOf(const QString &name) const { return directory.filePath(name); }

    QTemporaryDir directory;
};

void GameDevicesTest::init()
{
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(pathOf(QStringLiteral("config"))));
    QDir(pathOf(QStringLiteral("config"))).removeRecursively();
    qputenv("SDL_AUDIODRIVER", "dummy");
}

void GameDevicesTest::cleanup()
{
    QFile::remove(pathOf(QStringLiteral("Tarso.dat")));
    QFile::remove(pathOf(QStringLiteral("TarsoScore.dat")));
}

std::unique_ptr<TMainForm> GameDevicesTest::openWindow(quint8 front, bool muted)
{
    std::vector<TLevel> levels = test::decoratedTitleAndTwoLevels();
    levels[1].cell(Front) = front;
    if (writeLevelFile(pathOf(QStringLiteral("Tarso.dat")), levels) != QString())
        return nullptr;
    auto window = std::make_unique<TMainForm>(directory.path(), false);
    if (muted)
        window->session().muteForThisStart();
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get()))
        return nullptr;
    // The first paint opens them.
    if (!QTest::qWaitFor([&] { return window->gameDevices().isOpen(); }))
        return nullptr;
    return window;
}

void GameDevicesTest::startStepByStep(TMainForm &window)
{
    QVERIFY(window.session().startGameAt(1));
    window.Schritt->stop();
}

void GameDevicesTest::soundOfAStepPlaysInItsTick_data()
{
    QTest::addColumn<int>("front");
    QTest::addColumn<QString>("sound"); // on, off (the menu's Ton), mute (--mute)
    QTest::addColumn<bool>("heard");

    QTest::newRow("an apple eaten") << int(Apple) << QStringLiteral("on") << true;
    QTest::newRow("a death") << int(Poison) << QStringLiteral("on") << true;
    // An arrow along the way, where no food is ever placed, makes a plain step.
    QTest::newRow("a plain step is silent") << int(ArrowLeft) << QStringLiteral("on") << false;
    QTest::newRow("an apple with Ton off") << int(Apple) << QStringLiteral("off") << false;
    QTest::newRow("a death with --mute") << int(Poison) << QStringLiteral("mute") << false;
}

// The disk driver writes the mixed output to a file at the pace a loudspeaker would play it, and
// begins the file anew each time the device opens. The game opens the device to load its sounds,
// closes it until the first one plays and again once that has ended: before the step the file
// holds silence, after it the step's sound or nothing.
void GameDevicesTest::soundOfAStepPlaysInItsTick()
{
    QFETCH(int, front);
    QFETCH(QString, sound);
    QFETCH(bool, heard);
    const QString output = pathOf(QStringLiteral("output-%1.raw").arg(QTest::currentDataTag()));
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(output));

    const std::unique_ptr<TMainForm> window = openWindow(quint8(front), sound == u"mute");
    QVERIFY(window);
    if (sound == u"off")
        window->Ton->trigger();
    QCOMPARE(window->Ton->isChecked(), sound == u"on");
    startStepByStep(*window);
    // Muted from the start, the game never opens the device.
    QCOMPARE(QFile::exists(output), sound != u"mute");
    QVERIFY(!soundFrom(contentsOf(output), 0));

    if (front == Poison)
        test::whenShown<TEndForm>([](TEndForm *dialog) { dialog->close(); });
    step(*window);
    // A death sets the level up anew, and its step timer runs again.
    window->Schritt->stop();
    QCOMPARE(int(window->session().state().LevelNo), 1);
    QCOMPARE(window->session().state().Score, front == Apple ? 50 : 0);

    if (sound == u"mute") {
        QVERIFY(!QFile::exists(output));
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(!outputIsOpen(output), 20000);
    QCOMPARE(soundFrom(contentsOf(output), 0), heard);
}

void GameDevicesTest::audioDeviceIsOpenOnlyWhileASoundPlays()
{
    const QString output = pathOf(QStringLiteral("output-open.raw"));
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(output));
    const std::unique_ptr<TMainForm> window = openWindow(Apple);
    QVERIFY(window);
    GameDevices &devices = window->gameDevices();
    startStepByStep(*window);
    // Open to load the sounds, closed since.
    QVERIFY(QFile::exists(output));
    QTRY_VERIFY_WITH_TIMEOUT(!outputIsOpen(output), 20000);
    step(*window);
    QVERIFY(outputIsOpen(output));
    QTRY_VERIFY_WITH_TIMEOUT(!outputIsOpen(output), 20000);
    // Sound off leaves the device closed; on again, the next sound opens it.
    window->Ton->trigger();
    devices.announce(GameEvent::FoodEaten);
    QVERIFY(!outputIsOpen(output));
    window->Ton->trigger();
    devices.announce(GameEvent::FoodEaten);
    QVERIFY(outputIsOpen(output));
    QTRY_VERIFY_WITH_TIMEOUT(!outputIsOpen(output), 20000);
}

// The settings' volume from 0 to 100: half of it is half as loud, none is silence.
void GameDevicesTest::volumeScalesEverySound()
{
    QMap<int, double> peaks;
    for (const int volume : {100, 50, 0}) {
        GameSettings settings;
        settings.volume = volume;
        QVERIFY(settings.write(GameSettings::playerFile()));
        const QString output = pathOf(QStringLiteral("output-volume-%1.raw").arg(volume));
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(output));
        const std::unique_ptr<TMainForm> window = openWindow(Apple);
        QVERIFY(window);
        startStepByStep(*window);
        step(*window);
        // Opened again for the sound, the device keeps the volume.
        QTRY_VERIFY_WITH_TIMEOUT(!outputIsOpen(output), 20000);
        peaks[volume] = peakOf(contentsOf(output));
    }
    // The food sound peaks at -3 dBFS as recorded.
    QVERIFY2(peaks[100] > 0.6 && peaks[100] < 0.8, qPrintable(QString::number(peaks[100])));
    QVERIFY2(qAbs(peaks[50] / peaks[100] - 0.5) < 0.05, qPrintable(QString::number(peaks[50] / peaks[100])));
    QCOMPARE(peaks[0], 0.0);
}

void GameDevicesTest::gameWithoutAnAudioDeviceStartsAndPlays()
{
    qputenv("SDL_AUDIODRIVER", "no-such-driver");
    std::unique_ptr<TMainForm> window;
    const QString said = standardErrorDuring([&] { window = openWindow(Apple); });
    QVERIFY(window);
    QCOMPARE(said.count(QStringLiteral("Tarso: Kein Ton: ")), 1);
    QVERIFY2(said.count(u'\n') == 1, qPrintable(said));

    startStepByStep(*window);
    step(*window);
    QCOMPARE(int(window->session().state().HeadCell), Front);
    QCOMPARE(window->session().state().Score, 50);
    // Turning the sound off and on again says nothing more.
    const QString later = standardErrorDuring([&] {
        window->Ton->trigger();
        window->Ton->trigger();
    });
    QCOMPARE(later, QString());
}

void GameDevicesTest::dpadSteersAsTheCursorKeysDo_data()
{
    QTest::addColumn<QString>("moves"); // U, D, L, R a press, t a step

    // The worm never crosses its own way, so that whatever food it finds on the way (placed at
    // random, and elsewhere in each game) it lives to the end.
    QTest::newRow("up and round") << QStringLiteral("U t U t R t R t D t");
    QTest::newRow("back against the worm does nothing") << QStringLiteral("R t t");
    QTest::newRow("only the first press of a step counts") << QStringLiteral("U L t D t");
}

// The same moves through the cursor keys and through the D-pad leave the worm the same.
void GameDevicesTest::dpadSteersAsTheCursorKeysDo()
{
    QFETCH(QString, moves);
    struct Move {
        QChar name;
        Qt::Key key;
        SDL_GameControllerButton button;
    };
    const std::array<Move, 4> table{{
        {u'U', Qt::Key_Up, SDL_CONTROLLER_BUTTON_DPAD_UP},
        {u'D', Qt::Key_Down, SDL_CONTROLLER_BUTTON_DPAD_DOWN},
        {u'L', Qt::Key_Left, SDL_CONTROLLER_BUTTON_DPAD_LEFT},
        {u'R', Qt::Key_Right, SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
    }};

    QList<std::pair<int, int>> byKeys; // the heading and the head after each move
    QList<std::pair<int, int>> byPad;
    for (const bool pad : {false, true}) {
        const std::unique_ptr<TMainForm> window = openWindow();
        QVERIFY(window);
        VirtualPad gamepad(window->gameDevices());
        QVERIFY(gamepad.isPlugged());
        startStepByStep(*window);
        for (const QString &move : moves.split(u' ')) {
            if (move == u"t") {
                step(*window);
            } else {
                const Move &entry = *std::find_if(table.begin(), table.end(),
                                                  [&](const Move &m) { return m.name == move[0]; });
                if (pad) {
                    gamepad.press(entry.button);
                } else {
                    QTest::keyClick(window->windowHandle(), entry.key);
                }
            }
            const GameState &state = window->session().state();
            (pad ? byPad : byKeys).append({state.Direction, state.HeadCell});
        }
    }
    QCOMPARE(byPad, byKeys);
}

void GameDevicesTest::startPausesAndPlaysOnAsTheSpaceBarDoes()
{
    const std::unique_ptr<TMainForm> window = openWindow();
    QVERIFY(window);
    VirtualPad gamepad(window->gameDevices());
    QVERIFY(gamepad.isPlugged());
    startStepByStep(*window);
    window->Schritt->start();

    gamepad.press(SDL_CONTROLLER_BUTTON_START);
    QCOMPARE(window->session().state().Direction, PauseRequest);
    step(*window);
    QVERIFY(!window->Schritt->isActive());
    QVERIFY(window->GameOver->isVisible());
    QCOMPARE(window->GameOver->text(), QStringLiteral("PAUSE"));

    gamepad.press(SDL_CONTROLLER_BUTTON_START);
    QVERIFY(window->Schritt->isActive());
    QVERIFY(window->GameOver->isHidden());
    QCOMPARE(window->session().state().Direction, -1);
}

void GameDevicesTest::startBeginsANewGameAndTheDialogAnswersToAAndB_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("started");

    QTest::newRow("A is Enter, which is OK") << int(SDL_CONTROLLER_BUTTON_A) << true;
    // As Escape, which the password dialog ignores.
    QTest::newRow("B is Escape, which leaves the dialog open") << int(SDL_CONTROLLER_BUTTON_B) << false;
}

void GameDevicesTest::startBeginsANewGameAndTheDialogAnswersToAAndB()
{
    QFETCH(int, button);
    QFETCH(bool, started);
    const std::unique_ptr<TMainForm> window = openWindow();
    QVERIFY(window);
    VirtualPad gamepad(window->gameDevices());
    QVERIFY(gamepad.isPlugged());

    gamepad.press(SDL_CONTROLLER_BUTTON_START);
    // The dialog opens once the report is done.
    bool asked = false;
    test::whenShown<TPasswortForm>([&](TPasswortForm *dialog) {
        asked = true;
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QTest::keyClicks(dialog->PasswortEdit, QStringLiteral("zwei"));
        gamepad.press(SDL_GameControllerButton(button));
        QCOMPARE(dialog->isVisible(), !started);
    });
    QTRY_VERIFY(asked);
    QCOMPARE(window->session().state().GameInPlay, started);
    QCOMPARE(int(window->session().state().LevelNo), started ? 2 : 0);
}

// The death dialog's one way out is its OK, which A presses.
// A player on the sofa chooses a level reached with the D-pad and A, as the cursor keys and
// Enter would.
void GameDevicesTest::dpadMovesThroughTheLevelChoice()
{
    const QString data = pathOf(QStringLiteral("data"));
    QDir(data).removeRecursively();
    const QByteArray previousDataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(data));
    QVERIFY(openWindow()); // which writes the level file
    SetProgress progress = SetProgress::load(FilePath(data + QStringLiteral("/tarso")),
                                             levelFileChecksum(test::fileBytes(pathOf(QStringLiteral("Tarso.dat")))))
                               .progress;
    progress.levelCompleted(1, 50);
    QCOMPARE(progress.save(), QString());
    // The progress is read with the level file: a window started now finds level 2 reached.
    const std::unique_ptr<TMainForm> again = openWindow();
    QVERIFY(again);
    VirtualPad gamepad(again->gameDevices());
    QVERIFY(gamepad.isPlugged());

    QStringList selected;
    test::whenShown<TLevelwahlForm>([&](TLevelwahlForm *dialog) {
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        selected << dialog->Liste->currentItem()->text();
        gamepad.press(SDL_CONTROLLER_BUTTON_DPAD_UP);
        selected << dialog->Liste->currentItem()->text();
        gamepad.press(SDL_CONTROLLER_BUTTON_A);
    });
    again->LevelWaehlen->trigger();
    qputenv("XDG_DATA_HOME", previousDataHome);
    QCOMPARE(selected.size(), 2);
    QVERIFY(selected.first().startsWith(QStringLiteral("Level 2")));
    QVERIFY(selected.last().startsWith(QStringLiteral("Level 1")));
    QVERIFY(again->session().state().GameInPlay);
    QCOMPARE(int(again->session().state().LevelNo), 1);
}

// The set in play is chosen as the dialog opens; the D-pad goes to the stock set above it, and A
// plays that.
void GameDevicesTest::dpadMovesThroughTheLevelSets()
{
    const QString data = pathOf(QStringLiteral("data"));
    QDir(data).removeRecursively();
    QVERIFY(QDir().mkpath(data + QStringLiteral("/tarso")));
    QCOMPARE(writeLevelFile(data + QStringLiteral("/tarso/Tarso.dat"), test::distinctLevels(4)), QString());
    QCOMPARE(writeLevelFile(pathOf(QStringLiteral("Insel.tarso")), test::distinctLevels(6)), QString());
    const QByteArray previousDataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(data));
    const std::unique_ptr<TMainForm> window = openWindow();
    QVERIFY(window);
    window->session().openLevelSet(FilePath(pathOf(QStringLiteral("Insel.tarso"))));
    QCOMPARE(int(window->session().state().LastLevel), 5);
    VirtualPad gamepad(window->gameDevices());
    QVERIFY(gamepad.isPlugged());

    QList<int> rows;
    test::whenShown<TLevelsaetzeForm>([&](TLevelsaetzeForm *dialog) {
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        rows << dialog->Liste->currentRow();
        gamepad.press(SDL_CONTROLLER_BUTTON_DPAD_UP);
        rows << dialog->Liste->currentRow();
        gamepad.press(SDL_CONTROLLER_BUTTON_A);
    });
    window->Levelsaetze->trigger();
    qputenv("XDG_DATA_HOME", previousDataHome);
    QCOMPARE(rows, (QList<int>{1, 0}));
    QCOMPARE(int(window->session().state().LastLevel), 3);
}

void GameDevicesTest::bLeavesTheDeathDialogOpenAsEscapeDoes()
{
    const std::unique_ptr<TMainForm> window = openWindow(Poison);
    QVERIFY(window);
    VirtualPad gamepad(window->gameDevices());
    QVERIFY(gamepad.isPlugged());
    startStepByStep(*window);

    bool openAfterB = false;
    bool closedByA = false;
    test::whenShown<TEndForm>([&](TEndForm *dialog) {
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        gamepad.press(SDL_CONTROLLER_BUTTON_B);
        openAfterB = dialog->isVisible();
        gamepad.press(SDL_CONTROLLER_BUTTON_A);
        closedByA = !dialog->isVisible();
    });
    step(*window);
    window->Schritt->stop();
    QVERIFY(openAfterB);
    QVERIFY(closedByA);
    QCOMPARE(int(window->session().state().Lives), 2);
}

void GameDevicesTest::controllerCountsOnlyWhileTheWindowIsActive()
{
    const std::unique_ptr<TMainForm> window = openWindow();
    QVERIFY(window);
    VirtualPad gamepad(window->gameDevices());
    QVERIFY(gamepad.isPlugged());
    startStepByStep(*window);

    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    for (const SDL_GameControllerButton button : {SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_BUTTON_START}) {
        gamepad.press(button);
    }
    gamepad.lean(SDL_CONTROLLER_AXIS_LEFTY, -30000);
    QCOMPARE(window->session().state().Direction, -1);
    QVERIFY(!window->session().state().KeyTaken);

    // Back in the game the stick, still held up, steers only with its next push.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    window->gameDevices().pollControllers();
    QCOMPARE(window->session().state().Direction, -1);
    gamepad.lean(SDL_CONTROLLER_AXIS_LEFTY, 0);
    gamepad.lean(SDL_CONTROLLER_AXIS_LEFTY, -30000);
    QCOMPARE(window->session().state().Direction, -25);
}

void GameDevicesTest::controllerPluggedInAndOutWhileTheGameRuns()
{
    const std::unique_ptr<TMainForm> window = openWindow();
    QVERIFY(window);
    startStepByStep(*window);
    {
        VirtualPad gamepad(window->gameDevices()); // plugged in after the game had opened its controllers
        QVERIFY(gamepad.isPlugged());
        gamepad.press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
        QCOMPARE(window->session().state().Direction, 25);
        step(*window);
    }
    window->gameDevices().pollControllers(); // unplugged: nothing left to read
    VirtualPad another(window->gameDevices());
    QVERIFY(another.isPlugged());
    another.press(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    QCOMPARE(window->session().state().Direction, -1);
}

void GameDevicesTest::controllersAreReadForSteeringWhileOneIsPluggedIn_data()
{
    QTest::addColumn<QString>("plugging"); // a+ plugs pad a in, a- pulls it out
    QTest::addColumn<QString>("steering"); // after each: s read for steering, - only looked for

    QTest::newRow("none") << QString() << QString();
    QTest::newRow("one in and out") << QStringLiteral("a+ a-") << QStringLiteral("s -");
    QTest::newRow("the second out, the first still in") << QStringLiteral("a+ b+ b- a-") << QStringLiteral("s s s -");
    QTest::newRow("the first out, the second still in") << QStringLiteral("a+ b+ a- b-") << QStringLiteral("s s s -");
}

// With no controller the game only looks once a second for one plugged in, and sleeps between.
void GameDevicesTest::controllersAreReadForSteeringWhileOneIsPluggedIn()
{
    QFETCH(QString, plugging);
    QFETCH(QString, steering);
    const std::unique_ptr<TMainForm> window = openWindow();
    QVERIFY(window);
    GameDevices &devices = window->gameDevices();
    QVERIFY(!devices.isPollingForSteering());
    std::map<QChar, std::unique_ptr<VirtualPad>> pads;
    QStringList seen;
    for (const QString &change : plugging.split(u' ', Qt::SkipEmptyParts)) {
        if (change[1] == u'+') {
            pads[change[0]] = std::make_unique<VirtualPad>(devices);
            QVERIFY(pads[change[0]]->isPlugged());
        } else {
            pads.erase(change[0]);
            devices.pollControllers();
        }
        seen.append(devices.isPollingForSteering() ? QStringLiteral("s") : QStringLiteral("-"));
    }
    QCOMPARE(seen.join(u' '), steering);
}

QTEST_MAIN(GameDevicesTest)
#include "tst_gamedevices.moc"
