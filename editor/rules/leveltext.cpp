// SPDX-License-Identifier: GPL-3.0-or-later

// Levels as text on the clipboard: the text level format, so that a level can go into a message
// or a forum post and come back into any editor.

#include "editormessages.h"
#include "editorrules.h"
#include "textlevel.h"

namespace tarso::editor {

void EditorRules::CopyLevelTextClick()
{
    view.putOnClipboard(formatTextLevel(state.LevelNo, state.CurLevel));
}

void EditorRules::pasteLevelText(const QString &text, PasteTarget where)
{
    const TextLevelParse parse = parseOneTextLevel(text);
    if (!parse.error.isEmpty()) {
        dialogs.showMessage(EditorDialogs::Icon::Error, notALevelText(parse.error), NotALevelTextAt);
        return;
    }
    if (where == PasteTarget::NewLevel) {
        addLevelBehindLast(parse.levels.front().level);
        return;
    }
    // The protected view, a read-only medium and the open number entry all leave the board
    // disabled: the working copy is not to be changed there.
    if (boardEditable)
        pasteOver(parse.levels.front().level);
}

// The new level is made as NewLevel makes one, and the level then lies over its template: a
// change that undo takes back and the change prompt asks about.
void EditorRules::addLevelBehindLast(const TLevel &level)
{
    if (!mayAddLevelBehindLast())
        return;
    const qint32 lastBefore = state.LastLevel;
    NewLevelClick();
    if (state.LastLevel != lastBefore && boardEditable)
        pasteOver(level);
}

bool EditorRules::mayAddLevelBehindLast() const
{
    return !state.ReadOnlyMedium && state.LastLevel <= state.SavedLastLevel && state.LastLevel < HighestLevelIndex;
}

QList<QByteArray> EditorRules::passwordsInUse() const
{
    QList<QByteArray> passwords;
    for (int n = 0; n <= state.LastLevel; ++n)
        passwords.append(state.Levels[std::size_t(n)].Password.significant());
    passwords.append(state.CurLevel.Password.significant());
    return passwords;
}

// The text's own number does not count: the level takes the place it is pasted to.
void EditorRules::pasteOver(TLevel pasted)
{
    if (pasted.Password.significant().startsWith("STUFE"))
        pasted.Password.assign(defaultPassword(state.LevelNo));
    if (state.LevelNo == 0) {
        // The title picture holds no worm, and a title copied from the stock set would make
        // records 0..40 of this one read-only for good.
        for (int n = 1; n <= CellCount; ++n) {
            if (pasted.cell(n) == WormCell)
                pasted.cell(n) = Floor;
        }
        pasted.HeadCell = pasted.MidCell = pasted.TailCell = 0;
        if (pasted.Password.significant() == ProtectionMarker)
            pasted.Password.assign({});
    }
    endStroke();
    const TLevel before = state.CurLevel;
    state.CurLevel = pasted;
    if (!recordStep(before))
        return;
    redrawChangedCells(before);
    showPassword(state.CurLevel.Password.text(), false);
    setModified(!history.isClean());
}

} // namespace tarso::editor
