// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <vector>

namespace tarso::game {

// The game's picture, its client area with every control on it, at a whole-number scale: each
// control's place, size, font and bevel are its own at 1× times the scale, so that text and
// bevels stay as crisp as the tiles. Pictures on the controls are their owner's to scale.
class WindowScale {
public:
    // Takes `client` and the controls on it as they stand now, at 1×.
    explicit WindowScale(QWidget *client);

    // The largest whole scale at which a picture of `picture` fits into `area`, at least 1.
    static int largestFitting(QSize picture, QSize area);
    // The largest scale up to `largest` at which a window showing `picture` within `chrome`
    // (its frame and menu bar, which do not scale) fits into the screen's `available` area; at
    // least 1.
    static int largestWindowFitting(QSize picture, QSize chrome, QSize available, int largest);

    int scale() const { return current; }
    QSize clientSize() const { return unscaledClient * current; }
    void setScale(int scale);

private:
    struct Control {
        QPointer<QWidget> widget;
        QRect geometry;
        // Only for controls that have a font of their own; the others take their parent's.
        QFont font;
        bool ownFont;
        int lineWidth;
        int midLineWidth;
    };

    QWidget *client;
    QSize unscaledClient;
    QFont clientFont;
    std::vector<Control> controls;
    int current = 1;
};

} // namespace tarso::game
