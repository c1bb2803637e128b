// SPDX-License-Identifier: GPL-3.0-or-later

#include "commandkeys.h"
#include "game/ownkeysbox.h"
#include "game/scancodekeyedit.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QPushButton>
#include <QTest>

using namespace tarso;
using namespace tarso::game;

// Lets a QVariant carry the role, which addColumn and QFETCH need. It must stand at global scope
// and ahead of the first use of the type in a test table.
Q_DECLARE_METATYPE(OwnKeys::Role)

class OwnKeysBoxTest : public QObject {
    Q_OBJECT

private slots:
    void keyPressedIsTakenByItsPlace_data();
    void keyPressedIsTakenByItsPlace();
    void clearedAndPreset();
    void escapeIsTheDialogs();
};

namespace {

// A key pressed in `edit` as the platform reports it.
void press(ScanCodeKeyEdit &edit, int key, Qt::KeyboardModifiers modifiers, quint32 scanCode, const QString &text)
{
    // The two zeros behind the scan code are the native virtual key and the native modifiers. Only
    // the scan code tells the place of the key; key and text depend on the keyboard layout.
    QKeyEvent event(QEvent::KeyPress, key, modifiers, scanCode, 0, 0, text);
    // sendEvent delivers before it returns, so a test can compare the box right after a press
    // without running an event loop.
    QCoreApplication::sendEvent(&edit, &event);
}

} // namespace

void OwnKeysBoxTest::keyPressedIsTakenByItsPlace_data()
{
    QTest::addColumn<OwnKeys::Role>("role");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<quint32>("scanCode");
    QTest::addColumn<QString>("text");
    QTest::addColumn<quint32>("taken"); // the role's key after it, 0 for none
    QTest::addColumn<QString>("shown");

    // Left holds 38 throughout, Up nothing.
    const auto none = Qt::KeyboardModifiers();
    QTest::newRow("W") << OwnKeys::Role::Up << int(Qt::Key_W) << none << 25u << QStringLiteral("w") << 25u
                       << QStringLiteral("W");
    // Same scan code as the row before, another character: what is stored stays 25, and only the
    // name shown follows the layout.
    QTest::newRow("Ц at the same place, a Cyrillic layout")
        << OwnKeys::Role::Up << 0x0426 << none << 25u << QStringLiteral("ц") << 25u << QStringLiteral("Ц");
    // The text of Return is a control character, which would show as nothing legible, so the name
    // of the key is expected instead.
    QTest::newRow("a key without a character: its name") << OwnKeys::Role::Pause << int(Qt::Key_Return) << none << 36u
                                                         << QStringLiteral("\r") << 36u << QStringLiteral("Return");
    QTest::newRow("4 of the main keyboard") << OwnKeys::Role::Up << int(Qt::Key_4) << none << 13u
                                            << QStringLiteral("4") << 13u << QStringLiteral("4");
    // A modifier pressed by itself stores nothing, although it has a scan code of its own, and the
    // field goes on showing that it has no key.
    QTest::newRow("Shift alone: the key is still to come")
        << OwnKeys::Role::Up << int(Qt::Key_Shift) << none << 50u << QString() << 0u << QStringLiteral("keine");
    // Every command of the game, as the menu has it and without its modifiers.
    for (const CommandKey &command : commandKeys()) {
        const QString name = QKeySequence(command.keys).toString(QKeySequence::NativeText);
        // The scan code 60 is there to be refused: if a command were taken after all, Up would
        // hold 60 instead of 0 and the row would fail.
        QTest::addRow("%s, a command", qPrintable(name))
            << OwnKeys::Role::Up << int(command.keys.key()) << command.keys.keyboardModifiers() << 60u << QString()
            << 0u << QStringLiteral("%1 ist ein Befehl des Spiels").arg(name);
    }
    QTest::newRow("F2 with Shift, a command still")
        << OwnKeys::Role::Up << int(Qt::Key_F2) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 68u << QString() << 0u
        << QStringLiteral("Shift+F2 ist ein Befehl des Spiels");
    QTest::newRow("N alone, no command") << OwnKeys::Role::Up << int(Qt::Key_N) << none << 57u << QStringLiteral("n")
                                         << 57u << QStringLiteral("N");
    QTest::newRow("a cursor key") << OwnKeys::Role::Up << int(Qt::Key_Up) << none << 111u << QString() << 0u
                                  << QStringLiteral("Up gilt ohnehin");
    QTest::newRow("the space bar") << OwnKeys::Role::Pause << int(Qt::Key_Space) << none << 65u
                                   << QStringLiteral(" ") << 0u << QStringLiteral("Space gilt ohnehin");
    // Qt reports the same key code as for the 4 of the main keyboard, and the keypad modifier
    // tells them apart. Left held 38 before, so a refusal shows as 38 and not as 0: the old key is
    // kept.
    QTest::newRow("keypad 4") << OwnKeys::Role::Left << int(Qt::Key_4) << Qt::KeyboardModifiers(Qt::KeypadModifier)
                              << 83u << QStringLiteral("4") << 38u << QStringLiteral("4 gilt ohnehin");
    // Place 38 belongs to Left, and no two headings may share one. Up stays empty, and the message
    // names the heading that has the key.
    QTest::newRow("another heading's key") << OwnKeys::Role::Up << int(Qt::Key_A) << none << 38u
                                           << QStringLiteral("a") << 0u << QStringLiteral("A gilt schon für Links");
    // The check for a key already given must pass over the role's own entry, or pressing the same
    // key again would be refused as a duplicate.
    QTest::newRow("its own key again") << OwnKeys::Role::Left << int(Qt::Key_A) << none << 38u
                                       << QStringLiteral("a") << 38u << QStringLiteral("A");
    // A scan code of 0 cannot be stored, because 0 stands for no key in OwnKeys.
    QTest::newRow("a key the platform tells no place of")
        << OwnKeys::Role::Up << int(Qt::Key_W) << none << 0u << QStringLiteral("w") << 0u
        << QStringLiteral("W meldet keinen Platz");
}

void OwnKeysBoxTest::keyPressedIsTakenByItsPlace()
{
    QFETCH(OwnKeys::Role, role);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(quint32, scanCode);
    QFETCH(QString, text);
    QFETCH(quint32, taken);
    QFETCH(QString, shown);

    OwnKeysBox box(nullptr);
    OwnKeys before;
    before[OwnKeys::Role::Left] = 38;
    box.setKeys(before);
    ScanCodeKeyEdit &edit = *box.Tasten[std::size_t(role)];
    press(edit, key, modifiers, scanCode, text);
    // Starts from a copy of the keys before the press, so the comparison also catches a change to
    // a role that was not pressed. In the refused rows `taken` equals what the role already held,
    // and `after` is the same as `before`.
    OwnKeys after = before;
    after[role] = taken;
    QCOMPARE(box.keys(), after);
    QCOMPARE(edit.text(), shown);
}

void OwnKeysBoxTest::clearedAndPreset()
{
    OwnKeysBox box(nullptr);
    // click() runs the connected slots before it returns, so the keys can be compared at once.
    box.Buchstaben->click();
    QCOMPARE(box.keys(), OwnKeys::letterPreset());
    // Placed by the preset, a key not pressed yet is named by its number.
    QCOMPARE(box.Tasten[std::size_t(OwnKeys::Role::Pause)]->text(), QStringLiteral("Taste 33"));
    box.Loeschen[std::size_t(OwnKeys::Role::Down)]->click();
    OwnKeys expected = OwnKeys::letterPreset();
    expected[OwnKeys::Role::Down] = 0;
    QCOMPARE(box.keys(), expected);
    QCOMPARE(box.Tasten[std::size_t(OwnKeys::Role::Down)]->text(), QStringLiteral("keine"));
    // The place freed is free for another heading.
    press(*box.Tasten[std::size_t(OwnKeys::Role::Up)], Qt::Key_S, {}, 39, QStringLiteral("s"));
    // 39 was the place of Down until it was cleared. Had it still been held, the press would have
    // been refused as in the row "another heading's key"; now it replaces the key the preset gave
    // Up.
    expected[OwnKeys::Role::Up] = 39;
    QCOMPARE(box.keys(), expected);
}

// Escape closes the dialog as Abbruch, and changes no key.
void OwnKeysBoxTest::escapeIsTheDialogs()
{
    OwnKeysBox box(nullptr);
    ScanCodeKeyEdit &edit = *box.Tasten[0];
    // Built here and not by press(), whose event is gone when it returns, because the test has to
    // ask afterwards whether it was accepted.
    QKeyEvent event(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, 9, 0, 0, QStringLiteral("\x1b"));
    QCoreApplication::sendEvent(&edit, &event);
    // Qt hands a key event on to the parent widget only while it is not accepted. A field that
    // accepted Escape would keep it from the dialog around the box.
    QVERIFY(!event.isAccepted());
    QCOMPARE(box.keys(), OwnKeys{});
}

QTEST_MAIN(OwnKeysBoxTest)
#include "tst_ownkeysbox.moc"
