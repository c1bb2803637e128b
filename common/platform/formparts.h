// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStyle>

class QFont;
class QFrame;
class QLineEdit;
class QMainWindow;
class QLabel;
class QPushButton;
class QWidget;

namespace tarso::platform {

// The pieces the forms are built from, at the positions and sizes their layouts give.

inline const QColor Silver(192, 192, 192);

// Gives a widget's background the colour, filled.
void setBackground(QWidget *widget, const QColor &colour);
void setTextColour(QWidget *widget, const QColor &colour);
// The background of a text field.
void setFieldBackground(QWidget *field, const QColor &colour);
// A line edit lays its text out, loading its font, as soon as it is given one; the edit gets
// `font` when it is first shown (see whenFirstShown).
void setEditFont(QLineEdit *edit, const QFont &font);

// A panel with a lowered bevel.
QFrame *loweredPanel(QWidget *parent, const QRect &geometry);
// A panel with a raised bevel, as a tool bar stands.
QFrame *raisedPanel(QWidget *parent, const QRect &geometry);

// A separator line along the top of `geometry`.
QFrame *bevelLine(QWidget *parent, const QRect &geometry);

// A push button with a caption and the style's standard icon `icon`, which it gets when it is
// first shown (see whenFirstShown); `glyphSpacing` pixels between the two, or the style's own
// spacing for 0.
QPushButton *iconButton(QWidget *parent, QStyle::StandardPixmap icon, const QString &caption, const QRect &geometry,
                        int glyphSpacing = 0);
// The standard OK button: caption "OK", a tick, the default button.
QPushButton *okButton(QWidget *parent, const QRect &geometry, int glyphSpacing = 0);

// A dialog without any border icons: no system menu and no close box.
void removeBorderIcons(QWidget *dialog);

// Sets a program's main window up: its title, a fixed client area without a maximize button,
// since the board does not scale, silver, with the forms' font. Returns the client area, on
// which the controls stand.
QWidget *setUpMainWindow(QMainWindow *window, const QString &title, QSize clientSize);
// Once the controls stand: the window keeps its size, and its frame stands in the middle of its
// screen.
void centreMainWindow(QMainWindow *window);

} // namespace tarso::platform
