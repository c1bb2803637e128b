// SPDX-License-Identifier: GPL-3.0-or-later

#include "formparts.h"

#include "firstshow.h"
#include "fonts.h"
#include "windowplacement.h"

#include <QFrame>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

namespace tarso::platform {

// Builds and colours the common parts of the forms and sets up the main window around them. The
// colour functions change a copy of the widget's palette and set it back, which leaves the other
// roles as they were. Icons and edit fonts are handed to whenFirstShown, so a button or edit is
// incomplete until it shows. For a main window, setUpMainWindow comes first, then the controls on
// the client area it returns, then centreMainWindow.
void setBackground(QWidget *widget, const QColor &colour)
{
    QPalette colours = widget->palette();
    colours.setColor(QPalette::Window, colour);
    widget->setPalette(colours);
    widget->setAutoFillBackground(true);
}

void setFieldBackground(QWidget *field, const QColor &colour)
{
    QPalette colours = field->palette();
    colours.setColor(QPalette::Base, colour);
    field->setPalette(colours);
}

// Labels draw with WindowText and text fields with Text; setting both lets one call serve either
// kind.
void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette colours = widget->palette();
    colours.setColor(QPalette::WindowText, colour);
    colours.setColor(QPalette::Text, colour);
    widget->setPalette(colours);
}

namespace {

// A disabled panel only takes no input: its bevel keeps the shades it has when enabled, where
// the desktop would grey them.
void keepBevelWhenDisabled(QWidget *panel)
{
    QPalette colours = panel->palette();
    // Only the disabled group is written, each shade copied from the active one.
    for (const auto shade : {QPalette::Light, QPalette::Midlight, QPalette::Mid, QPalette::Dark, QPalette::Shadow})
        colours.setColor(QPalette::Disabled, shade, colours.color(QPalette::Active, shade));
    panel->setPalette(colours);
}

QFrame *panel(QWidget *parent, const QRect &geometry, QFrame::Shadow shadow, int lineWidth)
{
    auto *frame = new QFrame(parent);
    frame->setFrameStyle(QFrame::Panel | shadow);
    keepBevelWhenDisabled(frame);
    frame->setLineWidth(lineWidth);
    frame->setGeometry(geometry);
    return frame;
}

// Puts `spacing` pixels between a button's glyph and its caption.
void spaceGlyph(QPushButton *button, int spacing)
{
    // Styles lay a button's glyph and caption out 4 pixels apart; the rest becomes clear space
    // on the glyph's right.
    constexpr int StyleSpacing = 4;
    const QSize glyph = button->iconSize();
    // With a 16 x 16 glyph and a spacing of 10, the picture becomes 22 x 16; a spacing of 4 or
    // less adds nothing.
    const QSize padded(glyph.width() + std::max(0, spacing - StyleSpacing), glyph.height());
    const qreal ratio = button->devicePixelRatioF();
    // The pixmap is sized in device pixels, 44 x 32 for 22 x 16 at ratio 2; setting its ratio lets
    // the painter work in logical pixels.
    QPixmap picture(padded * ratio);
    picture.setDevicePixelRatio(ratio);
    // A new pixmap's content is undefined, so the added strip must be cleared.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.drawPixmap(0, 0, button->icon().pixmap(glyph, ratio));
    painter.end();
    button->setIcon(QIcon(picture));
    // Without the larger icon size the padded picture would be shrunk to fit the old one.
    button->setIconSize(padded);
}

} // namespace

QFrame *loweredPanel(QWidget *parent, const QRect &geometry)
{
    return panel(parent, geometry, QFrame::Sunken, 2);
}

QFrame *raisedPanel(QWidget *parent, const QRect &geometry)
{
    return panel(parent, geometry, QFrame::Raised, 1);
}

QFrame *bevelLine(QWidget *parent, const QRect &geometry)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Raised);
    // The height given in `geometry` is ignored; the line is 2 pixels high.
    line->setGeometry(geometry.x(), geometry.y(), geometry.width(), 2);
    return line;
}

QPushButton *iconButton(QWidget *parent, QStyle::StandardPixmap icon, const QString &caption, const QRect &geometry,
                        int glyphSpacing)
{
    auto *button = new QPushButton(caption, parent);
    button->setGeometry(geometry);
    // The lambda outlives this call, so it captures by value. The button pointer stays good
    // because the watcher that holds the lambda is the button's child.
    whenFirstShown(button, [button, icon, glyphSpacing] {
        button->setIcon(button->style()->standardIcon(icon));
        // spaceGlyph repaints the icon already on the button, so it must follow setIcon.
        if (glyphSpacing > 0)
            spaceGlyph(button, glyphSpacing);
    });
    return button;
}

void setEditFont(QLineEdit *edit, const QFont &font)
{
    // The font is copied into the lambda, since the caller's may be gone by the time the edit
    // shows.
    whenFirstShown(edit, [edit, font] { edit->setFont(font); });
}

QPushButton *okButton(QWidget *parent, const QRect &geometry, int glyphSpacing)
{
    QPushButton *button = iconButton(parent, QStyle::SP_DialogOkButton, QStringLiteral("OK"), geometry, glyphSpacing);
    button->setDefault(true);
    return button;
}

void removeBorderIcons(QWidget *dialog)
{
    // This replaces the whole set of flags, and Qt hides a visible widget when its flags change,
    // so call it before the dialog shows.
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

QWidget *setUpMainWindow(QMainWindow *window, const QString &title, QSize clientSize)
{
    window->setObjectName(QStringLiteral("MainForm"));
    window->setWindowTitle(title);
    // CustomizeWindowHint turns the default decorations off, so each one wanted is named.
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    auto *client = new QWidget(window);
    client->setFixedSize(clientSize);
    setBackground(client, Silver);
    client->setFont(uiFont(FontFace::MsSansSerif, 11));
    window->setCentralWidget(client);
    return client;
}

void centreMainWindow(QMainWindow *window)
{
    // The window is held to its layout's size hint, which follows from the client area's fixed
    // size.
    window->layout()->setSizeConstraint(QLayout::SetFixedSize);
    // Its size settles before it is placed by it.
    window->adjustSize();
    centreOnScreen(window);
}

} // namespace tarso::platform
