// SPDX-License-Identifier: GPL-3.0-or-later

#include "programcommandline.h"

#include "filepath.h"
#include "programlanguage.h"

#include <QTextStream>

#include <algorithm>

namespace tarso::platform {

namespace {

constexpr qsizetype LineWidth = 80;

// The words of a text in lines of at most `width` characters.
QStringList wrapped(const QString &text, qsizetype width)
{
    QStringList lines;
    QString line;
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!line.isEmpty() && line.size() + 1 + word.size() > width) {
            lines << line;
            line.clear();
        }
        if (!line.isEmpty())
            line += QLatin1Char(' ');
        line += word;
    }
    if (!line.isEmpty())
        lines << line;
    return lines;
}

QString writtenName(const QString &name)
{
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

// "-h, --help" or "--level <n>", as Qt lists an option.
QString writtenNames(const QCommandLineOption &option)
{
    QStringList names;
    for (const QString &name : option.names())
        names << writtenName(name);
    QString written = names.join(QStringLiteral(", "));
    if (!option.valueName().isEmpty())
        written += QStringLiteral(" <%1>").arg(option.valueName());
    return written;
}

} // namespace

ProgramCommandLine::ProgramCommandLine(const ProgramLanguage &language, QString program, QString version,
                                       QString description)
    : language(language), program(std::move(program)), version(std::move(version)),
      description(std::move(description)),
      helpOption({QStringLiteral("h"), QStringLiteral("help")},
                 QString::fromUtf8(QT_TRANSLATE_NOOP("CommandLine", "Zeigt diese Hilfe und endet."))),
      versionOption({QStringLiteral("v"), QStringLiteral("version")},
                    QString::fromUtf8(QT_TRANSLATE_NOOP("CommandLine", "Zeigt die Version und endet."))),
      languageOption(QStringLiteral("language"),
                     QString::fromUtf8(QT_TRANSLATE_NOOP(
                         "CommandLine", "Spricht diesmal Deutsch (xx = de) oder Englisch (en), was auch die Einstellungen wählen.")),
                     QStringLiteral("xx"))
{
    // Qt's own options take one dash and long names (-platform, -style); read that way, none
    // of them is mistaken for a row of one-letter options such as -v.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(helpOption);
    parser.addOption(versionOption);
    parser.addOption(languageOption);
}

void ProgramCommandLine::addOption(const QCommandLineOption &option)
{
    options << option;
    parser.addOption(option);
}

std::optional<int> ProgramCommandLine::answerHelpOrVersion(int argc, char *argv[])
{
    QStringList arguments;
    for (int index = 0; index < argc; ++index)
        arguments << QString::fromLocal8Bit(argv[index]);
    // A fault here may be one of Qt's own options, which only the application takes out;
    // parse() names the real faults once it has.
    parser.parse(arguments);
    QTextStream out(stdout);
    if (parser.isSet(helpOption)) {
        out << helpText();
        return 0;
    }
    if (parser.isSet(versionOption)) {
        out << versionText();
        return 0;
    }
    return std::nullopt;
}

bool ProgramCommandLine::parse(const QStringList &arguments)
{
    QString fault;
    if (!parser.parse(arguments))
        fault = faultIn(arguments);
    else if (parser.isSet(languageOption) && !languageNamed(parser.value(languageOption)))
        fault = language.translate("CommandLine", "Die Option „--language“ kennt nur de und en.");
    if (fault.isEmpty())
        return true;
    QTextStream(stderr) << program << ": " << fault << u' '
                        << language.translate("CommandLine", "„%1 --help“ zeigt alle Optionen.").arg(program)
                        << u'\n';
    return false;
}

QString ProgramCommandLine::helpText() const
{
    QList<QCommandLineOption> listed = QList<QCommandLineOption>{helpOption, versionOption} + options + QList{languageOption};
    // An option between the programs is none for the user.
    listed.removeIf([](const QCommandLineOption &option) { return option.flags() & QCommandLineOption::HiddenFromHelp; });
    qsizetype namesWidth = 0;
    for (const QCommandLineOption &option : listed)
        namesWidth = std::max(namesWidth, writtenNames(option).size());
    const QString indent(2 + namesWidth + 2, QLatin1Char(' '));

    QString text = language.translate("CommandLine", "Aufruf: %1 [Optionen]\n\n%2\n\nOptionen:\n")
                       .arg(program, translated(description));
    for (const QCommandLineOption &option : listed) {
        const QStringList lines = wrapped(translated(option.description()), LineWidth - indent.size());
        text += QStringLiteral("  ") + writtenNames(option).leftJustified(namesWidth + 2) + lines.value(0)
                + QLatin1Char('\n');
        for (qsizetype line = 1; line < lines.size(); ++line)
            text += indent + lines.at(line) + QLatin1Char('\n');
    }
    return text;
}

QString ProgramCommandLine::versionText() const
{
    return language
        .translate("CommandLine", "%1 %2\n"
                                  "Lizenz: GNU GPL, Version 3 oder neuer <https://www.gnu.org/licenses/gpl.html>\n"
                                  "Dies ist freie Software: Ändern und Weitergeben sind erlaubt.\n"
                                  "Es gibt keine Garantie, soweit das Gesetz es zulässt.\n")
        .arg(program, version);
}

// The descriptions are kept as the German source texts and translated as they are shown, so that
// --help speaks the chosen language before any application exists.
QString ProgramCommandLine::translated(const QString &sourceText) const
{
    return language.translate("CommandLine", sourceText.toUtf8().constData());
}

// Qt's parser knows three faults: an unknown option, a value missing after the last option that
// needs one, and a value given to an option that takes none. Its own words for them are English.
QString ProgramCommandLine::faultIn(const QStringList &arguments) const
{
    if (!parser.unknownOptionNames().isEmpty())
        return language.translate("CommandLine", "Die Option „%1“ gibt es nicht.").arg(writtenName(parser.unknownOptionNames().first()));
    for (qsizetype index = 1; index < arguments.size(); ++index) {
        const QString &argument = arguments.at(index);
        if (argument == u"--")
            break;
        if (!argument.startsWith(QLatin1Char('-')))
            continue;
        const QString written = argument.section(QLatin1Char('='), 0, 0);
        const QCommandLineOption *option = optionNamed(written.mid(written.startsWith(u"--") ? 2 : 1));
        if (option == nullptr)
            continue;
        const bool takesValue = !option->valueName().isEmpty();
        const bool valueAttached = argument.contains(QLatin1Char('='));
        if (!takesValue && valueAttached)
            return language.translate("CommandLine", "Die Option „%1“ nimmt keinen Wert.").arg(written);
        if (takesValue && !valueAttached && ++index == arguments.size())
            return language.translate("CommandLine", "Die Option „%1“ braucht einen Wert <%2>.").arg(written, option->valueName());
    }
    return language.translate("CommandLine", "Die Optionen sind so nicht zu verstehen.");
}

const QCommandLineOption *ProgramCommandLine::optionNamed(const QString &name) const
{
    for (const QCommandLineOption *option : {&helpOption, &versionOption, &languageOption}) {
        if (option->names().contains(name))
            return option;
    }
    for (const QCommandLineOption &option : options) {
        if (option.names().contains(name))
            return &option;
    }
    return nullptr;
}

QStringList argumentTexts(int argc, char *argv[])
{
    QStringList texts;
    for (int index = 0; index < argc; ++index)
        texts << FilePath::fromNative(argv[index]).text();
    return texts;
}

} // namespace tarso::platform
