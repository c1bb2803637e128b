// SPDX-License-Identifier: GPL-3.0-or-later

#include "tinfoboxdlg.h"

#include "tinfobox.h"
#include "windowplacement.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <memory>

namespace tarso {

TInfoBoxDlg::TInfoBoxDlg(const QString &programName, const QString &version, QWidget *owner)
    : QObject(owner), ProgramName(programName), Version(version), owner(owner)
{
}

void TInfoBoxDlg::centreOver(const QWidget *window, QSize boxSize)
{
    const QRect frame = platform::outerFrame(window);
    // A frame at left 100 and 800 wide with a box 277 wide gives 100 + 523 / 2 = 361. A box larger
    // than the frame sticks out on both sides.
    Left = frame.left() + (frame.width() - boxSize.width()) / 2;
    Top = frame.top() + (frame.height() - boxSize.height()) / 2;
}

bool TInfoBoxDlg::Execute()
{
    // The owner is the dialog's parent, yet the dialog is destroyed on return, so repeated calls
    // do not pile up hidden dialogs under the owner.
    const auto dialog = std::make_unique<TInfoBox>(owner);
    dialog->ProgramName->setText(ProgramName);
    dialog->Version->setText(tr("Version : ") + Version);
    dialog->setWindowTitle(ProgramName + tr(" - Info über ..."));
    platform::moveOnScreen(dialog.get(), QPoint(Left, Top));
    dialog->ProgramIcon->setPixmap(QApplication::windowIcon().pixmap(32, 32));
    return dialog->exec() == QDialog::Accepted;
}

} // namespace tarso
