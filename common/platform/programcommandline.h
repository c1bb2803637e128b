// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace tarso::platform {

class ProgramLanguage;

// A program's command line. Qt's parser reads the options, but every text a user sees is the
// program's own and in the program's language: the help, the version and the faults. Qt's built-in
// help and version options would list themselves in English among the German options, and its
// faults are English. The descriptions handed in are German source texts of the context
// "CommandLine" (QT_TRANSLATE_NOOP), translated as they are shown.
// Options are written as Qt writes its own, with one dash or two (-platform, --level).
class ProgramCommandLine {
public:
    ProgramCommandLine(const ProgramLanguage &language, QString program, QString version, QString description);

    void addOption(const QCommandLineOption &option);

    // Answers -h/--help or -v/--version, printing to standard output, and returns the exit
    // status when it did. It reads the arguments as the program got them, Qt's own still among
    // them, so that both answer before the program connects to a display, or where there is none.
    std::optional<int> answerHelpOrVersion(int argc, char *argv[]);

    // Reads the options Qt left; an unknown option or a missing value is named on standard error
    // and gives false.
    bool parse(const QStringList &arguments);

    bool isSet(const QCommandLineOption &option) const { return parser.isSet(option); }
    QString value(const QCommandLineOption &option) const { return parser.value(option); }
    // The arguments that are no option, such as a folder named.
    QStringList positionalArguments() const { return parser.positionalArguments(); }

    QString helpText() const;
    QString versionText() const;

private:
    QString faultIn(const QStringList &arguments) const;
    QString translated(const QString &sourceText) const;
    const QCommandLineOption *optionNamed(const QString &name) const;

    const ProgramLanguage &language;
    QString program;
    QString version;
    QString description;
    QCommandLineOption helpOption;
    QCommandLineOption versionOption;
    QCommandLineOption languageOption;
    QList<QCommandLineOption> options; // in the order the help lists them
    QCommandLineParser parser;
};

// The arguments argv holds once the application took Qt's own out of it, as texts that turn back
// into the bytes they were (FilePath::text): a file or folder named need not be UTF-8, which
// QCoreApplication::arguments() would turn into another name.
QStringList argumentTexts(int argc, char *argv[]);

} // namespace tarso::platform
