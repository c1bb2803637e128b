// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMessageBox>
#include <QPoint>
#include <QString>

#include <optional>

namespace tarso::platform {

// A modal message box with its top-left corner at `topLeft` on the screen (moved onto the
// screen where it would stand off it), or centred on the screen when no position is given.
// A carriage return in the text is a line break. `captions` names buttons of the box anew.
QMessageBox::StandardButton showMessage(QWidget *parent, QMessageBox::Icon icon, const QString &text,
                                        QMessageBox::StandardButtons buttons,
                                        std::optional<QPoint> topLeft = std::nullopt,
                                        const QList<std::pair<QMessageBox::StandardButton, QString>> &captions = {});

// Shows a problem met at a program's start, before its window shows (a folder that cannot be
// made, say), in a warning box at the centre of the screen; nothing when `problem` is empty. The
// program goes on.
void showStartProblem(const QString &problem);

} // namespace tarso::platform
