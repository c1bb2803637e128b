// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "editordialogs.h"
#include "editorrules.h"
#include "editorstate.h"
#include "editorview.h"
#include "levelproof.h"

#include <QImage>
#include <QMainWindow>

class QFrame;
class QLabel;
class QLineEdit;
class QProgressDialog;
class QShortcut;
class QToolButton;

namespace tarso {
class TInfoBoxDlg;
namespace platform {
class HelpWindow;
class BoardPaintBox;
class PaintBox;
} // namespace platform
} // namespace tarso

namespace tarso::editor {

class CompanionWindow;
class DrawingToolsPanel;
class PasswordField;

// The editor's one window: the tool bar, the board and the two palettes. It turns the user's
// clicks into calls of the rules and shows what they draw.
class TMainForm : public QMainWindow, private EditorView, private EditorDialogs {
    Q_OBJECT

public:
    // The editor starts on Tarso.dat in `levelFolder`. `fromCdRom`: that folder lies on a CD, where
    // nothing is changed or saved.
    TMainForm(const FilePath &levelFolder, bool fromCdRom);
    ~TMainForm() override;

    const EditorState &editorState() const { return state; }
    const QImage &kopie() const;
    // The drawing tools' panel, which the window keeps hidden for a window beside it to hold.
    DrawingToolsPanel *drawingToolsPanel() const { return drawingTools; }

    QFrame *MenuPanel;
    QToolButton *NewLevel;
    QToolButton *EditLevel;
    QToolButton *LevelBack;
    QToolButton *EraseLevel;
    QToolButton *SaveLevel;
    QToolButton *UndoButton;
    QLabel *LPasswort;
    PasswordField *EditPasswort;
    QToolButton *RedoButton;
    QToolButton *TestLevel;
    QToolButton *ProveLevel;
    QToolButton *InfoButton;
    QToolButton *HilfeButton;
    QToolButton *BeendenButton;
    QFrame *SpielFeldPanel;
    platform::BoardPaintBox *Spielfeld;
    QFrame *Panel1;
    platform::PaintBox *Auswahl1;
    platform::PaintBox *Auswahl2;
    QLabel *Pfeil;
    QLabel *LevelNr;
    QLineEdit *EditNr;
    TInfoBoxDlg *InfoBoxDlg;
    // Beside the window, "Levelübersicht": F6 opens and closes it.
    CompanionWindow *Companion = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;
    // The window sees every key before its controls do; the two entries report their focus.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildWindow();
    void buildToolBar();
    void buildPalettes();
    QToolButton *speedButton(QWidget *parent, int left, int width, const QIcon &glyph, const QString &hint);

    static QString levelFileFilter();
    void InfoButtonClick();
    void proofFinished(const LevelProofResult &result);
    // The game on `levelFile` in a private folder: a test game at `level`, or with `replay` the
    // game shown again, the route the proof found.
    void startGameProgram(const QByteArray &levelFile, int level, const QByteArray &replay);

    // EditorView
    void drawTile(int cell, Tile tile, bool onScreen) override;
    void paintBoard() override;
    void setControlEnabled(Control control, bool enabled) override;
    void showPassword(const QString &text, bool readOnly) override;
    QString passwordText() const override;
    void showLevelNr(const QString &caption) override;
    void showNumberEntry() override;
    void hideNumberEntry() override;
    QString numberText() const override;
    void focusNumberEntry() override;
    void focusPasswordField() override;
    void movePfeil(const QString &text, int top) override;
    void startTestGame(const QByteArray &levelFile, int level) override;
    void startProof() override;
    void levelTableChanged() override;
    void showPreview(const QList<CellTile> &cells) override;
    void clearPreview() override;
    void showSelection(const QRect &cells) override;
    void showPointerCell(int cell) override;
    void showTool(Tool tool, int wormHeading) override;
    void putOnClipboard(const QString &text) override;
    QString clipboardText() const override;
    void enableSelectionKeys();

    // EditorDialogs
    void showMessage(Icon icon, const QString &text, std::optional<QPoint> offset) override;
    Answer ask(const QString &text, bool withAbort, QPoint offset) override;
    void tellStandardError(const QString &line) override;
    std::optional<FilePath> askFileToOpen(const FilePath &edited) override;
    std::optional<FilePath> askFileToSaveAs(const FilePath &edited) override;

    EditorState state;
    EditorRules rules;
    QImage Auswahl1Picture;
    QImage Auswahl2Picture;
    platform::HelpWindow *help = nullptr;
    LevelProof *proof = nullptr;
    QProgressDialog *proofRunning = nullptr;
    DrawingToolsPanel *drawingTools = nullptr;
    QList<QShortcut *> selectionKeys;
};

} // namespace tarso::editor
