// SPDX-License-Identifier: GPL-3.0-or-later

// The time the level overview takes to draw every record's picture: for the stock set, and for a
// set of 60 levels, as when the companion window opens on it, each drawn anew several times; and
// a move of one record through the larger set, which draws the pictures of the places it changed.
// Run: build/bin/bench_overview (off screen unless a display is asked for)

#include "editor/leveloverview.h"
#include "editordoubles.h"
#include "editorrules.h"
#include "levelfile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <vector>

using namespace tarso;
using namespace tarso::editor;

namespace {

constexpr int Rounds = 5;

struct Editor {
    explicit Editor(const QString &folder) : rules(state, view, dialogs, FilePath(folder)) {}

    EditorState state;
    test::RecordingEditorView view;
    test::ScriptedEditorDialogs dialogs;
    EditorRules rules;
};

// Milliseconds of the fastest and the slowest of the rounds.
struct Spread {
    double fastest = 1e9;
    double slowest = 0;
    void add(qint64 nanoseconds)
    {
        const double ms = double(nanoseconds) / 1e6;
        fastest = std::min(fastest, ms);
        slowest = std::max(slowest, ms);
    }
};

void report(QTextStream &out, const QString &what, int pictures, const Spread &spread)
{
    out << what << ": " << pictures << " pictures in " << QString::number(spread.fastest, 'f', 1) << " ms (slowest of "
        << Rounds << ": " << QString::number(spread.slowest, 'f', 1) << " ms)" << Qt::endl;
}

// A move only where the set is no stock set, whose records all stay in their places.
void benchSet(QTextStream &out, const QString &name, const std::vector<TLevel> &records, bool withMove)
{
    QTemporaryDir folder;
    Editor editor(folder.path());
    editor.state.LastLevel = loadLevelTable(editor.state.Levels, records);
    editor.state.SavedLastLevel = editor.state.LastLevel;
    editor.state.LevelNo = 1;
    QWidget window;

    Spread opening;
    int pictures = 0;
    for (int round = 0; round < Rounds; ++round) {
        LevelOverview overview(editor.rules, editor.state, &window);
        QElapsedTimer clock;
        clock.start();
        overview.showTable();
        opening.add(clock.nsecsElapsed());
        pictures = overview.picturesDrawn();
    }
    report(out, name + QStringLiteral(", all pictures"), pictures, opening);
    if (!withMove)
        return;

    // Record 1 goes to the last place and back: every place between changes.
    LevelOverview overview(editor.rules, editor.state, &window);
    overview.showTable();
    Spread moving;
    for (int round = 0; round < Rounds; ++round) {
        const int before = overview.picturesDrawn();
        QElapsedTimer clock;
        clock.start();
        editor.rules.moveLevel(1, editor.state.LastLevel);
        overview.showTable();
        moving.add(clock.nsecsElapsed());
        pictures = overview.picturesDrawn() - before;
        editor.rules.moveLevel(editor.state.LastLevel, 1);
        overview.showTable();
    }
    report(out, name + QStringLiteral(", record 1 moved to the end (with the file written)"), pictures, moving);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTextStream out(stdout);
    const LevelFileReading stock = readLevelFile(QStringLiteral(TARSO_STOCK_LEVEL_FILE));
    if (!stock.error.isEmpty())
        qFatal("cannot read the stock levels: %s", qPrintable(stock.error));
    const std::vector<TLevel> &records = stock.contents.records;
    benchSet(out, QStringLiteral("stock set"), records, false);

    // Sixty levels behind the title: the stock levels, and copies of them after.
    std::vector<TLevel> sixty{records.front()};
    sixty.front().Password.assign("EIGENE");
    for (int n = 1; n <= 60; ++n)
        sixty.push_back(records[std::size_t(1 + (n - 1) % (int(records.size()) - 1))]);
    benchSet(out, QStringLiteral("60 levels"), sixty, true);
    return 0;
}
