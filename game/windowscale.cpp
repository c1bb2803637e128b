// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowscale.h"

#include <QFrame>

#include <algorithm>

namespace tarso::game {

namespace {

// Scales a client widget and the widgets on it from a snapshot taken at construction. setScale
// multiplies those stored values, not the current ones, so going from 2 to 3 gives 3×, not 6×.
QFont scaledFont(QFont font, int scale)
{
    // Needs a font sized in pixels: pixelSize() is -1 for one sized in points.
    font.setPixelSize(font.pixelSize() * scale);
    return font;
}

} // namespace

WindowScale::WindowScale(QWidget *client) : client(client), unscaledClient(client->size()), clientFont(client->font())
{
    for (QWidget *widget : client->findChildren<QWidget *>()) {
        const auto *frame = qobject_cast<QFrame *>(widget);
        controls.push_back({widget, widget->geometry(), widget->font(), widget->testAttribute(Qt::WA_SetFont),
                            frame ? frame->lineWidth() : 0, frame ? frame->midLineWidth() : 0});
    }
}

int WindowScale::largestFitting(QSize picture, QSize area)
{
    // Whole-number division rounds down: 500×400 in 1100×1300 gives 2 and 3, so 2.
    return std::max(1, std::min(area.width() / picture.width(), area.height() / picture.height()));
}

int WindowScale::largestWindowFitting(QSize picture, QSize chrome, QSize available, int largest)
{
    return std::min(largest, largestFitting(picture, available - chrome));
}

void WindowScale::setScale(int scale)
{
    // Set first, since clientSize() multiplies by it.
    current = scale;
    client->setFixedSize(clientSize());
    client->setFont(scaledFont(clientFont, scale));
    for (const Control &control : controls) {
        QWidget *widget = control.widget;
        // The pointer turns null once its widget is destroyed.
        if (!widget)
            continue;
        widget->setGeometry(QRect(control.geometry.topLeft() * scale, control.geometry.size() * scale));
        // Setting a font on the others would stop them inheriting their parent's.
        if (control.ownFont)
            widget->setFont(scaledFont(control.font, scale));
        if (auto *frame = qobject_cast<QFrame *>(widget)) {
            frame->setLineWidth(control.lineWidth * scale);
            frame->setMidLineWidth(control.midLineWidth * scale);
        }
    }
}

} // namespace tarso::game
