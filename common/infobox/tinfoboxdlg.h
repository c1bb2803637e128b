// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QSize>
#include <QString>

class QWidget;

namespace tarso {

// The info box as each program's main window holds it: the program's own name and version,
// and where the dialog appears. Execute builds a fresh dialog every time.
class TInfoBoxDlg : public QObject {
    Q_OBJECT

public:
    TInfoBoxDlg(const QString &programName, const QString &version, QWidget *owner);

    QString ProgramName;
    QString Version;
    int Left = 0;
    int Top = 0;

    // Left and Top that centre a box of `boxSize` over the window's outer frame, as each
    // program reckons its box's size.
    void centreOver(const QWidget *window, QSize boxSize);

    // Shows the dialog modally at (Left, Top), moved onto the screen where it would stand off
    // it; true when it was left with OK.
    bool Execute();

private:
    QWidget *owner;
};

} // namespace tarso
