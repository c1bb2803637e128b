// SPDX-License-Identifier: GPL-3.0-or-later

#include "levelfile.h"
#include "levelfixtures.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Run {
    int exitCode = -1;
    QString output; // standard output and error together
};

Run run(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment = {},
        const QString &workingDirectory = {})
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    if (!environment.isEmpty())
        process.setProcessEnvironment(environment);
    if (!workingDirectory.isEmpty())
        process.setWorkingDirectory(workingDirectory);
    process.start(program, arguments);
    Run result;
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return result;
    result.exitCode = process.exitCode();
    result.output = QString::fromUtf8(process.readAll());
    return result;
}

// The value of `key` in a desktop entry's main group, as written.
QString entryValue(const QString &entryFile, const QString &key)
{
    const QStringList lines = QString::fromUtf8(tarso::test::fileBytes(entryFile)).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (line.startsWith(key + QLatin1Char('=')))
            return line.mid(key.size() + 1);
    }
    return {};
}

} // namespace

// Installs the build into a scratch prefix, once, and checks the tree a desktop and a package get.
// The prefix holds a space, as a home folder may, so that the menu entries' quoting is tried too.
class InstallTreeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void installsEachFile_data();
    void installsEachFile();
    void installsTheProgramIconsAtEverySize_data();
    void installsTheProgramIconsAtEverySize();
    void menuEntriesStartTheInstalledPrograms_data();
    void menuEntriesStartTheInstalledPrograms();
    void menuEntriesPassDesktopFileValidate();
    void metainfoPassesAppstreamValidate();
    void manualPagesRenderWithoutWarnings_data();
    void manualPagesRenderWithoutWarnings();
    void manualPageDescribesEveryCommand();
    void manualPagesDescribeEveryOption_data();
    void manualPagesDescribeEveryOption();
    void installedGameCopiesTheStockLevelsOnFirstStart_data();
    void installedGameCopiesTheStockLevelsOnFirstStart();

private:
    QString installed(const QString &path) const { return QDir(prefix).filePath(path); }
    QString program(const char *name) const
    {
        return installed(QStringLiteral(TARSO_INSTALL_BINDIR "/") + QLatin1String(name));
    }
    QStringList menuEntries() const;
    Run manualPage(const QString &page) const;

    QTemporaryDir scratch;
    QString prefix;
};

void InstallTreeTest::initTestCase()
{
    QVERIFY(scratch.isValid());
    prefix = QDir(scratch.path()).filePath(QStringLiteral("scratch prefix"));
    const Run install = run(QStringLiteral(TARSO_CMAKE), {QStringLiteral("--install"), QStringLiteral(TARSO_BUILD_DIR),
                                                          QStringLiteral("--prefix"), prefix});
    QVERIFY2(install.exitCode == 0, qPrintable(install.output));
}

void InstallTreeTest::installsEachFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("executable");

    QTest::newRow("the game") << QStringLiteral(TARSO_INSTALL_BINDIR "/Tarso") << true;
    QTest::newRow("the editor") << QStringLiteral(TARSO_INSTALL_BINDIR "/TarsoEdit") << true;
    QTest::newRow("the level tool") << QStringLiteral(TARSO_INSTALL_BINDIR "/tarso-levels") << true;
    QTest::newRow("the stock levels") << QStringLiteral(TARSO_INSTALL_DATADIR "/tarso/Tarso.dat") << false;
    QTest::newRow("the game's menu entry")
        << QStringLiteral(TARSO_INSTALL_DATADIR "/applications/org.example.Tarso.desktop") << false;
    QTest::newRow("the editor's menu entry")
        << QStringLiteral(TARSO_INSTALL_DATADIR "/applications/org.example.TarsoEdit.desktop") << false;
    QTest::newRow("the game's metainfo") << QStringLiteral(TARSO_INSTALL_DATADIR
                                                           "/metainfo/org.example.Tarso.metainfo.xml")
                                         << false;
    QTest::newRow("the level tool's manual page")
        << QStringLiteral(TARSO_INSTALL_MANDIR "/man1/tarso-levels.1") << false;
    QTest::newRow("the game's manual page") << QStringLiteral(TARSO_INSTALL_MANDIR "/man6/Tarso.6") << false;
    QTest::newRow("the editor's manual page") << QStringLiteral(TARSO_INSTALL_MANDIR "/man6/TarsoEdit.6") << false;
}

void InstallTreeTest::installsEachFile()
{
    QFETCH(QString, path);
    QFETCH(bool, executable);

    const QFileInfo file(installed(path));
    QVERIFY2(file.isFile(), qPrintable(file.filePath()));
    QVERIFY(file.size() > 0);
    QCOMPARE(file.isExecutable(), executable);
}

void InstallTreeTest::installsTheProgramIconsAtEverySize_data()
{
    QTest::addColumn<QString>("drawn");
    QTest::addColumn<QString>("iconName");
    QTest::addColumn<int>("size");

    // Every size tilegen drew, taken from the committed pictures themselves.
    const QRegularExpression iconFile(QStringLiteral("^(tarso|tarsoedit)-(\\d+)\\.png$"));
    const QDir tiles(QStringLiteral(TARSO_TILES_DIR));
    int found = 0;
    for (const QString &name : tiles.entryList({QStringLiteral("tarso*.png")}, QDir::Files, QDir::Name)) {
        const QRegularExpressionMatch match = iconFile.match(name);
        if (!match.hasMatch())
            continue;
        QTest::newRow(qPrintable(name)) << tiles.filePath(name) << match.captured(1) << match.captured(2).toInt();
        ++found;
    }
    QVERIFY(found >= 2);
}

void InstallTreeTest::installsTheProgramIconsAtEverySize()
{
    QFETCH(QString, drawn);
    QFETCH(QString, iconName);
    QFETCH(int, size);

    const QString icon =
        installed(QStringLiteral(TARSO_INSTALL_DATADIR "/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(iconName));
    QCOMPARE(tarso::test::fileBytes(icon), tarso::test::fileBytes(drawn));
    QCOMPARE(QImage(icon).size(), QSize(size, size));
}

void InstallTreeTest::menuEntriesStartTheInstalledPrograms_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("programName");
    QTest::addColumn<QString>("iconName");

    QTest::newRow("game") << QStringLiteral("org.example.Tarso.desktop") << QStringLiteral("Tarso")
                          << QStringLiteral("tarso");
    QTest::newRow("editor") << QStringLiteral("org.example.TarsoEdit.desktop") << QStringLiteral("TarsoEdit")
                            << QStringLiteral("tarsoedit");
}

void InstallTreeTest::menuEntriesStartTheInstalledPrograms()
{
    QFETCH(QString, entry);
    QFETCH(QString, programName);
    QFETCH(QString, iconName);

    const QString entryFile = installed(QStringLiteral(TARSO_INSTALL_DATADIR "/applications/") + entry);
    const QString installedProgram = program(qPrintable(programName));
    // From the menu both programs share the level set in the player's folder.
    QCOMPARE(entryValue(entryFile, QStringLiteral("Exec")),
             QLatin1Char('"') + installedProgram + QStringLiteral("\" --player-folder"));
    QVERIFY(QFileInfo(installedProgram).isExecutable());
    QCOMPARE(entryValue(entryFile, QStringLiteral("Icon")), iconName);
    QVERIFY(QFileInfo::exists(
        installed(QStringLiteral(TARSO_INSTALL_DATADIR "/icons/hicolor/48x48/apps/%1.png").arg(iconName))));
}

QStringList InstallTreeTest::menuEntries() const
{
    QStringList entries;
    QDirIterator found(installed(QStringLiteral(TARSO_INSTALL_DATADIR "/applications")), {QStringLiteral("*.desktop")});
    while (found.hasNext())
        entries << found.next();
    return entries;
}

void InstallTreeTest::menuEntriesPassDesktopFileValidate()
{
    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (validator.isEmpty())
        QSKIP("desktop-file-validate (Debian desktop-file-utils) is not installed");
    const QStringList entries = menuEntries();
    QCOMPARE(entries.size(), 2);
    for (const QString &entry : entries) {
        const Run validation = run(validator, {entry});
        QVERIFY2(validation.exitCode == 0, qPrintable(validation.output));
        QVERIFY2(!validation.output.contains(QStringLiteral("warning:")), qPrintable(validation.output));
    }
}

void InstallTreeTest::metainfoPassesAppstreamValidate()
{
    const QString validator = QStandardPaths::findExecutable(QStringLiteral("appstreamcli"));
    if (validator.isEmpty())
        QSKIP("appstreamcli (Debian appstream) is not installed");
    const Run validation =
        run(validator, {QStringLiteral("validate"), QStringLiteral("--no-net"),
                        installed(QStringLiteral(TARSO_INSTALL_DATADIR "/metainfo/org.example.Tarso.metainfo.xml"))});
    QVERIFY2(validation.exitCode == 0, qPrintable(validation.output));
}

// An installed manual page as man shows it, 100 columns wide, with groff's warnings on.
Run InstallTreeTest::manualPage(const QString &page) const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("MANWIDTH"), QStringLiteral("100"));
    return run(QStandardPaths::findExecutable(QStringLiteral("man")),
               {QStringLiteral("--warnings"), QStringLiteral("-P"), QStringLiteral("cat"), QStringLiteral("-l"),
                installed(QStringLiteral(TARSO_INSTALL_MANDIR "/") + page)},
               environment);
}

void InstallTreeTest::manualPagesRenderWithoutWarnings_data()
{
    QTest::addColumn<QString>("page");

    QTest::newRow("tarso-levels") << QStringLiteral("man1/tarso-levels.1");
    QTest::newRow("Tarso") << QStringLiteral("man6/Tarso.6");
    QTest::newRow("TarsoEdit") << QStringLiteral("man6/TarsoEdit.6");
}

void InstallTreeTest::manualPagesRenderWithoutWarnings()
{
    QFETCH(QString, page);
    if (QStandardPaths::findExecutable(QStringLiteral("man")).isEmpty())
        QSKIP("man (Debian man-db) is not installed");

    const Run shown = manualPage(page);
    QVERIFY2(shown.exitCode == 0, qPrintable(shown.output));
    QVERIFY2(!shown.output.contains(QStringLiteral("warning")), qPrintable(shown.output));
}

// The manual pages are written by hand; a command or option a program gains must not go missing
// from them.
void InstallTreeTest::manualPageDescribesEveryCommand()
{
    if (QStandardPaths::findExecutable(QStringLiteral("man")).isEmpty())
        QSKIP("man (Debian man-db) is not installed");
    const Run page = manualPage(QStringLiteral("man1/tarso-levels.1"));
    QCOMPARE(page.exitCode, 0);

    const Run help = run(program("tarso-levels"), {QStringLiteral("--help")});
    QCOMPARE(help.exitCode, 0);
    const QRegularExpression commandLine(QStringLiteral("^  ([a-z]+) "), QRegularExpression::MultilineOption);
    int commands = 0;
    for (const QRegularExpressionMatch &command : commandLine.globalMatch(help.output)) {
        QVERIFY2(page.output.contains(QStringLiteral("tarso-levels ") + command.captured(1) + QLatin1Char(' ')),
                 qPrintable(command.captured(1)));
        ++commands;
    }
    QVERIFY(commands >= 6);
}

void InstallTreeTest::manualPagesDescribeEveryOption_data()
{
    QTest::addColumn<QString>("programName");
    QTest::addColumn<QString>("page");

    QTest::newRow("Tarso") << QStringLiteral("Tarso") << QStringLiteral("man6/Tarso.6");
    QTest::newRow("TarsoEdit") << QStringLiteral("TarsoEdit") << QStringLiteral("man6/TarsoEdit.6");
}

void InstallTreeTest::manualPagesDescribeEveryOption()
{
    QFETCH(QString, programName);
    QFETCH(QString, page);
    if (QStandardPaths::findExecutable(QStringLiteral("man")).isEmpty())
        QSKIP("man (Debian man-db) is not installed");
    const Run shown = manualPage(page);
    QCOMPARE(shown.exitCode, 0);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const Run help = run(program(qPrintable(programName)), {QStringLiteral("--help")}, environment);
    QCOMPARE(help.exitCode, 0);
    // Qt lists an option as "  -h, --help" or "  --level <n>", its text beside it.
    const QRegularExpression optionLine(QStringLiteral("^  (?:-[a-z?], )?(--[a-z-]+)"),
                                        QRegularExpression::MultilineOption);
    QStringList options;
    for (const QRegularExpressionMatch &option : optionLine.globalMatch(help.output)) {
        QVERIFY2(shown.output.contains(option.captured(1)), qPrintable(option.captured(1)));
        options << option.captured(1);
    }
    QVERIFY2(options.contains(QStringLiteral("--player-folder")), qPrintable(help.output));
}

void InstallTreeTest::installedGameCopiesTheStockLevelsOnFirstStart_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("startFolderHolds");

    QTest::newRow("from a folder without Tarso.dat") << QStringList() << QByteArray();
    QTest::newRow("from the menu, past a Tarso.dat where it starts")
        << QStringList{QStringLiteral("--player-folder")} << tarso::levelBytes(tarso::test::titleAndTwoLevels());
}

// Started from a folder without Tarso.dat, or from the menu, the installed game finds the installed
// stock levels and plays a copy of them in the player's folder; the installed file and the start
// folder stay as they were.
void InstallTreeTest::installedGameCopiesTheStockLevelsOnFirstStart()
{
    QFETCH(QStringList, options);
    QFETCH(QByteArray, startFolderHolds);
    QTemporaryDir home;
    QTemporaryDir startFolder;
    const QString startLevelFile = QDir(startFolder.path()).filePath(QStringLiteral("Tarso.dat"));
    if (!startFolderHolds.isEmpty())
        tarso::test::writeFileBytes(startLevelFile, startFolderHolds);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), QDir(home.path()).filePath(QStringLiteral(".local/share")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    // A level the stock set does not have ends the game right after it read its levels.
    const Run game = run(program("Tarso"), options + QStringList{QStringLiteral("--level"), QStringLiteral("999")},
                         environment, startFolder.path());
    QVERIFY2(game.output.contains(QStringLiteral("Level 999 gibt es in Tarso.dat nicht")), qPrintable(game.output));
    QCOMPARE(game.exitCode, 2);

    const QByteArray stock = tarso::test::fileBytes(QStringLiteral(TARSO_STOCK_LEVEL_FILE));
    QVERIFY(!stock.isEmpty());
    QCOMPARE(tarso::test::fileBytes(QDir(home.path()).filePath(QStringLiteral(".local/share/tarso/Tarso.dat"))), stock);
    QCOMPARE(tarso::test::fileBytes(installed(QStringLiteral(TARSO_INSTALL_DATADIR "/tarso/Tarso.dat"))), stock);
    QCOMPARE(tarso::test::fileBytes(startLevelFile), startFolderHolds);
    QCOMPARE(QDir(startFolder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(),
             startFolderHolds.isEmpty() ? 0 : 1);
}

QTEST_GUILESS_MAIN(InstallTreeTest)
#include "tst_installtree.moc"
