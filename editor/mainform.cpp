// SPDX-License-Identifier: GPL-3.0-or-later

#include "mainform.h"

#include "boardgeometry.h"
#include "boardpaintbox.h"
#include "cellclipboard.h"
#include "companionwindow.h"
#include "drawingtoolspanel.h"
#include "editor/rules/palette.h"
#include "editormessages.h"
#include "fonts.h"
#include "formparts.h"
#include "helpwindow.h"
#include "messagebox.h"
#include "paintbox.h"
#include "paletteentrynames.h"
#include "passwordfield.h"
#include "programversion.h"
#include "proofreport.h"
#include "testplay.h"
#include "tinfoboxdlg.h"
#include "tlevel.h"
#include "toolglyphs.h"
#include "windowplacement.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressDialog>
#include <QShortcut>
#include <QVBoxLayout>
#include <QTextStream>
#include <QToolButton>
#include <QWindow>

#include <algorithm>
#include <array>
#include <utility>

// Resources of a static library must be registered by name, from outside any namespace.
static void registerEditorResources()
{
    Q_INIT_RESOURCE(editor);
}

namespace tarso::editor {

namespace {

using platform::FontFace;
using platform::uiFont;

// The client area in logical pixels. The panels stand in it at fixed places: the board panel ends
// at x = 520, the palette panel at x = 620, both at y = 458.
constexpr QSize ClientSize(634, 465);
// The number entry as laid out: over the digits of the level label in the layout's font.
constexpr QRect EditNrPlace(576, 11, 42, 22);
constexpr QSize PaletteSize(CellSize, 400);

// The keys of the commands, beside their buttons. The password field would keep the undo and
// redo keys for its own typing; they act on the whole level instead. The selection's keys are
// the field's own editing keys: an entry that holds the focus keeps them, and they act on the
// board only while there is a selection or cells to paste.
struct CommandKeys {
    EditorCommand command;
    QList<QKeySequence> keys;
    bool selectionKeys = false;
};
const std::array<CommandKeys, 34> CommandShortcuts{{
    {EditorCommand::SaveLevel, {QKeySequence(Qt::CTRL | Qt::Key_S)}},
    {EditorCommand::Undo, {QKeySequence(Qt::CTRL | Qt::Key_Z)}},
    {EditorCommand::Redo, {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}},
    {EditorCommand::TestLevel, {QKeySequence(Qt::Key_F9)}},
    {EditorCommand::ProveLevel, {QKeySequence(Qt::Key_F8)}},
    {EditorCommand::PreviousLevel, {QKeySequence(Qt::Key_PageUp)}},
    {EditorCommand::NextLevel, {QKeySequence(Qt::Key_PageDown)}},
    {EditorCommand::MoveLevelUp, {QKeySequence(Qt::CTRL | Qt::Key_PageUp)}},
    {EditorCommand::MoveLevelDown, {QKeySequence(Qt::CTRL | Qt::Key_PageDown)}},
    {EditorCommand::InsertLevel, {QKeySequence(Qt::CTRL | Qt::Key_I)}},
    {EditorCommand::DuplicateLevel, {QKeySequence(Qt::CTRL | Qt::Key_D)}},
    {EditorCommand::RestoreErasedLevel, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E)}},
    {EditorCommand::NoTool, {QKeySequence(Qt::CTRL | Qt::Key_0)}},
    {EditorCommand::LineTool, {QKeySequence(Qt::CTRL | Qt::Key_1)}},
    {EditorCommand::RectangleTool, {QKeySequence(Qt::CTRL | Qt::Key_2)}},
    {EditorCommand::FilledRectangleTool, {QKeySequence(Qt::CTRL | Qt::Key_3)}},
    {EditorCommand::FillTool, {QKeySequence(Qt::CTRL | Qt::Key_4)}},
    {EditorCommand::SelectionTool, {QKeySequence(Qt::CTRL | Qt::Key_5)}},
    {EditorCommand::WallBrushTool, {QKeySequence(Qt::CTRL | Qt::Key_6)}},
    {EditorCommand::CopySelection, {QKeySequence(Qt::CTRL | Qt::Key_C)}, true},
    {EditorCommand::CutSelection, {QKeySequence(Qt::CTRL | Qt::Key_X)}, true},
    {EditorCommand::PasteCells, {QKeySequence(Qt::CTRL | Qt::Key_V)}, true},
    {EditorCommand::DeleteSelection, {QKeySequence(Qt::Key_Delete)}, true},
    {EditorCommand::MirrorLeftRight, {QKeySequence(Qt::Key_F2)}},
    {EditorCommand::MirrorTopBottom, {QKeySequence(Qt::Key_F3)}},
    {EditorCommand::HalfTurn, {QKeySequence(Qt::Key_F4)}},
    {EditorCommand::QuarterTurn, {QKeySequence(Qt::Key_F5)}},
    {EditorCommand::TurnWorm, {QKeySequence(Qt::Key_F7)}},
    {EditorCommand::OpenLevelFile, {QKeySequence(Qt::CTRL | Qt::Key_O)}},
    {EditorCommand::SaveSetAs, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}},
    {EditorCommand::NewSet, {QKeySequence(Qt::CTRL | Qt::Key_N)}},
    {EditorCommand::CopyLevelText, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)}},
    {EditorCommand::PasteLevelAsNew, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V)}},
    {EditorCommand::PasteLevelOver, {QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_V)}},
}};
// Opens and closes the companion window.
const QKeySequence CompanionKey(Qt::Key_F6);

// The keys the password field gives up to the commands.
bool isCommandKey(const QKeySequence &keys)
{
    return std::any_of(CommandShortcuts.begin(), CommandShortcuts.end(), [&keys](const CommandKeys &shortcut) {
        return !shortcut.selectionKeys && shortcut.keys.contains(keys);
    });
}

// The rules tell a left, a right and any other button apart; with several held, the left one
// counts first.
MouseButton editorButton(Qt::MouseButtons buttons)
{
    // Takes a single pressed button as well as the set held during a move. Left and right together
    // give Left; the middle one alone, or none, gives Other.
    if (buttons & Qt::LeftButton)
        return MouseButton::Left;
    return buttons & Qt::RightButton ? MouseButton::Right : MouseButton::Other;
}

// Keeps the text colour when a control is disabled, as the palette indicator always is.
void keepTextColourWhenDisabled(QWidget *widget, const QColor &colour)
{
    QPalette colours = widget->palette();
    // Qt takes the colours of a disabled widget from the Disabled group, so setting the active one
    // alone would let the text turn grey.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        colours.setColor(group, QPalette::WindowText, colour);
        colours.setColor(group, QPalette::Text, colour);
    }
    widget->setPalette(colours);
}

// Where the open number entry stands: from where the digits of the level label begin to past
// their end, so that no digit of the label shows beside a number being typed, whatever font
// the desktop found for the label. In the layout's font the digits begin where the layout puts
// the entry, and the entry is never narrower than laid out.
QRect numberEntryPlace(const QLabel *levelNr, int clientWidth)
{
    const QString caption = levelNr->text();
    // A caption without digits leaves this at the end of the text, and the entry then begins
    // behind the whole caption.
    const auto firstDigit = std::find_if(caption.cbegin(), caption.cend(), [](QChar c) { return c.isDigit(); });
    const QFontMetrics metrics(levelNr->font());
    // For "Level : 12/40" the measured part is "Level : ", so the entry begins exactly over the 1.
    const int digitsLeft = levelNr->x() + metrics.horizontalAdvance(caption.first(firstDigit - caption.cbegin()));
    const int digitsRight = levelNr->x() + metrics.horizontalAdvance(caption);
    // The right edge is at least 576 + 42 = 618, or one pixel past the last digit if that is
    // further right, but it stops at the edge of the client area.
    const int right = std::min(clientWidth, std::max(EditNrPlace.x() + EditNrPlace.width(), digitsRight + 1));
    return QRect(digitsLeft, EditNrPlace.y(), right - digitsLeft, EditNrPlace.height());
}

// Error leaves the switch and shares the return behind it, so the function has a result on every
// path.
QMessageBox::Icon messageIcon(EditorDialogs::Icon icon)
{
    switch (icon) {
    case EditorDialogs::Icon::Information: return QMessageBox::Information;
    case EditorDialogs::Icon::Warning: return QMessageBox::Warning;
    case EditorDialogs::Icon::Error: break;
    }
    return QMessageBox::Critical;
}

} // namespace

TMainForm::TMainForm(const FilePath &levelFolder, bool fromCdRom) : rules(state, *this, *this, levelFolder)
{
    registerEditorResources();
    buildWindow();
    // A tool window of this one: the window's keys work in it too.
    Companion = new CompanionWindow(rules, state, this);
    for (const CommandKeys &shortcut : CommandShortcuts) {
        for (const QKeySequence &keys : shortcut.keys) {
            auto *key = new QShortcut(keys, this);
            connect(key, &QShortcut::activated, this, [this, command = shortcut.command] { rules.command(command); });
            if (shortcut.selectionKeys)
                selectionKeys.append(key);
        }
    }
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &TMainForm::enableSelectionKeys);
    connect(new QShortcut(CompanionKey, this), &QShortcut::activated, Companion, &CompanionWindow::toggle);
    buildPalettes();
    proof = new LevelProof(this);
    connect(proof, &LevelProof::finished, this, &TMainForm::proofFinished);
    drawingTools = new DrawingToolsPanel(rules, Companion);
    Companion->toolsPanelSlot()->addWidget(drawingTools);
    enableSelectionKeys();
    rules.FormCreate(fromCdRom);
    EditNr->installEventFilter(this);
    EditPasswort->installEventFilter(this);
    qApp->installEventFilter(this);
}

TMainForm::~TMainForm() = default;

const QImage &TMainForm::kopie() const
{
    return Spielfeld->kopie();
}

void TMainForm::buildWindow()
{
    QWidget *client = platform::setUpMainWindow(this, QStringLiteral("Tarso - Editor"), ClientSize);

    buildToolBar();

    SpielFeldPanel = platform::loweredPanel(client, QRect(10, 48, 510, 410));
    SpielFeldPanel->setObjectName(QStringLiteral("SpielFeldPanel"));
    Spielfeld = new platform::BoardPaintBox(TileSet::Editor, SpielFeldPanel);
    Spielfeld->setObjectName(QStringLiteral("Spielfeld"));
    Spielfeld->move(5, 5);
    connect(Spielfeld, &platform::PaintBox::pressed, this, [this](Qt::MouseButton button, QPoint pixel) {
        rules.SpielfeldMouseDown(editorButton(button), pixel.x(), pixel.y());
    });
    connect(Spielfeld, &platform::PaintBox::moved, this, [this](Qt::MouseButtons buttons, QPoint pixel) {
        if (buttons == Qt::NoButton)
            rules.SpielfeldMouseHover(pixel.x(), pixel.y());
        else
            rules.SpielfeldMouseMove(editorButton(buttons), pixel.x(), pixel.y());
    });
    connect(Spielfeld, &platform::PaintBox::released, this, [this](Qt::MouseButton button, QPoint pixel) {
        rules.SpielfeldMouseUp(editorButton(button), pixel.x(), pixel.y());
    });
    // The cell under the mouse is shown wherever it goes, and pasted cells follow it.
    Spielfeld->setMouseTracking(true);
    Spielfeld->installEventFilter(this);

    Panel1 = platform::loweredPanel(client, QRect(530, 48, 90, 410));
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Auswahl1 = new platform::PaintBox(Auswahl1Picture, Panel1);
    Auswahl1->setObjectName(QStringLiteral("Auswahl1"));
    Auswahl1->setGeometry(QRect(QPoint(5, 5), PaletteSize));
    Auswahl2 = new platform::PaintBox(Auswahl2Picture, Panel1);
    Auswahl2->setObjectName(QStringLiteral("Auswahl2"));
    Auswahl2->setGeometry(QRect(QPoint(65, 5), PaletteSize));
    Auswahl1->setAccessibleName(tr("Auswahl 1"));
    Auswahl2->setAccessibleName(tr("Auswahl 2"));
    // Any button chooses an entry.
    connect(Auswahl1, &platform::PaintBox::pressed, this,
            [this](Qt::MouseButton, QPoint pixel) { rules.Auswahl1MouseDown(pixel.y()); });
    connect(Auswahl2, &platform::PaintBox::pressed, this,
            [this](Qt::MouseButton, QPoint pixel) { rules.Auswahl2MouseDown(pixel.y()); });

    Pfeil = new QLabel(QStringLiteral("<--"), Panel1);
    Pfeil->setObjectName(QStringLiteral("Pfeil"));
    Pfeil->setGeometry(31, 8, 28, 21);
    Pfeil->setFont(uiFont(FontFace::MsSerif, 19, true));
    keepTextColourWhenDisabled(Pfeil, Qt::red);
    Pfeil->setEnabled(false);

    LevelNr = new QLabel(tr("Level : 0/0"), client);
    LevelNr->setObjectName(QStringLiteral("LevelNr"));
    LevelNr->setGeometry(531, 13, 72, 16);
    LevelNr->setFont(uiFont(FontFace::MsSansSerif, 13, true));
    platform::setTextColour(LevelNr, Qt::black);

    EditNr = new QLineEdit(client);
    EditNr->setObjectName(QStringLiteral("EditNr"));
    EditNr->setGeometry(EditNrPlace);
    EditNr->setFrame(false);
    EditNr->setMaxLength(2);
    EditNr->setAccessibleName(tr("Levelnummer"));
    EditNr->setFont(uiFont(FontFace::MsSansSerif, 13, true));
    EditNr->hide();
    connect(EditNr, &QLineEdit::returnPressed, this, [this] { rules.returnPressed(Entry::NumberEntry); });

    InfoBoxDlg = new TInfoBoxDlg(QStringLiteral("Tarso - Editor "), platform::programVersion(), this);
    help = new platform::HelpWindow(tr("Tarso - Editor - Hilfe"),
                                    QUrl(QStringLiteral("qrc:/help/tarsoedit.html")), this);

    platform::centreMainWindow(this);
}

QToolButton *TMainForm::speedButton(QWidget *parent, int left, int width, const QIcon &glyph, const QString &hint)
{
    auto *button = new QToolButton(parent);
    button->setGeometry(left, 4, width, 22);
    button->setIcon(glyph);
    button->setIconSize(QSize(16, 16));
    button->setToolTip(hint);
    // The button shows only its picture; a screen reader says its hint.
    button->setAccessibleName(hint);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

void TMainForm::buildToolBar()
{
    MenuPanel = platform::raisedPanel(centralWidget(), QRect(10, 7, 510, 30));
    MenuPanel->setObjectName(QStringLiteral("MenuPanel"));

    NewLevel = speedButton(MenuPanel, 8, 23, toolGlyphIcon(ToolGlyph::NewLevel), tr("Neuer Level"));
    EditLevel = speedButton(MenuPanel, 40, 23, toolGlyphIcon(ToolGlyph::EditLevel), tr("Level bearbeiten"));
    LevelBack = speedButton(MenuPanel, 72, 23, toolGlyphIcon(ToolGlyph::LevelBack), tr("Änderungen zurücknehmen"));
    EraseLevel = speedButton(MenuPanel, 104, 23, toolGlyphIcon(ToolGlyph::EraseLevel), tr("Level löschen"));
    SaveLevel = speedButton(MenuPanel, 136, 23, toolGlyphIcon(ToolGlyph::SaveLevel), tr("Speichern Level"));
    // The buttons the editor has beyond its first tool bar share its two gaps, two narrow ones
    // in each, so that no control of the first moves. Their hints name them as the first ones'
    // do; the keys are in the help.
    UndoButton = speedButton(MenuPanel, 160, 17, toolGlyphIcon(ToolGlyph::Undo), tr("Rückgängig"));
    RedoButton = speedButton(MenuPanel, 177, 17, toolGlyphIcon(ToolGlyph::Redo), tr("Wiederholen"));
    TestLevel = speedButton(MenuPanel, 378, 18, toolGlyphIcon(ToolGlyph::TestLevel), tr("Level testen"));
    ProveLevel = speedButton(MenuPanel, 397, 18, toolGlyphIcon(ToolGlyph::ProveLevel), tr("Level prüfen"));
    InfoButton = speedButton(MenuPanel, 416, 23, toolGlyphIcon(ToolGlyph::Info), tr("Info"));
    HilfeButton = speedButton(MenuPanel, 448, 23, toolGlyphIcon(ToolGlyph::Hilfe), tr("Hilfe"));
    BeendenButton = speedButton(MenuPanel, 480, 22, toolGlyphIcon(ToolGlyph::Beenden), tr("Beenden"));
    const std::pair<QToolButton *, const char *> names[] = {
        {NewLevel, "NewLevel"},     {EditLevel, "EditLevel"},     {LevelBack, "LevelBack"},
        {EraseLevel, "EraseLevel"}, {SaveLevel, "SaveLevel"},     {UndoButton, "UndoButton"},
        {RedoButton, "RedoButton"}, {TestLevel, "TestLevel"},     {ProveLevel, "ProveLevel"},
        {InfoButton, "InfoButton"}, {HilfeButton, "HilfeButton"}, {BeendenButton, "BeendenButton"},
    };
    for (const auto &[button, name] : names)
        button->setObjectName(QLatin1String(name));

    LPasswort = new QLabel(tr("Paßwort :"), MenuPanel);
    LPasswort->setObjectName(QStringLiteral("LPasswort"));
    LPasswort->setGeometry(195, 8, 55, 13);
    LPasswort->setFont(uiFont(FontFace::MsSansSerif, 11, true));

    EditPasswort = new PasswordField(MenuPanel);
    EditPasswort->setObjectName(QStringLiteral("EditPasswort"));
    EditPasswort->setGeometry(255, 4, 121, 21);
    LPasswort->setBuddy(EditPasswort);
    EditPasswort->setFont(uiFont(FontFace::MsSansSerif, 11, true));
    platform::setFieldBackground(EditPasswort, Qt::white);
    connect(EditPasswort, &QLineEdit::returnPressed, this, [this] { rules.returnPressed(Entry::Password); });

    const std::pair<QToolButton *, EditorCommand> commandButtons[] = {
        {NewLevel, EditorCommand::NewLevel},   {EditLevel, EditorCommand::EditLevel},
        {LevelBack, EditorCommand::LevelBack}, {EraseLevel, EditorCommand::EraseLevel},
        {SaveLevel, EditorCommand::SaveLevel}, {UndoButton, EditorCommand::Undo},
        {RedoButton, EditorCommand::Redo},     {TestLevel, EditorCommand::TestLevel},
        {ProveLevel, EditorCommand::ProveLevel},
    };
    for (const auto &[button, command] : commandButtons)
        connect(button, &QToolButton::clicked, this, [this, command] { rules.command(command); });
    connect(InfoButton, &QToolButton::clicked, this, &TMainForm::InfoButtonClick);
    connect(HilfeButton, &QToolButton::clicked, this, [this] { help->showContents(); });
    connect(BeendenButton, &QToolButton::clicked, this, &QWidget::close);
}

// Each palette shows its entries' tiles at y = 25 k, with silver between them.
void TMainForm::buildPalettes()
{
    const TileStrips &strips = Spielfeld->strips();
    const auto paint = [&strips](QImage &picture, const auto &entries) {
        // The picture is made in device pixels, 800 high at scale 2 for the 400 of the palette.
        // With the ratio set before the painter is opened, the entries are placed in logical
        // pixels at any scale.
        picture = QImage(PaletteSize * strips.scale(), QImage::Format_RGB32);
        picture.setDevicePixelRatio(strips.scale());
        picture.fill(platform::Silver);
        QPainter painter(&picture);
        for (std::size_t k = 0; k < entries.size(); ++k)
            strips.drawTile(painter, QPoint(0, PaletteEntryPitch * int(k)), entries[k].picture);
    };
    paint(Auswahl1Picture, Auswahl1Entries);
    paint(Auswahl2Picture, Auswahl2Entries);
}

void TMainForm::InfoButtonClick()
{
    InfoBoxDlg->centreOver(this, QSize(275, 210));
    InfoBoxDlg->Execute();
}

// The game plays the working copy as it stands, without a save.
void TMainForm::startTestGame(const QByteArray &levelFile, int level)
{
    startGameProgram(levelFile, level, {});
}

void TMainForm::startGameProgram(const QByteArray &levelFile, int level, const QByteArray &replay)
{
    auto *testPlay = new TestPlay(this);
    const QString error =
        testPlay->start(TestPlay::gameProgram(), levelFile, level, platform::outerFrame(this), replay);
    if (error.isEmpty())
        return;
    delete testPlay;
    showMessage(Icon::Error, tr("Kann das Spiel nicht starten: ") + error, TestRefusedAt);
}

// The search runs on its own thread; the window stays alive and the proof can be cancelled.
void TMainForm::startProof()
{
    // A request during a running search is dropped, so there is one progress dialog and one result
    // at a time.
    if (proof->isRunning())
        return;
    Spielfeld->clearRoute();
    proof->start(state.Levels, state.LastLevel, state.LevelNo, state.CurLevel);
    // A range from 0 to 0 makes Qt show a busy bar without a percentage, as the length of the
    // search is not known. The minimum duration of 0 removes the delay before the dialog appears.
    proofRunning =
        new QProgressDialog(tr("Level wird geprüft ..."), tr("Abbrechen"), 0, 0, this);
    proofRunning->setWindowTitle(tr("Level prüfen"));
    // Closing the dialog also deletes it, so proofFinished() resets the pointer right after
    // close().
    proofRunning->setAttribute(Qt::WA_DeleteOnClose);
    // While the dialog is open the window takes no input, so the level cannot be edited under the
    // running proof. proofFinished() reads the start of the route from state.CurLevel and depends
    // on that.
    proofRunning->setWindowModality(Qt::WindowModal);
    proofRunning->setMinimumDuration(0);
    connect(proofRunning, &QProgressDialog::canceled, proof, &LevelProof::cancel);
    proofRunning->show();
}

void TMainForm::proofFinished(const LevelProofResult &result)
{
    if (proofRunning) {
        proofRunning->disconnect(proof);
        proofRunning->close();
        proofRunning = nullptr;
    }
    if (result.verdict == LevelProofResult::Verdict::Solvable) {
        QList<int> cells{state.CurLevel.HeadCell};
        for (const proof::RouteStep &step : result.routeShown())
            cells.append(step.headCell);
        Spielfeld->showRoute(cells);
    }
    const ProofReport report = proofReport(result);
    const std::optional<QByteArray> levelFile =
        result.verdict == LevelProofResult::Verdict::Solvable ? rules.testPlayFile() : std::nullopt;
    const QByteArray solution = levelFile ? solutionReplay(result, *levelFile, state.LevelNo) : QByteArray();
    if (solution.isEmpty()) {
        showMessage(report.icon, report.text, ProofReportAt);
        return;
    }
    // The report offers to play the route found in the game, as a replay of the level on screen.
    const QMessageBox::StandardButton answer = platform::showMessage(
        this, messageIcon(report.icon), translatedMessage(report.text), QMessageBox::Ok | QMessageBox::Apply,
        platform::outerFrame(this).topLeft() + ProofReportAt, {{QMessageBox::Apply, tr("Lösung zeigen")}});
    if (answer == QMessageBox::Apply)
        startGameProgram(*levelFile, state.LevelNo, solution);
}

bool TMainForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == EditPasswort && event->type() == QEvent::ShortcutOverride
        && isCommandKey(QKeySequence(static_cast<QKeyEvent *>(event)->keyCombination())))
        return true;
    if (event->type() == QEvent::KeyPress && watched == static_cast<QObject *>(windowHandle())) {
        const auto *key = static_cast<QKeyEvent *>(event);
        rules.FormKeyPress(key->key() == Qt::Key_Escape ? EscapeKey
                           : key->text().isEmpty()      ? 0
                                                        : key->text().front().unicode());
    }
    // The two entries are the window's only controls that take the focus, so the focus moves
    // wherever one of them gains it. Gaining it again as the window is activated anew changes
    // nothing: the rules know where it was.
    if (event->type() == QEvent::FocusIn && watched == EditPasswort)
        rules.moveFocus(Entry::Password);
    if (event->type() == QEvent::FocusIn && watched == EditNr)
        rules.moveFocus(Entry::NumberEntry);
    // The board takes the focus only while a tool is chosen, so that the selection's keys reach it.
    if (event->type() == QEvent::FocusIn && watched == Spielfeld)
        rules.moveFocus(Entry::None);
    return QMainWindow::eventFilter(watched, event);
}

void TMainForm::closeEvent(QCloseEvent *event)
{
    // Ignoring the event is what keeps the window open when the rules refuse. The help window is
    // closed only after they agree, so a refusal leaves it as it was.
    if (!rules.requestClose()) {
        event->ignore();
        return;
    }
    help->close();
    QMainWindow::closeEvent(event);
}

// A proof's route shows the board as it was proven: any change to the board ends it, so it
// stays until the next one.
void TMainForm::drawTile(int cell, Tile tile, bool onScreen)
{
    // A tile drawn with onScreen false is passed on without ending the route.
    if (onScreen)
        Spielfeld->clearRoute();
    Spielfeld->drawTile(cell, tile, onScreen);
}

void TMainForm::paintBoard()
{
    Spielfeld->clearRoute();
    Spielfeld->paintBoard();
}

void TMainForm::setControlEnabled(Control control, bool enabled)
{
    using ControlWidget = std::pair<Control, QWidget *>;
    // Board stands for the whole panel: Qt disables children along with their parent, so the board
    // inside gets no mouse input while the panel is disabled.
    const std::array controls{
        ControlWidget{Control::NewLevel, NewLevel},   ControlWidget{Control::EditLevel, EditLevel},
        ControlWidget{Control::LevelBack, LevelBack}, ControlWidget{Control::EraseLevel, EraseLevel},
        ControlWidget{Control::SaveLevel, SaveLevel}, ControlWidget{Control::Board, SpielFeldPanel},
        ControlWidget{Control::Undo, UndoButton},     ControlWidget{Control::Redo, RedoButton},
    };
    // Every control of the enum has its widget, in the enum's order.
    static_assert(std::tuple_size_v<decltype(controls)> == ControlCount);
    // The value of the enum is the index. A missing row fails the static_assert when compiling; a
    // row in the wrong place is caught only by the Q_ASSERT, in debug builds.
    const auto &[named, widget] = controls[std::size_t(control)];
    Q_ASSERT(named == control);
    widget->setEnabled(enabled);
}

void TMainForm::showPassword(const QString &text, bool readOnly)
{
    EditPasswort->showPassword(text);
    EditPasswort->setReadOnly(readOnly);
}

QString TMainForm::passwordText() const
{
    return EditPasswort->text();
}

void TMainForm::showLevelNr(const QString &caption)
{
    LevelNr->setText(caption);
    LevelNr->resize(std::max(72, LevelNr->sizeHint().width()), LevelNr->height());
    Spielfeld->setAccessibleName(tr("Spielfeld, Level %1").arg(state.LevelNo));
}

void TMainForm::showNumberEntry()
{
    // Computed at each opening, because the place of the digits depends on the caption and font
    // the label has now.
    EditNr->setGeometry(numberEntryPlace(LevelNr, centralWidget()->width()));
    EditNr->clear();
    EditNr->show();
    // The entry lies over the digits of LevelNr, so it has to be above that label in the stacking
    // order.
    EditNr->raise();
    // The focus gain comes back through eventFilter() as rules.moveFocus(Entry::NumberEntry).
    EditNr->setFocus(Qt::OtherFocusReason);
}

void TMainForm::hideNumberEntry()
{
    // If the entry has the focus, Qt passes it on to another control as the entry is hidden, so
    // rules.moveFocus() can be called from within this line.
    EditNr->hide();
}

QString TMainForm::numberText() const
{
    return EditNr->text();
}

// Called while the entry loses the focus: taking it back at once keeps the control that was
// about to get it from ever being entered.
void TMainForm::focusNumberEntry()
{
    EditNr->setFocus(Qt::OtherFocusReason);
}

void TMainForm::focusPasswordField()
{
    EditPasswort->setFocus(Qt::OtherFocusReason);
}

void TMainForm::movePfeil(const QString &text, int top)
{
    Pfeil->setText(text);
    Pfeil->move(Pfeil->x(), top);
    Auswahl1->setAccessibleDescription(PaletteEntryNames::describe(true, state.SelectedCode));
    Auswahl2->setAccessibleDescription(PaletteEntryNames::describe(false, state.SelectedCode));
}

void TMainForm::levelTableChanged()
{
    // The rules tell of the first view while the window is still being made.
    if (Companion)
        Companion->showTable();
}

// The level files the dialogs offer first: Tarso.dat, the sets shared as .tarso, any file.
QString TMainForm::levelFileFilter()
{
    return tr("Leveldateien (*.dat *.tarso);;Alle Dateien (*)");
}

namespace {

std::optional<FilePath> chosenFile(const QString &name)
{
    if (name.isEmpty())
        return std::nullopt;
    return FilePath(name);
}

} // namespace

std::optional<FilePath> TMainForm::askFileToOpen(const FilePath &edited)
{
    return chosenFile(QFileDialog::getOpenFileName(this, tr("Leveldatei öffnen"),
                                                   QFileInfo(edited.text()).absolutePath(), levelFileFilter()));
}

// The dialog asks itself before it names a file that is there.
std::optional<FilePath> TMainForm::askFileToSaveAs(const FilePath &edited)
{
    return chosenFile(QFileDialog::getSaveFileName(this, tr("Leveldatei speichern unter"),
                                                   QFileInfo(edited.text()).absolutePath(), levelFileFilter()));
}

void TMainForm::showMessage(Icon icon, const QString &text, std::optional<QPoint> offset)
{
    std::optional<QPoint> topLeft;
    // The offset counts from the outer frame, title bar included. Without one, topLeft stays empty
    // and the placing is left to platform::showMessage().
    if (offset)
        topLeft = platform::outerFrame(this).topLeft() + *offset;
    platform::showMessage(this, messageIcon(icon), translatedMessage(text), QMessageBox::Ok, topLeft);
}

void TMainForm::tellStandardError(const QString &line)
{
    QTextStream(stderr) << "TarsoEdit: " << line << '\n';
}

EditorDialogs::Answer TMainForm::ask(const QString &text, bool withAbort, QPoint offset)
{
    QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No;
    if (withAbort)
        buttons |= QMessageBox::Abort;
    const QPoint topLeft = platform::outerFrame(this).topLeft() + offset;
    switch (platform::showMessage(this, QMessageBox::Question, translatedMessage(text), buttons, topLeft)) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    // Any result other than Yes or No ends here. It counts as Abort where that was offered and as
    // No otherwise, so nothing but the Yes button is taken for consent.
    default: return withAbort ? Answer::Abort : Answer::No;
    }
}

void TMainForm::showPreview(const QList<CellTile> &cells)
{
    Spielfeld->showPreview(cells);
}

void TMainForm::clearPreview()
{
    Spielfeld->showPreview({});
}

void TMainForm::showSelection(const QRect &cells)
{
    Spielfeld->showSelection(cells);
    enableSelectionKeys();
}

void TMainForm::showPointerCell(int cell)
{
    drawingTools->showPointerCell(cell);
}

void TMainForm::showTool(Tool tool, int wormHeading)
{
    drawingTools->showTool(tool, wormHeading);
    Spielfeld->setFocusPolicy(tool == Tool::None ? Qt::NoFocus : Qt::ClickFocus);
}

void TMainForm::putOnClipboard(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

QString TMainForm::clipboardText() const
{
    return QGuiApplication::clipboard()->text();
}

void TMainForm::enableSelectionKeys()
{
    const bool on = !rules.selectedCells().isEmpty() || CellClipboard::fromText(clipboardText()).has_value();
    for (QShortcut *key : selectionKeys)
        key->setEnabled(on);
}

} // namespace tarso::editor
