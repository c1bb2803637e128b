// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawingtoolspanel.h"

#include "boardgeometry.h"
#include "editorrules.h"
#include "proofreport.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace tarso::editor {

namespace {

// A button's glyph and hint; the hint names its key, as the help does.
struct ButtonText {
    // Sent to the rules when the button is clicked.
    EditorCommand command;
    // The untranslated source text, a word or a symbol; translated() looks it up when the button
    // is made.
    const char *glyph;
    const char *hint;
};

// The rows must stand in the order of ToolCommands: the constructor takes the command from here
// but the tool from ToolCommands at the same index, so a swapped row would light the wrong button.
// QT_TRANSLATE_NOOP merely marks the text for the translation tools and leaves the literal as it
// is.
const std::array<ButtonText, ToolCommands.size()> ToolTexts{{
    {EditorCommand::NoTool, QT_TRANSLATE_NOOP("DrawingToolsPanel", "Malen"),
     QT_TRANSLATE_NOOP("DrawingToolsPanel", "Kein Werkzeug: malen wie gewohnt (Strg+0)")},
    {EditorCommand::LineTool, QT_TRANSLATE_NOOP("DrawingToolsPanel", "Linie"),
     QT_TRANSLATE_NOOP("DrawingToolsPanel", "Linie (Strg+1)")},
    {EditorCommand::RectangleTool, QT_TRANSLATE_NOOP("DrawingToolsPanel", "Rechteck"),
     QT_TRANSLATE_NOOP("DrawingToolsPanel", "Rechteck (Strg+2)")},
    {EditorCommand::FilledRectangleTool, QT_TRANSLATE_NOOP("DrawingToolsPanel", "Fläche"),
     QT_TRANSLATE_NOOP("DrawingToolsPanel", "Gefülltes Rechteck (Strg+3)")},
    {EditorCommand::FillTool, QT_TRANSLATE_NOOP("DrawingToolsPanel", "Füllen"),
     QT_TRANSLATE_NOOP("DrawingToolsPanel", "Füllen (Strg+4)")},
    {EditorCommand::SelectionTool, QT_TRANSLATE_NOOP("DrawingToolsPanel", "Auswahl"),
     QT_TRANSLATE_NOOP("DrawingToolsPanel", "Auswahl: kopieren, ausschneiden, einfügen, verschieben (Strg+5)")},
    {EditorCommand::WallBrushTool, QT_TRANSLATE_NOOP("DrawingToolsPanel", "Mauer"),
     QT_TRANSLATE_NOOP("DrawingToolsPanel", "Mauerpinsel: Mauern, die sich verbinden (Strg+6)")},
}};

// Position matters: the constructor lays out the first five entries as the row of turns and the
// rest in pairs. The symbols carry no translation mark, and the lookup returns a text without a
// translation unchanged.
const std::array<ButtonText, 9> CommandTexts{{
    {EditorCommand::MirrorLeftRight, "↔", QT_TRANSLATE_NOOP("DrawingToolsPanel", "Links und rechts tauschen (F2)")},
    {EditorCommand::MirrorTopBottom, "↕", QT_TRANSLATE_NOOP("DrawingToolsPanel", "Oben und unten tauschen (F3)")},
    {EditorCommand::HalfTurn, "180°", QT_TRANSLATE_NOOP("DrawingToolsPanel", "Halbe Drehung (F4)")},
    {EditorCommand::QuarterTurn, "90°", QT_TRANSLATE_NOOP("DrawingToolsPanel", "Vierteldrehung im Uhrzeigersinn (F5)")},
    {EditorCommand::TurnWorm, "↻", QT_TRANSLATE_NOOP("DrawingToolsPanel", "Wurm drehen (F7)")},
    {EditorCommand::CopySelection, QT_TRANSLATE_NOOP("DrawingToolsPanel", "Kopieren"),
     QT_TRANSLATE_NOOP("DrawingToolsPanel", "Auswahl kopieren (Strg+C)")},
    {EditorCommand::CutSelection, QT_TRANSLATE_NOOP("DrawingToolsPanel", "Ausschneiden"),
     QT_TRANSLATE_NOOP("DrawingToolsPanel", "Auswahl ausschneiden (Strg+X)")},
    {EditorCommand::PasteCells, QT_TRANSLATE_NOOP("DrawingToolsPanel", "Einfügen"),
     QT_TRANSLATE_NOOP("DrawingToolsPanel", "Felder einfügen (Strg+V)")},
    {EditorCommand::DeleteSelection, QT_TRANSLATE_NOOP("DrawingToolsPanel", "Leeren"),
     QT_TRANSLATE_NOOP("DrawingToolsPanel", "Auswahl leeren (Entf)")},
}};

QString translated(const char *text)
{
    // The context must match the one in the QT_TRANSLATE_NOOP marks, or the lookup finds nothing
    // and the German text shows in every language.
    return QCoreApplication::translate("DrawingToolsPanel", text);
}

QString headingName(int heading)
{
    switch (heading) {
    case StepUp: return translated(QT_TRANSLATE_NOOP("DrawingToolsPanel", "Wurm schaut nach oben"));
    case StepRight: return translated(QT_TRANSLATE_NOOP("DrawingToolsPanel", "Wurm schaut nach rechts"));
    case StepDown: return translated(QT_TRANSLATE_NOOP("DrawingToolsPanel", "Wurm schaut nach unten"));
    default: break;
    }
    // Any heading other than the three above is named as left.
    return translated(QT_TRANSLATE_NOOP("DrawingToolsPanel", "Wurm schaut nach links"));
}

} // namespace

// The click handlers use the rules through a reference, so the rules must outlive the panel.
DrawingToolsPanel::DrawingToolsPanel(EditorRules &rules, QWidget *parent)
    : QWidget(parent), rules(rules), wormHeading(new QLabel(this)), pointerCell(new QLabel(this))
{
    setObjectName(QStringLiteral("DrawingToolsPanel"));
    auto *layout = new QVBoxLayout(this);
    auto *tools = new QGridLayout;
    // A button group is exclusive by default: checking one tool releases the one before, and
    // clicking the checked tool again does not release it.
    auto *group = new QButtonGroup(this);
    for (std::size_t i = 0; i < ToolTexts.size(); ++i) {
        QToolButton *button = commandButton(ToolTexts[i].command, translated(ToolTexts[i].glyph), translated(ToolTexts[i].hint));
        button->setCheckable(true);
        group->addButton(button);
        // Filed under the tool's own value rather than its place in the grid, so that a button can
        // be found by its Tool.
        toolButtons[std::size_t(ToolCommands[i].tool)] = button;
        // Three to a row: index 4, the fill tool, goes to row 1, column 1, and the seventh button
        // stands alone in row 2.
        tools->addWidget(button, int(i) / 3, int(i) % 3);
    }
    layout->addLayout(tools);
    // The five turns in a row of glyphs, the selection's four commands two by two below them: the
    // window stays narrow enough to stand beside the editor on a small screen.
    auto *commands = new QGridLayout;
    // The grid has ten columns, so that five turns of two columns and two commands of five fill
    // the same width. Index 3 takes columns 6 and 7 of row 0; index 6 gives row 1 + 1 / 2 = 1 and
    // column 5, index 7 row 2 and column 0. Another number of turns needs other spans.
    constexpr int Turns = 5;
    for (int i = 0; i < int(CommandTexts.size()); ++i) {
        const ButtonText &text = CommandTexts[std::size_t(i)];
        QToolButton *button = commandButton(text.command, translated(text.glyph), translated(text.hint));
        if (i < Turns)
            commands->addWidget(button, 0, 2 * i, 1, 2);
        else
            commands->addWidget(button, 1 + (i - Turns) / 2, 5 * ((i - Turns) % 2), 1, 5);
    }
    layout->addLayout(commands);
    wormHeading->setObjectName(QStringLiteral("WormHeading"));
    wormHeading->setAccessibleName(tr("Richtung des Wurms"));
    pointerCell->setObjectName(QStringLiteral("PointerCell"));
    pointerCell->setAccessibleName(tr("Feld unter der Maus"));
    layout->addWidget(wormHeading);
    layout->addWidget(pointerCell);
    // Shows the rules' present tool and heading from the start; it has to follow the loop that
    // makes the tool buttons, since it checks one of them.
    showTool(rules.chosenTool(), rules.wormHeading());
    showPointerCell(0);
}

// The buttons take no focus: the password field keeps it, as with the tool bar's.
QToolButton *DrawingToolsPanel::commandButton(EditorCommand command, const QString &glyph, const QString &hint)
{
    auto *button = new QToolButton(this);
    button->setText(glyph);
    button->setToolTip(hint);
    // The hint serves as the accessible name because a glyph such as 90° says little when read
    // aloud.
    button->setAccessibleName(hint);
    button->setFocusPolicy(Qt::NoFocus);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // clicked comes from a user's click and not from setChecked(), so showTool() can check a
    // button without sending its command back to the rules. The command is captured by value, as
    // the parameter is gone by the time of the click.
    connect(button, &QToolButton::clicked, this, [this, command] { rules.command(command); });
    return button;
}

void DrawingToolsPanel::showTool(Tool tool, int heading)
{
    // The other tools need no unchecking here, since the exclusive group does it.
    toolButton(tool)->setChecked(true);
    wormHeading->setText(headingName(heading));
}

void DrawingToolsPanel::showPointerCell(int cell)
{
    // Cells count from 1, so 0 is free to mean that there is no cell to name, and the label is
    // emptied.
    pointerCell->setText(cell == 0 ? QString() : cellPlace(cell));
}

} // namespace tarso::editor
