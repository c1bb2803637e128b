// SPDX-License-Identifier: GPL-3.0-or-later

#include "commands.h"

#include "dailylevel.h"
#include "filepath.h"
#include "generatorcalibration.h"
#include "levelgenerator.h"
#include "textlevel.h"

#include <array>
#include <map>

namespace tarso::tool {

namespace {

// Makes one level, asked for by rating and options or by a date, and writes it out. runGenerate
// gathers the words into a map from option to value, refuses combinations that do not fit, and
// then either takes the whole request from the day or fills one in from the options. Both ways end
// in writeGenerated, which prints level text or writes a level file and picks the exit code.
const QString Usage = QStringLiteral("usage: tarso-levels generate --rating N [--seed S] [--style STYLE] "
                                     "[--symmetry none|mirror|flip|point] [-o FILE]\n"
                                     "       tarso-levels generate --day YYYY-MM-DD [-o FILE]");

// Reads result.rating without a test, so it must be set; writeGenerated calls this only once there
// is a level. The rating reached and the rating asked are both shown as they may differ, as in
// "rating 6 (asked 5)".
QString describe(const generator::GenerationRequest &request, const generator::GenerationResult &result)
{
    return QStringLiteral("# generated: style %1, symmetry %2, seed %3, rating %4 (asked %5), "
                          "route %6 ticks, %7 of %8 tries rejected\n")
        .arg(generator::styleName(request.style), generator::symmetryName(request.symmetry))
        .arg(result.seed)
        .arg(result.rating->rating)
        .arg(request.rating)
        .arg(result.routeSteps)
        .arg(result.rejected)
        .arg(result.tries);
}

// The level made, as text on standard output or, with -o, as a level file; or why none was.
int writeGenerated(const generator::GenerationRequest &request, const generator::GenerationResult &result,
                   const std::map<QString, QString> &options, const Console &console)
{
    // A request that yields no level was still well formed, so it answers CheckFailed and not the
    // BadUsage that console.fail would give.
    if (!result.level) {
        console.err << "tarso-levels: " << result.failure << '\n';
        return CheckFailed;
    }
    if (options.count(QStringLiteral("-o"))) {
        // Record 0 of a level file is its title, so a blank one goes first and the level becomes
        // level 1, the number the text form gives it too.
        const std::array<TLevel, 2> records{generator::blankTitle(), *result.level};
        const QString error = writeLevelFile(options.at(QStringLiteral("-o")), records);
        if (!error.isEmpty())
            return console.fail(error);
        return Success;
    }
    // The describing line goes only with the text; a level file is written without it.
    console.out << describe(request, result) << formatTextLevel(1, *result.level);
    return Success;
}

} // namespace

int runGenerate(const QStringList &arguments, const Console &console)
{
    // Each option takes one value, so an odd count means one is missing. The even count also
    // guarantees that arguments[i + 1] exists in the loop. No arguments at all pass here and fail
    // below, where neither --day nor --rating is found.
    if (arguments.size() % 2 != 0)
        return console.fail(Usage);
    std::map<QString, QString> options;
    for (qsizetype i = 0; i < arguments.size(); i += 2) {
        static const QStringList Known{QStringLiteral("--rating"), QStringLiteral("--seed"), QStringLiteral("--style"),
                                       QStringLiteral("--symmetry"), QStringLiteral("--day"), QStringLiteral("-o")};
        // An option given twice is refused, so that neither value silently wins.
        if (!Known.contains(arguments[i]) || options.count(arguments[i]))
            return console.fail(Usage);
        options[arguments[i]] = arguments[i + 1];
    }
    // Exactly one of --day and --rating must be given. Beside --day only -o may stand: --day with
    // -o makes 2 options, and 2 is not above 1 + 1; --day with --seed also makes 2, which is above
    // 1 + 0 and is refused.
    const bool daily = options.count(QStringLiteral("--day")) > 0;
    // The day makes the whole request, and a request in part would be another level.
    if (daily == (options.count(QStringLiteral("--rating")) > 0)
        || (daily && options.size() > 1 + options.count(QStringLiteral("-o"))))
        return console.fail(Usage);
    if (daily) {
        const QString &given = options[QStringLiteral("--day")];
        const QDate day = QDate::fromString(given, Qt::ISODate);
        // The length is tested besides the date because ISO reading can accept a date followed by
        // more text. YYYY-MM-DD is exactly 10 characters.
        if (!day.isValid() || given.size() != 10)
            return console.fail(QStringLiteral("the day is a date YYYY-MM-DD, not %1").arg(shownExcerpt(given)));
        return writeGenerated(generator::dailyRequest(day), generator::generateDailyLevel(day), options, console);
    }

    // Options not given keep the defaults of the request.
    generator::GenerationRequest request;
    bool ok = false;
    // --rating is surely in the map here, as the test above let only --day do without it.
    const QString &rating = options[QStringLiteral("--rating")];
    request.rating = rating.toInt(&ok);
    if (!ok || request.rating < generator::EasiestRating || request.rating > generator::HardestRating)
        return console.fail(QStringLiteral("the rating is %1..%2, not %3")
                                .arg(generator::EasiestRating)
                                .arg(generator::HardestRating)
                                .arg(shownExcerpt(rating)));
    if (options.count(QStringLiteral("--seed"))) {
        const QString &seed = options[QStringLiteral("--seed")];
        // This seed has 64 bits, unlike the 32-bit food seed that play and route take.
        request.seed = seed.toULongLong(&ok);
        if (!ok)
            return console.fail(QStringLiteral("the seed is a number 0..18446744073709551615, not %1").arg(shownExcerpt(seed)));
    }
    if (options.count(QStringLiteral("--style"))) {
        const QString &name = options[QStringLiteral("--style")];
        const auto style = generator::styleNamed(name);
        if (!style) {
            QStringList styles;
            // The names come from the generator's own table, so the message follows when a style
            // is added there.
            for (const generator::StyleName &row : generator::styleNames())
                styles.append(QString::fromLatin1(row.name));
            return console.fail(
                QStringLiteral("no style %1; the styles are %2").arg(shownExcerpt(name), styles.join(QStringLiteral(", "))));
        }
        request.style = *style;
    }
    if (options.count(QStringLiteral("--symmetry"))) {
        const QString &name = options[QStringLiteral("--symmetry")];
        const auto symmetry = generator::symmetryNamed(name);
        if (!symmetry)
            return console.fail(QStringLiteral("no symmetry %1; it is none, mirror, flip or point").arg(shownExcerpt(name)));
        request.symmetry = *symmetry;
    }

    // The request is complete only here, after each option has passed its check; no level is made
    // for a command line that is refused.
    return writeGenerated(request, generator::generateLevel(request), options, console);
}

} // namespace tarso::tool
