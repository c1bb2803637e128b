// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>

namespace tarso::platform {

// A paint box: it keeps no picture of its own and copies an image kept elsewhere (the
// off-screen board Kopie for the board Spielfeld, a palette's picture) whenever it must be
// painted. Presses, moves (with a button held, or with none where the mouse is tracked) and
// releases are passed on in the image's pixels.
class PaintBox : public QWidget {
    Q_OBJECT

public:
    PaintBox(const QImage &image, QWidget *parent);

    // The image is shown `scale` times its own size, each of its pixels a square of whole
    // pixels; the box keeps its size, which its owner sets.
    void setScale(int scale) { shownScale = scale; }
    int scale() const { return shownScale; }

signals:
    void pressed(Qt::MouseButton button, QPoint pixel);
    // The pointer moved while `buttons` are held; it may have left the box since the press.
    // Both report pixels of the image, whatever its scale on screen.
    void moved(Qt::MouseButtons buttons, QPoint pixel);
    void released(Qt::MouseButton button, QPoint pixel);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    const QImage &image;
    int shownScale = 1;
};

} // namespace tarso::platform
