// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "filepath.h"

#include <QPoint>
#include <QString>

#include <optional>

namespace tarso::editor {

// The editor's modal message boxes as the rules open them, and its lines on standard error; the window answers with real boxes,
// tests with scripts. Offsets count from the main window's outer top-left corner.
class EditorDialogs {
public:
    enum class Icon { Information, Warning, Error };
    enum class Answer { Yes, No, Abort };

    virtual ~EditorDialogs() = default;

    // A box with an OK button at `offset`, or centred on the screen without one.
    virtual void showMessage(Icon icon, const QString &text, std::optional<QPoint> offset) = 0;

    // A question with Yes and No, and Abort when `withAbort` is set. A box closed without a
    // button answers Abort, or No where there is no Abort.
    virtual Answer ask(const QString &text, bool withAbort, QPoint offset) = 0;

    // One line on standard error: what the system said beside a box, whose text stays the
    // editor's own, or a fault of the level file the editor starts on without a box.
    virtual void tellStandardError(const QString &line) = 0;

    // The file dialogs of the other level files, opening in the folder of `edited`, the file
    // edited now; none when the user cancels. The save dialog asks itself before it names a file
    // that is there: a file it names may be replaced.
    virtual std::optional<FilePath> askFileToOpen(const FilePath &edited) = 0;
    virtual std::optional<FilePath> askFileToSaveAs(const FilePath &edited) = 0;
};

} // namespace tarso::editor
