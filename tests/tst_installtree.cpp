// SPDX-License-Identifier: GPL-3.0-or-later

#include "levelfile.h"
#include "levelfixtures.h"

#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// Looks at an installed copy of the programs from outside, by running the programs and the
// desktop's own tools as child processes and by reading the installed files. initTestCase fills
// the prefix that the tests share; Qt Test calls it before the other slots and runs none of them
// if it fails. run() brings back exit code and output, while entryValue, elfSectionNames and
// metainfoValues turn files into plain strings and lists to compare. The tests mostly read the
// tree, but the MIME test also writes a database into it, and the last test builds a second tree
// beside it.
struct Run {
    int exitCode = -1;
    QString output; // standard output and error together
};

// Starts the program directly, without a shell, so an argument with a blank in it arrives as one
// argument and needs no quoting. An environment or working directory left at its default is
// inherited from the test.
Run run(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment = {},
        const QString &workingDirectory = {})
{
    QProcess process;
    // One stream for both channels, so that readAll() below also returns what a tool writes to its
    // standard error; several tests search the output for warnings.
    process.setProcessChannelMode(QProcess::MergedChannels);
    if (!environment.isEmpty())
        process.setProcessEnvironment(environment);
    if (!workingDirectory.isEmpty())
        process.setWorkingDirectory(workingDirectory);
    process.start(program, arguments);
    Run result;
    // A program that cannot be started, runs for more than 120000 ms (two minutes) or crashes
    // gives the untouched result: exit code -1, which no test expects, and no output. The QProcess
    // destructor kills a program that is still running.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return result;
    result.exitCode = process.exitCode();
    result.output = QString::fromUtf8(process.readAll());
    return result;
}

// The value of `key` in a desktop entry's main group, as written.
QString entryValue(const QString &entryFile, const QString &key)
{
    // The whole file is searched and the first hit counts. Desktop entry files begin with their
    // main group, so its value is found before that of a later group with the same key.
    const QStringList lines = QString::fromUtf8(tarso::test::fileBytes(entryFile)).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        // The equals sign belongs to the match, so that "Name" does not find "Name[de]=...". For
        // "Icon=abc" and the key "Icon", mid(5) leaves "abc".
        if (line.startsWith(key + QLatin1Char('=')))
            return line.mid(key.size() + 1);
    }
    // A key that is not there gives the same empty string as a key without a value; the MIME test
    // uses this to show that the editor's entry names no type.
    return {};
}

// The names of the sections of an ELF file of 64 bits with its least significant bytes first
// (x86-64, AArch64); empty for any other file.
QStringList elfSectionNames(const QByteArray &elf)
{
    // Puts a number together from the bytes at an offset, the last byte first, since the least
    // significant one is stored first. The two bytes 34 12 give 0x12 and then 0x12 << 8 | 0x34 =
    // 0x1234. The result does not depend on the byte order of the machine that runs the test. When
    // offset + size lies beyond the end of the file, the number is 0.
    const auto number = [&elf](quint64 offset, int size) -> quint64 {
        if (offset + size > quint64(elf.size()))
            return 0;
        quint64 value = 0;
        for (int byte = size - 1; byte >= 0; --byte)
            value = value << 8 | quint8(elf.at(qsizetype(offset) + byte));
        return value;
    };
    // The magic is written as two literals because a hex escape takes in every hex digit that
    // follows it: in one literal the E of "ELF" would become part of \x7f. The 64 bytes are the
    // length of the file header, so the header fields read below are there.
    if (!elf.startsWith("\x7f"
                        "ELF")
        || elf.size() < 64 || elf.at(4) != 2 || elf.at(5) != 1)
        return {};
    // The ELF header says where the section headers start, how long each one is, how many there
    // are, and which of them describes the section that holds the names.
    const quint64 sections = number(0x28, 8);
    const quint64 sectionSize = number(0x3a, 2);
    const quint64 sectionCount = number(0x3c, 2);
    const quint64 namesSection = number(0x3e, 2);
    // Offset 0x18 of a section header holds the place of that section's content in the file. With
    // headers at 0x1000, 64 bytes each, and the names in section 5, it is read at 0x1000 + 5 * 64
    // + 0x18 = 0x1158.
    const quint64 names = number(sections + namesSection * sectionSize + 0x18, 8);
    QStringList found;
    for (quint64 section = 0; section < sectionCount; ++section) {
        // The first four bytes of a section header are its name's offset within the names section.
        // Section 0 is a placeholder with an empty name, so the list holds an empty string as
        // well.
        const quint64 name = names + number(sections + section * sectionSize, 4);
        // One name beyond the end makes the whole list empty, as for a file that is no ELF, rather
        // than a list with gaps.
        if (name >= quint64(elf.size()))
            return {};
        // Reads up to the zero byte that ends the name; QByteArray keeps one behind its last byte,
        // so a name cut off by the end of the file ends there.
        found << QString::fromLatin1(elf.constData() + name);
    }
    return found;
}

// The elements of a metainfo file as "name" with their text and "name@attribute" with its value,
// in the order they stand; an "error" when the file is no well-formed XML.
QList<std::pair<QString, QString>> metainfoValues(const QString &file)
{
    QList<std::pair<QString, QString>> values;
    QXmlStreamReader xml(tarso::test::fileBytes(file));
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QString name = xml.name().toString();
            // name() is the local name without its prefix, so xml:lang on a comment element
            // becomes "comment@lang".
            for (const QXmlStreamAttribute &attribute : xml.attributes())
                values.append({name + QLatin1Char('@') + attribute.name().toString(), attribute.value().toString()});
            // Added after the attributes, so that the element's own entry is the last one when its
            // text arrives. <release version="2"/> gives "release@version" with "2", then
            // "release" with an empty text.
            values.append({name, QString()});
        } else if (xml.isCharacters() && !xml.isWhitespace() && !values.isEmpty()) {
            // Text goes to the element opened last, and each piece is trimmed before it is joined
            // on. That suits elements that hold either text or other elements, not a mixture.
            values.last().second += xml.text().trimmed();
        }
    }
    // The entries read before the fault stay in the list, so callers ask for "error" first;
    // otherwise a broken file would look like one that merely lacks some elements.
    if (xml.hasError())
        values.append({QStringLiteral("error"), xml.errorString()});
    return values;
}

// Collects the value of each entry with this key in file order, or nothing when there is none.
// Comparing the result with a list of one therefore also shows that the key does not occur a
// second time.
QStringList valuesOf(const QList<std::pair<QString, QString>> &values, const QString &key)
{
    QStringList found;
    for (const auto &[name, value] : values) {
        if (name == key)
            found << value;
    }
    return found;
}

// appstreamcli names each remark on a line of its own, opened by its level's letter (E, W, I, P).
bool holdsAppstreamRemark(const QString &output)
{
    // MultilineOption lets ^ match after each line break; without it only a remark on the very
    // first line would be found. Being static, the expression is built once for all calls.
    static const QRegularExpression remark(QStringLiteral("^[A-Z]: "), QRegularExpression::MultilineOption);
    return output.contains(remark);
}

} // namespace

// Installs the build into a scratch prefix, once, stripped as docs/installing.md says, and checks the tree
// a desktop and a package get. The prefix holds a space, as a home folder may, so that the menu
// entries' quoting is tried too.
class InstallTreeTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test knows this slot by its name and calls it once, before the first _data function, so
    // those can already use the prefix.
    void initTestCase();
    void installsEachFile_data();
    void installsEachFile();
    void installsTheProgramIconsAtEverySize_data();
    void installsTheProgramIconsAtEverySize();
    void menuEntriesStartTheInstalledPrograms_data();
    void menuEntriesStartTheInstalledPrograms();
    void installsStrippedPrograms_data();
    void installsStrippedPrograms();
    void menuEntriesPassDesktopFileValidate();
    void mimeTypeNamesTheSharedLevelSet();
    void metainfoPassesAppstreamValidate_data();
    void metainfoPassesAppstreamValidate();
    void metainfoDescribesItsProgram_data();
    void metainfoDescribesItsProgram();
    void licenceIsTheGplVersion3OrLater();
    void changelogListsThisRelease();
    void installsTheReadme();
    void programsAnswerTheirCommandLine_data();
    void programsAnswerTheirCommandLine();
    void manualPagesRenderWithoutWarnings_data();
    void manualPagesRenderWithoutWarnings();
    void manualPageDescribesEveryCommand();
    void manualPagesDescribeEveryOption_data();
    void manualPagesDescribeEveryOption();
    void installedGameCopiesTheStockLevelsOnFirstStart_data();
    void installedGameCopiesTheStockLevelsOnFirstStart();
    void anotherApplicationIdNamesEveryDesktopFile();

private:
    // Expects a path relative to the prefix: QDir::filePath returns an absolute path unchanged,
    // which would lead out of the scratch tree.
    QString installed(const QString &path) const { return QDir(prefix).filePath(path); }
    // Takes a const char * so that a literal can be passed; callers with a QString use qPrintable,
    // whose buffer lasts until the end of the full expression, and so through the call.
    QString program(const char *name) const
    {
        return installed(QStringLiteral(TARSO_INSTALL_BINDIR "/") + QLatin1String(name));
    }
    QStringList menuEntries() const;
    Run manualPage(const QString &page) const;

    // Deleted with all it holds when the test object goes, including the second build that the
    // last test makes in it.
    QTemporaryDir scratch;
    // Set in initTestCase and not changed after that; a folder inside scratch, not scratch itself.
    QString prefix;
};

void InstallTreeTest::initTestCase()
{
    // QTemporaryDir reports a folder it could not create only through isValid(), so this is asked
    // before any path is made from it.
    QVERIFY(scratch.isValid());
    prefix = QDir(scratch.path()).filePath(QStringLiteral("scratch prefix"));
    // --prefix overrides the prefix the build was configured with, so nothing is written to the
    // real one. It goes over as an argument of its own, blank included.
    const Run install =
        run(QStringLiteral(TARSO_CMAKE), {QStringLiteral("--install"), QStringLiteral(TARSO_BUILD_DIR),
                                          QStringLiteral("--strip"), QStringLiteral("--prefix"), prefix});
    QVERIFY2(install.exitCode == 0, qPrintable(install.output));
}

void InstallTreeTest::installsEachFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("executable");

    QTest::newRow("the game") << QStringLiteral(TARSO_INSTALL_BINDIR "/Tarso") << true;
    QTest::newRow("the editor") << QStringLiteral(TARSO_INSTALL_BINDIR "/TarsoEdit") << true;
    QTest::newRow("the level tool") << QStringLiteral(TARSO_INSTALL_BINDIR "/tarso-levels") << true;
    // Found from the installed game's folder, as the game looks for it.
    QTest::newRow("the sound and controller module")
        << QStringLiteral(TARSO_INSTALL_BINDIR "/" TARSO_MODULE_DIR_FROM_PROGRAM "/tarso-sdl.so") << false;
    QTest::newRow("the stock levels") << QStringLiteral(TARSO_INSTALL_DATADIR "/tarso/Tarso.dat") << false;
    QTest::newRow("the Meister levels") << QStringLiteral(TARSO_INSTALL_DATADIR "/tarso/sets/Meister/Tarso.dat") << false;
    QTest::newRow("the game's menu entry")
        << QStringLiteral(TARSO_INSTALL_DATADIR "/applications/" TARSO_APP_ID ".desktop") << false;
    QTest::newRow("the editor's menu entry")
        << QStringLiteral(TARSO_INSTALL_DATADIR "/applications/" TARSO_EDITOR_APP_ID ".desktop") << false;
    QTest::newRow("the level set's MIME type")
        << QStringLiteral(TARSO_INSTALL_DATADIR "/mime/packages/" TARSO_APP_ID ".xml") << false;
    QTest::newRow("the game's metainfo") << QStringLiteral(TARSO_INSTALL_DATADIR
                                                           "/metainfo/" TARSO_APP_ID ".metainfo.xml")
                                         << false;
    QTest::newRow("the editor's metainfo")
        << QStringLiteral(TARSO_INSTALL_DATADIR "/metainfo/" TARSO_EDITOR_APP_ID ".metainfo.xml") << false;
    QTest::newRow("the README") << QStringLiteral(TARSO_INSTALL_DATADIR "/doc/tarso/README.md") << false;
    QTest::newRow("the README's pages") << QStringLiteral(TARSO_INSTALL_DATADIR "/doc/tarso/docs/developer-guide.md") << false;
    QTest::newRow("the README's pictures") << QStringLiteral(TARSO_INSTALL_DATADIR "/doc/tarso/docs/tarso.png") << false;
    QTest::newRow("the licence") << QStringLiteral(TARSO_INSTALL_DATADIR "/doc/tarso/copyright") << false;
    QTest::newRow("the changelog") << QStringLiteral(TARSO_INSTALL_DATADIR "/doc/tarso/changelog.Debian.gz") << false;
    QTest::newRow("the level tool's manual page")
        << QStringLiteral(TARSO_INSTALL_MANDIR "/man1/tarso-levels.1.gz") << false;
    QTest::newRow("the game's manual page") << QStringLiteral(TARSO_INSTALL_MANDIR "/man6/Tarso.6.gz") << false;
    QTest::newRow("the editor's manual page") << QStringLiteral(TARSO_INSTALL_MANDIR "/man6/TarsoEdit.6.gz") << false;
}

void InstallTreeTest::installsEachFile()
{
    QFETCH(QString, path);
    QFETCH(bool, executable);

    const QFileInfo file(installed(path));
    QVERIFY2(file.isFile(), qPrintable(file.filePath()));
    // isFile() holds for an empty file too, so the size is asked as well.
    QVERIFY(file.size() > 0);
    // Compared in both directions: a program without its execute bit fails, and so does a data
    // file, or the module, that has one.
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
    // The name filter is wider than the expression, which then keeps only names with a size.
    // "tarsoedit-48.png" gives "tarsoedit" and 48, and so the editor's id and a row of size 48.
    for (const QString &name : tiles.entryList({QStringLiteral("tarso*.png")}, QDir::Files, QDir::Name)) {
        const QRegularExpressionMatch match = iconFile.match(name);
        if (!match.hasMatch())
            continue;
        // Installed under the application id of the program each is drawn for.
        const QString iconName = match.captured(1) == QLatin1String("tarso") ? QStringLiteral(TARSO_APP_ID)
                                                                             : QStringLiteral(TARSO_EDITOR_APP_ID);
        QTest::newRow(qPrintable(name)) << tiles.filePath(name) << iconName << match.captured(2).toInt();
        ++found;
    }
    // With a wrong folder the listing would be empty, no row would be added and no icon compared.
    // Two is the least that can give each program one.
    QVERIFY(found >= 2);
}

void InstallTreeTest::installsTheProgramIconsAtEverySize()
{
    QFETCH(QString, drawn);
    QFETCH(QString, iconName);
    QFETCH(int, size);

    // The first arg() replaces both %1 at once and the second fills %2, so size 48 gives the
    // folder 48x48.
    const QString icon =
        installed(QStringLiteral(TARSO_INSTALL_DATADIR "/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(iconName));
    QCOMPARE(tarso::test::fileBytes(icon), tarso::test::fileBytes(drawn));
    // The bytes alone would match even if a picture's name gave the wrong size; decoding it ties
    // the size in the name, and so the folder, to the real pixels.
    QCOMPARE(QImage(icon).size(), QSize(size, size));
}

void InstallTreeTest::menuEntriesStartTheInstalledPrograms_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("programName");
    QTest::addColumn<QString>("iconName");
    QTest::addColumn<QString>("arguments");

    // The game takes the file a file manager opens with it.
    QTest::newRow("game") << QStringLiteral(TARSO_APP_ID ".desktop") << QStringLiteral("Tarso")
                          << QStringLiteral(TARSO_APP_ID) << QStringLiteral(" --player-folder %f");
    // The blank before the option is part of the value, because the test appends it directly to
    // the closing quote of the program's path.
    QTest::newRow("editor") << QStringLiteral(TARSO_EDITOR_APP_ID ".desktop") << QStringLiteral("TarsoEdit")
                            << QStringLiteral(TARSO_EDITOR_APP_ID) << QStringLiteral(" --player-folder");
}

void InstallTreeTest::menuEntriesStartTheInstalledPrograms()
{
    QFETCH(QString, entry);
    QFETCH(QString, programName);
    QFETCH(QString, iconName);
    QFETCH(QString, arguments);

    const QString entryFile = installed(QStringLiteral(TARSO_INSTALL_DATADIR "/applications/") + entry);
    // The full path in the prefix. The Exec line must give exactly this path in double quotes,
    // followed by the row's arguments; without the quotes a desktop would split it at the blank in
    // "scratch prefix".
    const QString installedProgram = program(qPrintable(programName));
    // From the menu both programs share the level set in the player's folder.
    QCOMPARE(entryValue(entryFile, QStringLiteral("Exec")),
             QLatin1Char('"') + installedProgram + QLatin1Char('"') + arguments);
    QVERIFY(QFileInfo(installedProgram).isExecutable());
    QCOMPARE(entryValue(entryFile, QStringLiteral("Icon")), iconName);
    // The Icon value is a bare name that a desktop looks up in its icon theme, so a file of that
    // name has to lie in hicolor for the menu to show a picture.
    QVERIFY(QFileInfo::exists(
        installed(QStringLiteral(TARSO_INSTALL_DATADIR "/icons/hicolor/48x48/apps/%1.png").arg(iconName))));
}

QStringList InstallTreeTest::menuEntries() const
{
    QStringList entries;
    // Without the flag for subfolders only the applications folder itself is listed. The paths
    // come in no particular order, so callers must not rely on one.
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
    // Exactly the game's and the editor's. The count also keeps the loop below from passing over
    // an empty list.
    QCOMPARE(entries.size(), 2);
    for (const QString &entry : entries) {
        const Run validation = run(validator, {entry});
        // The exit code is not enough, so the text is searched for warnings and hints as well.
        QVERIFY2(validation.exitCode == 0, qPrintable(validation.output));
        // A hint too: more than one main category would show the program twice in the menu.
        QVERIFY2(!validation.output.contains(QStringLiteral("warning:")), qPrintable(validation.output));
        QVERIFY2(!validation.output.contains(QStringLiteral("hint:")), qPrintable(validation.output));
    }
}

// update-mime-database builds the database from the installed type as a desktop does after an
// install: it fails on no XML it cannot read and passes over what it does not know, so the type
// it wrote must hold the pattern and both comments. The game's menu entry is what opens the type.
void InstallTreeTest::mimeTypeNamesTheSharedLevelSet()
{
    const QString updater = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
    if (updater.isEmpty())
        QSKIP("update-mime-database (Debian shared-mime-info) is not installed");
    const QString share = installed(QStringLiteral(TARSO_INSTALL_DATADIR));
    // The tree on the search path, so that the updater has nothing to say about a good type.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), share);
    environment.insert(QStringLiteral("XDG_DATA_DIRS"), share);
    const QString database = QDir(share).filePath(QStringLiteral("mime"));
    // Writes into the installed tree itself: the files read below lie beside the installed
    // packages folder and stay there for the tests that follow.
    const Run update = run(updater, {database}, environment);
    QVERIFY2(update.exitCode == 0, qPrintable(update.output));
    // Standard error is part of this output, so a complaint that comes with exit code 0 fails
    // here.
    QVERIFY2(update.output.isEmpty(), qPrintable(update.output));

    const QString type = QStringLiteral("application/x-tarso-levels");
    // The slash in the type is a folder in the database, so the file is
    // application/x-tarso-levels.xml below it. The metainfo reader serves here because it knows
    // nothing of particular elements.
    const auto values = metainfoValues(QDir(database).filePath(type + QStringLiteral(".xml")));
    QCOMPARE(valuesOf(values, QStringLiteral("error")), QStringList());
    QCOMPARE(valuesOf(values, QStringLiteral("mime-type@type")), QStringList{type});
    QCOMPARE(valuesOf(values, QStringLiteral("glob@pattern")), QStringList{QStringLiteral("*.tarso")});
    QCOMPARE(valuesOf(values, QStringLiteral("comment")),
             (QStringList{QStringLiteral("Tarso level set"), QStringLiteral("Tarso-Levelsatz")}));
    // One language for two comments: the English text carries no xml:lang and is the default, the
    // German one is marked.
    QCOMPARE(valuesOf(values, QStringLiteral("comment@lang")), QStringList{QStringLiteral("de")});
    const QString globs = QString::fromUtf8(tarso::test::fileBytes(QDir(database).filePath(QStringLiteral("globs2"))));
    // A line of globs2 is weight, type and pattern with colons between them. The match starts at
    // the first colon, which leaves the weight open, and takes in the line break, so that a longer
    // pattern does not count.
    QVERIFY2(globs.contains(QStringLiteral(":%1:*.tarso\n").arg(type)), qPrintable(globs));

    const QString gameEntry =
        installed(QStringLiteral(TARSO_INSTALL_DATADIR "/applications/" TARSO_APP_ID ".desktop"));
    // The value is a list, in which each item ends with a semicolon, the last one too.
    QCOMPARE(entryValue(gameEntry, QStringLiteral("MimeType")), type + QLatin1Char(';'));
    const QString editorEntry =
        installed(QStringLiteral(TARSO_INSTALL_DATADIR "/applications/" TARSO_EDITOR_APP_ID ".desktop"));
    QCOMPARE(entryValue(editorEntry, QStringLiteral("MimeType")), QString());
}

void InstallTreeTest::installsStrippedPrograms_data()
{
    QTest::addColumn<QString>("programName");

    QTest::newRow("the game") << QStringLiteral("Tarso");
    QTest::newRow("the editor") << QStringLiteral("TarsoEdit");
    QTest::newRow("the level tool") << QStringLiteral("tarso-levels");
}

// `cmake --install --strip` leaves neither the symbol table nor debugging information.
void InstallTreeTest::installsStrippedPrograms()
{
    QFETCH(QString, programName);

    const QStringList sections = elfSectionNames(tarso::test::fileBytes(program(qPrintable(programName))));
    // Must come before the checks for what is gone: elfSectionNames gives an empty list for a file
    // it cannot read, and an empty list has no .symtab either.
    QVERIFY2(sections.contains(QStringLiteral(".text")), qPrintable(sections.join(QLatin1Char(' '))));
    QVERIFY2(!sections.contains(QStringLiteral(".symtab")), qPrintable(sections.join(QLatin1Char(' '))));
    // Debugging information is spread over several sections, such as .debug_info and .debug_line,
    // hence the comparison by prefix.
    for (const QString &section : sections)
        QVERIFY2(!section.startsWith(QStringLiteral(".debug")), qPrintable(section));
}

void InstallTreeTest::metainfoPassesAppstreamValidate_data()
{
    QTest::addColumn<QString>("metainfo");

    QTest::newRow("game") << QStringLiteral(TARSO_APP_ID ".metainfo.xml");
    QTest::newRow("editor") << QStringLiteral(TARSO_EDITOR_APP_ID ".metainfo.xml");
}

// Pedantic, and not a remark of any level: a software centre shows what the validator doubts.
void InstallTreeTest::metainfoPassesAppstreamValidate()
{
    QFETCH(QString, metainfo);
    const QString validator = QStandardPaths::findExecutable(QStringLiteral("appstreamcli"));
    if (validator.isEmpty())
        QSKIP("appstreamcli (Debian appstream) is not installed");
    // --no-net keeps the validator from fetching the addresses in the file, so the result does not
    // depend on the network or on a server.
    const Run validation =
        run(validator, {QStringLiteral("validate"), QStringLiteral("--pedantic"), QStringLiteral("--no-net"),
                        installed(QStringLiteral(TARSO_INSTALL_DATADIR "/metainfo/") + metainfo)});
    QVERIFY2(validation.exitCode == 0, qPrintable(validation.output));
    QVERIFY2(!holdsAppstreamRemark(validation.output), qPrintable(validation.output));
}

void InstallTreeTest::metainfoDescribesItsProgram_data()
{
    QTest::addColumn<QString>("metainfo");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("programName");
    // Compared as a whole list in file order: the metainfo must name the controls in the order
    // given here, the keyboard first for the game and the pointer first for the editor.
    QTest::addColumn<QStringList>("controls");
    QTest::addColumn<QStringList>("mediaTypes");

    QTest::newRow("game") << QStringLiteral(TARSO_APP_ID ".metainfo.xml")
                          << QStringLiteral(TARSO_APP_ID ".desktop") << QStringLiteral("Tarso")
                          << QStringList{QStringLiteral("keyboard"), QStringLiteral("gamepad")}
                          << QStringList{QStringLiteral("application/x-tarso-levels")};
    QTest::newRow("editor") << QStringLiteral(TARSO_EDITOR_APP_ID ".metainfo.xml")
                            << QStringLiteral(TARSO_EDITOR_APP_ID ".desktop") << QStringLiteral("TarsoEdit")
                            << QStringList{QStringLiteral("pointing"), QStringLiteral("keyboard")} << QStringList();
}

// What a software centre needs beyond a valid file: the licence, the developer, the menu entry it
// starts, the program and the files it opens, how it is worked, its age rating and this release.
void InstallTreeTest::metainfoDescribesItsProgram()
{
    QFETCH(QString, metainfo);
    QFETCH(QString, entry);
    QFETCH(QString, programName);
    QFETCH(QStringList, controls);
    QFETCH(QStringList, mediaTypes);

    const auto values = metainfoValues(installed(QStringLiteral(TARSO_INSTALL_DATADIR "/metainfo/") + metainfo));
    QCOMPARE(valuesOf(values, QStringLiteral("error")), QStringList());
    // The id is the menu entry's file name without its last eight characters, ".desktop".
    QCOMPARE(valuesOf(values, QStringLiteral("id")), QStringList{entry.chopped(int(qstrlen(".desktop")))});
    QCOMPARE(valuesOf(values, QStringLiteral("project_license")), QStringList{QStringLiteral("GPL-3.0-or-later")});
    QCOMPARE(valuesOf(values, QStringLiteral("metadata_license")), QStringList{QStringLiteral("CC0-1.0")});
    QCOMPARE(valuesOf(values, QStringLiteral("developer_name")), QStringList{QStringLiteral("Tarso-Team")});
    QCOMPARE(valuesOf(values, QStringLiteral("launchable")), QStringList{entry});
    QVERIFY(QFileInfo::exists(installed(QStringLiteral(TARSO_INSTALL_DATADIR "/applications/") + entry)));
    // Only asks that the program is among the binaries, so a metainfo file may name others beside
    // it.
    QVERIFY(valuesOf(values, QStringLiteral("binary")).contains(programName));
    QCOMPARE(valuesOf(values, QStringLiteral("control")), controls);
    QCOMPARE(valuesOf(values, QStringLiteral("mediatype")), mediaTypes);
    QCOMPARE(valuesOf(values, QStringLiteral("content_rating@type")), QStringList{QStringLiteral("oars-1.1")});
    // Written in German, translated with Qt's tools: a software centre counts the languages so.
    QCOMPARE(valuesOf(values, QStringLiteral("translation@type")), QStringList{QStringLiteral("qt")});
    QCOMPARE(valuesOf(values, QStringLiteral("translation@source_locale")), QStringList{QStringLiteral("de")});
    const QStringList releases = valuesOf(values, QStringLiteral("release@version"));
    QVERIFY(!releases.isEmpty());
    // The newest release has to stand first. Its version and its date are each compared with the
    // build's own, so a release made without a new entry at the top fails here.
    QCOMPARE(releases.first(), QStringLiteral(TARSO_VERSION));
    QCOMPARE(valuesOf(values, QStringLiteral("release@date")).first(), QStringLiteral(TARSO_RELEASE_DATE));
    // The home page and the screenshots, the README's pictures, only from a web address; none is
    // better than one that leads nowhere.
    const QString webAddress = QStringLiteral(TARSO_WEB_ADDRESS);
    QCOMPARE(valuesOf(values, QStringLiteral("url")), webAddress.isEmpty() ? QStringList() : QStringList{webAddress});
    const QStringList screenshots = valuesOf(values, QStringLiteral("image"));
    // One picture in English and one in German.
    QCOMPARE(screenshots.size(), webAddress.isEmpty() ? 0 : 2);
    QCOMPARE(valuesOf(values, QStringLiteral("image@lang")),
             webAddress.isEmpty() ? QStringList() : QStringList{QStringLiteral("de")});
    for (const QString &screenshot : screenshots) {
        // Cutting the web address off leaves a path that starts with a slash, such as
        // /desktop/screenshots/ and the picture's name. Put behind the source folder, it must lead
        // to a file in the tree, so the address is checked without a request.
        QVERIFY2(screenshot.startsWith(webAddress + QStringLiteral("/desktop/screenshots/")), qPrintable(screenshot));
        QVERIFY2(QFileInfo::exists(QStringLiteral(TARSO_SOURCE_DIR) + screenshot.mid(webAddress.size())),
                 qPrintable(screenshot));
    }
}

// The licence text in the tree, and the package's copyright in Debian's machine-readable form:
// the whole project under GPL-3+, each licence it names given in full or pointed to.
void InstallTreeTest::licenceIsTheGplVersion3OrLater()
{
    const QString licence = QString::fromUtf8(tarso::test::fileBytes(QStringLiteral(TARSO_SOURCE_DIR "/LICENSE")));
    // The beginning, the version line and the closing line together: a licence text that was cut
    // short lacks the last of them.
    QVERIFY(licence.trimmed().startsWith(QStringLiteral("GNU GENERAL PUBLIC LICENSE")));
    QVERIFY(licence.contains(QStringLiteral("Version 3, 29 June 2007")));
    QVERIFY(licence.contains(QStringLiteral("END OF TERMS AND CONDITIONS")));

    const QString copyright = QString::fromUtf8(
        tarso::test::fileBytes(installed(QStringLiteral(TARSO_INSTALL_DATADIR "/doc/tarso/copyright"))));
    // A blank line separates the paragraphs of this format. The first describes the file itself,
    // and the second must be the one for all files.
    const QStringList paragraphs = copyright.split(QStringLiteral("\n\n"), Qt::SkipEmptyParts);
    QVERIFY(paragraphs.size() >= 3);
    QVERIFY2(paragraphs.first().startsWith(
                 QStringLiteral("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n")),
             qPrintable(paragraphs.first()));
    QVERIFY2(paragraphs.at(1).startsWith(QStringLiteral("Files: *\n")), qPrintable(paragraphs.at(1)));
    QVERIFY2(paragraphs.at(1).contains(QStringLiteral("\nLicense: GPL-3+")), qPrintable(paragraphs.at(1)));
    // Matches a License line that holds a single name. In a paragraph that starts with "Files:"
    // the name is one in use and goes to named; in one that starts with "License:" it is explained
    // there and goes to given.
    const QRegularExpression field(QStringLiteral("^License: (\\S+)$"), QRegularExpression::MultilineOption);
    QStringList named;
    QStringList given;
    for (const QString &paragraph : paragraphs) {
        const QRegularExpressionMatch license = field.match(paragraph);
        if (!license.hasMatch())
            continue;
        (paragraph.startsWith(QStringLiteral("Files:")) ? named : given) << license.captured(1);
        if (paragraph.startsWith(QStringLiteral("License:")))
            QVERIFY2(paragraph.contains(QStringLiteral("/usr/share/common-licenses/")), qPrintable(paragraph));
    }
    // Each name in use needs its own License paragraph. For "GPL-3+" under "Files: *" there has to
    // be a paragraph that begins with "License: GPL-3+".
    for (const QString &license : named)
        QVERIFY2(given.contains(license), qPrintable(license));
}

// The release list, made into a Debian changelog: this version on top, signed and dated as
// dpkg reads it, compressed without a time stamp so that two builds give the same package.
void InstallTreeTest::changelogListsThisRelease()
{
    const QString changelog = installed(QStringLiteral(TARSO_INSTALL_DATADIR "/doc/tarso/changelog.Debian.gz"));
    const QByteArray compressed = tarso::test::fileBytes(changelog);
    // The two bytes every gzip file starts with.
    QVERIFY(compressed.startsWith("\x1f\x8b"));
    // Bytes 4 to 7 of a gzip header hold the time of the packed file; four zero bytes mean that
    // none was recorded.
    QCOMPARE(compressed.mid(4, 4), QByteArray(4, '\0'));
    const QString gzip = QStandardPaths::findExecutable(QStringLiteral("gzip"));
    QVERIFY(!gzip.isEmpty());
    // --stdout matters: without it gzip would replace the installed file with the unpacked one,
    // and later tests would not find it.
    const Run text = run(gzip, {QStringLiteral("--decompress"), QStringLiteral("--stdout"), changelog});
    QCOMPARE(text.exitCode, 0);
    // The package's revision of this version on top.
    const QRegularExpression top(QStringLiteral("^tarso \\(%1-[0-9]+\\) unstable; urgency=medium\n\n  \\* ")
                                     .arg(QRegularExpression::escape(QStringLiteral(TARSO_VERSION))));
    QVERIFY2(top.match(text.output).hasMatch(), qPrintable(text.output));
    // The trailer line of an entry: blank, two dashes, name and address, then two blanks before
    // the date. dpkg is strict about these blanks. The time is fixed at midnight UTC, so it does
    // not vary from build to build.
    const QRegularExpression trailer(QStringLiteral("^ -- [^<]+ <[^>]+@[^>]+>  (Mon|Tue|Wed|Thu|Fri|Sat|Sun), "
                                                    "\\d\\d [A-Z][a-z][a-z] \\d{4} 00:00:00 \\+0000$"),
                                     QRegularExpression::MultilineOption);
    QVERIFY2(trailer.match(text.output).hasMatch(), qPrintable(text.output));
    const QDate released = QDate::fromString(QStringLiteral(TARSO_RELEASE_DATE), Qt::ISODate);
    // The C locale gives English names of days and months on any machine. The weekday is worked
    // out from the date, so one that does not belong to it in the changelog is noticed.
    QVERIFY(text.output.contains(QLocale::c().toString(released, QStringLiteral("ddd, dd MMM yyyy"))));
}

void InstallTreeTest::installsTheReadme()
{
    QCOMPARE(tarso::test::fileBytes(installed(QStringLiteral(TARSO_INSTALL_DATADIR "/doc/tarso/README.md"))),
             tarso::test::fileBytes(QStringLiteral(TARSO_SOURCE_DIR "/README.md")));
}

void InstallTreeTest::programsAnswerTheirCommandLine_data()
{
    QTest::addColumn<QString>("programName");
    QTest::addColumn<QStringList>("arguments");
    // In the rows below 0 goes with an answer, 1 with a fault in the options and 2 with a file or
    // folder the editor does not take.
    QTest::addColumn<int>("exitCode");
    // Only the beginning is compared, since the rest of a help text or a system's reason may vary.
    QTest::addColumn<QString>("answerStart");

    const QString gameVersion = QStringLiteral("Tarso " TARSO_VERSION "\n");
    const QString editorVersion = QStringLiteral("TarsoEdit " TARSO_VERSION "\n");
    QTest::newRow("game --version") << QStringLiteral("Tarso") << QStringList{QStringLiteral("--version")} << 0
                                    << gameVersion;
    QTest::newRow("game -v") << QStringLiteral("Tarso") << QStringList{QStringLiteral("-v")} << 0 << gameVersion;
    QTest::newRow("editor --version") << QStringLiteral("TarsoEdit") << QStringList{QStringLiteral("--version")} << 0
                                      << editorVersion;
    QTest::newRow("game --help") << QStringLiteral("Tarso") << QStringList{QStringLiteral("--help")} << 0
                                 << QStringLiteral("Aufruf: Tarso [Optionen]\n");
    QTest::newRow("editor -h") << QStringLiteral("TarsoEdit") << QStringList{QStringLiteral("-h")} << 0
                               << QStringLiteral("Aufruf: TarsoEdit [Optionen]\n");
    // Qt's own options stay Qt's: -reverse is no row of one-letter options holding a -v.
    QTest::newRow("game -reverse --help")
        << QStringLiteral("Tarso") << QStringList{QStringLiteral("-reverse"), QStringLiteral("--help")} << 0
        << QStringLiteral("Aufruf: Tarso [Optionen]\n");
    QTest::newRow("unknown option") << QStringLiteral("Tarso") << QStringList{QStringLiteral("--lvel")} << 1
                                    << QStringLiteral("Tarso: Die Option „--lvel“ gibt es nicht.");
    QTest::newRow("value missing") << QStringLiteral("Tarso") << QStringList{QStringLiteral("--level")} << 1
                                   << QStringLiteral("Tarso: Die Option „--level“ braucht einen Wert <n>.");
    QTest::newRow("value not taken") << QStringLiteral("TarsoEdit") << QStringList{QStringLiteral("--player-folder=x")}
                                     << 1
                                     << QStringLiteral("TarsoEdit: Die Option „--player-folder“ nimmt keinen Wert.");
    // The editor edits a folder's Tarso.dat: a name that leads to none starts no window.
    const QString readme = installed(QStringLiteral(TARSO_INSTALL_DATADIR "/doc/tarso/README.md"));
    // The README is really there, in the installed tree, so the editor refuses it for what it is
    // and not because nothing was found.
    QTest::newRow("editor on a file that is no Tarso.dat")
        << QStringLiteral("TarsoEdit") << QStringList{readme} << 2
        << QStringLiteral("TarsoEdit: %1 ist keine Tarso.dat: Der Editor bearbeitet die Tarso.dat eines Ordners.")
               .arg(readme);
    // -platform is an option of Qt's own that takes a value. The answer must name the folder Oase,
    // which shows that "offscreen" was not taken for the folder.
    QTest::newRow("editor on a folder that is not there")
        << QStringLiteral("TarsoEdit")
        << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen"), prefix + QStringLiteral("/Oase")} << 2
        << QStringLiteral("TarsoEdit: Kann %1/Oase nicht öffnen: ").arg(prefix);
    // The same folder twice still counts as two.
    QTest::newRow("editor on two folders") << QStringLiteral("TarsoEdit") << QStringList{prefix, prefix} << 2
                                           << QStringLiteral("TarsoEdit: Der Editor bearbeitet einen Ordner");
    QTest::newRow("game --language en --help")
        << QStringLiteral("Tarso") << QStringList{QStringLiteral("--language"), QStringLiteral("en"), QStringLiteral("--help")}
        << 0 << QStringLiteral("Usage: Tarso [options]\n");
    // Here the language comes after the option it applies to, and in the form with an equals sign;
    // the row before has it in front, as two arguments. Both must give English.
    QTest::newRow("editor -h --language=en")
        << QStringLiteral("TarsoEdit") << QStringList{QStringLiteral("-h"), QStringLiteral("--language=en")} << 0
        << QStringLiteral("Usage: TarsoEdit [options]\n");
    QTest::newRow("unknown option in English")
        << QStringLiteral("Tarso") << QStringList{QStringLiteral("--language=en"), QStringLiteral("--lvel")} << 1
        << QStringLiteral("Tarso: There is no option \"--lvel\".");
    // A language that is refused cannot be used for the answer, which comes in German.
    QTest::newRow("unknown language")
        << QStringLiteral("Tarso") << QStringList{QStringLiteral("--language=fr")} << 1
        << QStringLiteral("Tarso: Die Option „--language“ kennt nur de und en.");
}

// --help and --version answer in the program's language alone and without a display; a fault in
// the options is named in that language too, never in Qt's English under German.
void InstallTreeTest::programsAnswerTheirCommandLine()
{
    QFETCH(QString, programName);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, answerStart);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Taken away so that the rows with exit code 0 show that the programs answer without any
    // display, even when the test itself runs on a desktop.
    for (const char *display : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(display));
    // A fault is found once the application has taken Qt's options, which needs a platform.
    if (exitCode != 0) {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Qt prints a warning when this variable is not set. In the merged output that line would
        // stand before the answer, and the comparison of its start would fail. QTemporaryDir makes
        // its folder accessible to its owner alone, as Qt expects of a runtime folder.
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), scratch.path());
    }
    const Run answer = run(program(qPrintable(programName)), arguments, environment);
    // Looked at before the exit code, so that a failure shows what the program printed and not
    // just two numbers.
    QVERIFY2(answer.output.startsWith(answerStart), qPrintable(answer.output));
    QCOMPARE(answer.exitCode, exitCode);
    // Knows the two spellings that the rows use. A row that asks for English in another way has to
    // be added here, or its answer is searched for English words.
    const bool inEnglish = arguments.contains(QStringLiteral("en")) || arguments.contains(QStringLiteral("--language=en"));
    const QStringList otherLanguage =
        inEnglish ? QStringList{QStringLiteral("Aufruf"), QStringLiteral("Optionen"), QStringLiteral("Zeigt"),
                                QStringLiteral("gibt es nicht")}
                  : QStringList{QStringLiteral("Usage"), QStringLiteral("Options:"), QStringLiteral("Displays"),
                                QStringLiteral("Unknown"), QStringLiteral("Missing"), QStringLiteral("Unexpected"),
                                QStringLiteral("help-all")};
    for (const QString &word : otherLanguage)
        QVERIFY2(!answer.output.contains(word), qPrintable(answer.output));
}

// An installed manual page as man shows it, 100 columns wide, with groff's warnings on.
Run InstallTreeTest::manualPage(const QString &page) const
{
    // A fixed width keeps the line breaks, and with them groff's warnings about lines it cannot
    // fill, the same whatever terminal the test runs in.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("MANWIDTH"), QStringLiteral("100"));
    // -P cat replaces the pager, which could wait for a key, and -l takes the file at this path
    // instead of searching for a page by name. findExecutable gives an empty name where man is not
    // installed, so callers must check for it and skip first.
    return run(QStandardPaths::findExecutable(QStringLiteral("man")),
               {QStringLiteral("--warnings"), QStringLiteral("-P"), QStringLiteral("cat"), QStringLiteral("-l"),
                installed(QStringLiteral(TARSO_INSTALL_MANDIR "/") + page)},
               environment);
}

void InstallTreeTest::manualPagesRenderWithoutWarnings_data()
{
    QTest::addColumn<QString>("page");

    QTest::newRow("tarso-levels") << QStringLiteral("man1/tarso-levels.1.gz");
    QTest::newRow("Tarso") << QStringLiteral("man6/Tarso.6.gz");
    QTest::newRow("TarsoEdit") << QStringLiteral("man6/TarsoEdit.6.gz");
}

void InstallTreeTest::manualPagesRenderWithoutWarnings()
{
    QFETCH(QString, page);
    if (QStandardPaths::findExecutable(QStringLiteral("man")).isEmpty())
        QSKIP("man (Debian man-db) is not installed");

    const Run shown = manualPage(page);
    QVERIFY2(shown.exitCode == 0, qPrintable(shown.output));
    // groff's warnings come over standard error, which run() merges in. The word must therefore
    // not occur in the text of a page either.
    QVERIFY2(!shown.output.contains(QStringLiteral("warning")), qPrintable(shown.output));
}

// The manual pages are written by hand; a command or option a program gains must not go missing
// from them.
void InstallTreeTest::manualPageDescribesEveryCommand()
{
    if (QStandardPaths::findExecutable(QStringLiteral("man")).isEmpty())
        QSKIP("man (Debian man-db) is not installed");
    const Run page = manualPage(QStringLiteral("man1/tarso-levels.1.gz"));
    QCOMPARE(page.exitCode, 0);

    const Run help = run(program("tarso-levels"), {QStringLiteral("--help")});
    QCOMPARE(help.exitCode, 0);
    // A command in the help is a line with two blanks, a word in small letters and another blank.
    // The captured word is then looked for on the page behind the tool's name.
    const QRegularExpression commandLine(QStringLiteral("^  ([a-z]+) "), QRegularExpression::MultilineOption);
    int commands = 0;
    for (const QRegularExpressionMatch &command : commandLine.globalMatch(help.output)) {
        // The blank at the end makes the command a whole word, so a longer one that begins with
        // the same letters does not count for it.
        QVERIFY2(page.output.contains(QStringLiteral("tarso-levels ") + command.captured(1) + QLatin1Char(' ')),
                 qPrintable(command.captured(1)));
        ++commands;
    }
    // Should the layout of the help change, the expression would match nothing and the loop would
    // check nothing; the count makes that a failure.
    QVERIFY(commands >= 6);
}

void InstallTreeTest::manualPagesDescribeEveryOption_data()
{
    QTest::addColumn<QString>("programName");
    QTest::addColumn<QString>("page");

    QTest::newRow("Tarso") << QStringLiteral("Tarso") << QStringLiteral("man6/Tarso.6.gz");
    QTest::newRow("TarsoEdit") << QStringLiteral("TarsoEdit") << QStringLiteral("man6/TarsoEdit.6.gz");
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
    // Filled with the long names only: "  -h, --help" gives "--help" and "  --level <n>" gives
    // "--level", as the short form is matched but not captured.
    QStringList options;
    for (const QRegularExpressionMatch &option : optionLine.globalMatch(help.output)) {
        QVERIFY2(shown.output.contains(option.captured(1)), qPrintable(option.captured(1)));
        options << option.captured(1);
    }
    // Both programs have this option, so finding it shows that the expression still fits the
    // layout of the help and that the loop did compare something.
    QVERIFY2(options.contains(QStringLiteral("--player-folder")), qPrintable(help.output));
}

void InstallTreeTest::installedGameCopiesTheStockLevelsOnFirstStart_data()
{
    QTest::addColumn<QStringList>("options");
    // The content of a Tarso.dat in the folder the game starts from; empty for a folder without
    // one.
    QTest::addColumn<QByteArray>("startFolderHolds");

    QTest::newRow("from a folder without Tarso.dat") << QStringList() << QByteArray();
    // A small set that differs from the stock levels, so the comparisons tell which file the game
    // took.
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
    // The player's folder is found through these variables. Both lead into the temporary home, so
    // the game neither sees nor changes the level set of whoever runs the test.
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), QDir(home.path()).filePath(QStringLiteral(".local/share")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    // A level the stock set does not have ends the game right after it read its levels.
    const Run game = run(program("Tarso"), options + QStringList{QStringLiteral("--level"), QStringLiteral("999")},
                         environment, startFolder.path());
    // The message names a level number and Tarso.dat, so the game had found and read a set by
    // then. Exit code 2 goes with it.
    QVERIFY2(game.output.contains(QStringLiteral("Level 999 gibt es in Tarso.dat nicht")), qPrintable(game.output));
    QCOMPARE(game.exitCode, 2);

    const QByteArray stock = tarso::test::fileBytes(QStringLiteral(TARSO_STOCK_LEVEL_FILE));
    // An empty stock file would make the next two comparisons pass for files that are empty or not
    // there.
    QVERIFY(!stock.isEmpty());
    QCOMPARE(tarso::test::fileBytes(QDir(home.path()).filePath(QStringLiteral(".local/share/tarso/Tarso.dat"))), stock);
    QCOMPARE(tarso::test::fileBytes(installed(QStringLiteral(TARSO_INSTALL_DATADIR "/tarso/Tarso.dat"))), stock);
    // For a folder without Tarso.dat both sides are empty, so this alone would not notice an empty
    // file; the count that follows does. It includes hidden entries, and with them any temporary
    // file the game left behind.
    QCOMPARE(tarso::test::fileBytes(startLevelFile), startFolderHolds);
    QCOMPARE(QDir(startFolder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(),
             startFolderHolds.isEmpty() ? 0 : 1);
}

// A distributor's own application id, set in a build of their own, names every file the desktop
// finds the programs by and every reference between them; the default id is left nowhere. Only
// the desktop's files are installed, which need no program built. With a web address, so that
// the screenshots are validated too.
void InstallTreeTest::anotherApplicationIdNamesEveryDesktopFile()
{
    const QString game = QStringLiteral("net.example.worm");
    const QString editor = game + QStringLiteral("edit");
    // Lies in the scratch folder beside the first prefix, so the two trees do not mix. Its name
    // holds a blank as well, which configuring must cope with.
    const QString build = QDir(scratch.path()).filePath(QStringLiteral("another id"));
    const QString share = QDir(build).filePath(QStringLiteral("prefix/" TARSO_INSTALL_DATADIR));
    // Configures only. The generator and the compiler are those of the build under test, so that
    // no different ones are picked up from the machine's defaults.
    const Run configure = run(QStringLiteral(TARSO_CMAKE),
                              {QStringLiteral("-S"), QStringLiteral(TARSO_SOURCE_DIR), QStringLiteral("-B"), build,
                               QStringLiteral("-G"), QStringLiteral(TARSO_CMAKE_GENERATOR),
                               QStringLiteral("-DCMAKE_CXX_COMPILER=" TARSO_CXX_COMPILER),
                               QStringLiteral("-DTARSO_APP_ID=") + game,
                               QStringLiteral("-DTARSO_WEB_ADDRESS=https://worm.example.net")});
    QVERIFY2(configure.exitCode == 0, qPrintable(configure.output));
    // The component limits the install to the desktop's files. Without it the install would ask
    // for programs that were never built here.
    const Run install = run(QStringLiteral(TARSO_CMAKE),
                            {QStringLiteral("--install"), build, QStringLiteral("--component"),
                             QStringLiteral("desktop"), QStringLiteral("--prefix"),
                             QDir(build).filePath(QStringLiteral("prefix"))});
    QVERIFY2(install.exitCode == 0, qPrintable(install.output));

    // Four files under the game's id and three under the editor's: the MIME type belongs to the
    // game, and each program has its menu entry, metainfo and 48x48 icon.
    const QStringList named{
        QStringLiteral("applications/%1.desktop").arg(game),   QStringLiteral("applications/%1.desktop").arg(editor),
        QStringLiteral("metainfo/%1.metainfo.xml").arg(game),   QStringLiteral("metainfo/%1.metainfo.xml").arg(editor),
        QStringLiteral("mime/packages/%1.xml").arg(game),       QStringLiteral("icons/hicolor/48x48/apps/%1.png").arg(game),
        QStringLiteral("icons/hicolor/48x48/apps/%1.png").arg(editor)};
    for (const QString &file : named)
        QVERIFY2(QFileInfo(QDir(share).filePath(file)).isFile(), qPrintable(file));
    // Goes through every installed file and looks at its path as well as its content, because the
    // id is used both in file names and in references. A reference added later is covered without
    // a change here.
    QDirIterator files(share, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        QVERIFY2(!file.contains(QStringLiteral("org.example")), qPrintable(file));
        QVERIFY2(!tarso::test::fileBytes(file).contains("org.example"), qPrintable(file));
    }
    for (const QString &id : {game, editor}) {
        const QString entry = QDir(share).filePath(QStringLiteral("applications/%1.desktop").arg(id));
        QCOMPARE(entryValue(entry, QStringLiteral("Icon")), id);
        const auto values = metainfoValues(QDir(share).filePath(QStringLiteral("metainfo/%1.metainfo.xml").arg(id)));
        QCOMPARE(valuesOf(values, QStringLiteral("id")), QStringList{id});
        QCOMPARE(valuesOf(values, QStringLiteral("launchable")), QStringList{id + QStringLiteral(".desktop")});
        // Its pictures in English and in German, served from the tree as it lies.
        const QStringList screenshots = valuesOf(values, QStringLiteral("image"));
        QCOMPARE(screenshots.size(), 2);
        for (const QString &screenshot : screenshots) {
            // Puts the source folder in the place of the web address, so the picture is read from
            // disk and no request is made.
            const QString inTree = QString(screenshot).replace(QStringLiteral("https://worm.example.net"),
                                                               QStringLiteral(TARSO_SOURCE_DIR));
            // A QImage that could not be loaded has width 0, so this fails for a file that is
            // absent or damaged as well as for one that is too small.
            QVERIFY2(QImage(inTree).width() > 400, qPrintable(screenshot));
        }
    }

    // Asked for only now, so that the checks above have run even where the validator is not
    // installed and the test ends as skipped.
    const QString validator = QStandardPaths::findExecutable(QStringLiteral("appstreamcli"));
    if (validator.isEmpty())
        QSKIP("appstreamcli (Debian appstream) is not installed");
    for (const QString &id : {game, editor}) {
        const Run validation =
            run(validator, {QStringLiteral("validate"), QStringLiteral("--pedantic"), QStringLiteral("--no-net"),
                            QDir(share).filePath(QStringLiteral("metainfo/%1.metainfo.xml").arg(id))});
        QVERIFY2(validation.exitCode == 0, qPrintable(validation.output));
        QVERIFY2(!holdsAppstreamRemark(validation.output), qPrintable(validation.output));
    }
}

// Creates a QCoreApplication, so the test needs no display of its own; reading pictures with
// QImage works without a GUI application.
QTEST_GUILESS_MAIN(InstallTreeTest)
#include "tst_installtree.moc"
