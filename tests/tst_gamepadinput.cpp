// SPDX-License-Identifier: GPL-3.0-or-later

#include "gamepadinput.h"
#include "keycodes.h"

#include <QTest>

using namespace tarso::game;

// Lets QtTest carry lists of PadCommand in the "commands" column.
Q_DECLARE_METATYPE(tarso::game::PadCommand)

namespace {

using Commands = QList<PadCommand>;

// "x-30000" leans the first controller's stick, "y5000" too; "X..."/"Y..." the second's;
// "+up", "+start", "+a", "-up" press and let go of a button; "plug", "unplug" the first.
Commands run(const QString &script)
{
    struct ButtonWord {
        const char *word;
        PadButton button;
    };
    static constexpr std::array<ButtonWord, 7> Buttons{{{"up", PadButton::DpadUp},
                                                        {"down", PadButton::DpadDown},
                                                        {"left", PadButton::DpadLeft},
                                                        {"right", PadButton::DpadRight},
                                                        {"start", PadButton::Start},
                                                        {"a", PadButton::A},
                                                        {"b", PadButton::B}}};
    // One input object takes the whole script, because the outcome of a report depends on those
    // before it, such as a stick that is already leaned.
    GamepadInput input;
    Commands given;
    for (const QString &word : script.split(u' ', Qt::SkipEmptyParts)) {
        PadEvent event;
        const QChar first = word[0];
        // Tested first, since the last branch treats any word left over as a button.
        if (word == u"plug" || word == u"unplug") {
            event.kind = word == u"plug" ? PadEvent::Kind::Attached : PadEvent::Kind::Detached;
        } else if (first.toLower() == u'x' || first.toLower() == u'y') {
            event.kind = PadEvent::Kind::AxisMoved;
            // Upper case selects controller 1. "X-20000" thus becomes controller 1, axis LeftX,
            // value -20000.
            event.controller = first.isUpper() ? 1 : 0;
            event.axis = first.toLower() == u'x' ? PadAxis::LeftX : PadAxis::LeftY;
            event.value = word.mid(1).toInt();
        } else {
            event.kind = first == u'+' ? PadEvent::Kind::ButtonDown : PadEvent::Kind::ButtonUp;
            // Drops the sign and looks up the rest, so "+up" finds "up". The name must be in
            // Buttons, as the result is dereferenced straight away.
            const auto found = std::find_if(Buttons.begin(), Buttons.end(), [&](const ButtonWord &b) {
                return word.mid(1) == QLatin1String(b.word);
            });
            event.button = found->button;
        }
        // Many reports give no command. Those are left out, so the list shows what was given and
        // in which order, but not which report gave it.
        if (const std::optional<PadCommand> command = input.take(event))
            given.append(*command);
    }
    return given;
}

} // namespace

class GamepadInputTest : public QObject {
    Q_OBJECT

private slots:
    void reportsGiveCommands_data();
    void reportsGiveCommands();
    void commandsAreTheKeysOfTheRules();
};

void GamepadInputTest::reportsGiveCommands_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<Commands>("commands");

    using enum PadCommand;
    QTest::newRow("each D-pad press a heading") << QStringLiteral("+up -up +up -up +left") << Commands{Up, Up, Left};
    QTest::newRow("buttons act when pressed, not let go") << QStringLiteral("+start -start +a -a +b -b")
                                                         << Commands{Start, Confirm, Cancel};
    // A held push is let go nearer the middle than it is taken up: -12000 is too weak to start a
    // push, yet it does not end this one, so -30000 gives no second Left. -32768 is the lowest
    // 16-bit value, whose magnitude does not fit in 16 bits.
    QTest::newRow("a push gives one heading however it wobbles")
        << QStringLiteral("x-20000 x-32768 x-25000 x-12000 x-30000") << Commands{Left};
    // Unlike -12000 above, -3000 is close enough to the middle to end the push.
    QTest::newRow("back to the middle and out again is a second push")
        << QStringLiteral("x-20000 x-3000 x-20000") << Commands{Left, Left};
    QTest::newRow("within the dead zone nothing") << QStringLiteral("x15999 y-15999 x0 y0") << Commands{};
    // x20000 gives Right at once. Then 25000 outweighs 20000, and negative y means Up.
    QTest::newRow("the axis leaned most decides") << QStringLiteral("x20000 y-25000") << Commands{Right, Up};
    // The final y0 changes nothing, since x still leans left and Left has already been given.
    QTest::newRow("a push round to another heading steers anew")
        << QStringLiteral("y30000 x-31000 y0") << Commands{Down, Left};
    // The last report repeats the first controller's held push and stays silent. With one shared
    // stick, the second Left would be missing.
    QTest::newRow("two controllers have a stick each") << QStringLiteral("x-20000 X-20000 x-30000") << Commands{Left, Left};
    // No report brings the stick back to the middle here. Only the replugging clears the held
    // push, so the same lean gives Down again.
    QTest::newRow("a controller plugged in anew starts in the middle")
        << QStringLiteral("y20000 unplug plug y20000") << Commands{Down, Down};
}

void GamepadInputTest::reportsGiveCommands()
{
    QFETCH(QString, script);
    QFETCH(Commands, commands);
    QCOMPARE(run(script), commands);
}

// A pad command reaches the rules as a key code, so these pairs keep pad and keyboard steering
// alike.
void GamepadInputTest::commandsAreTheKeysOfTheRules()
{
    QCOMPARE(padKeyCode(PadCommand::Left), int(KeyLeft));
    QCOMPARE(padKeyCode(PadCommand::Up), int(KeyUp));
    QCOMPARE(padKeyCode(PadCommand::Right), int(KeyRight));
    QCOMPARE(padKeyCode(PadCommand::Down), int(KeyDown));
    QCOMPARE(padKeyCode(PadCommand::Start), int(KeySpace));
    // 0 means that the command has no key in the rules. A caller has to handle Confirm and Cancel
    // by other means.
    QCOMPARE(padKeyCode(PadCommand::Confirm), 0);
    QCOMPARE(padKeyCode(PadCommand::Cancel), 0);
}

QTEST_GUILESS_MAIN(GamepadInputTest)
#include "tst_gamepadinput.moc"
