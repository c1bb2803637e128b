// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>

namespace tarso::platform {

// A paint box: it keeps no picture of its own and copies an image kept elsewhere (the
// off-screen board Kopie for the board Spielfeld, a palette's picture) whenever it must be
// painted. Presses, and moves with a button held, are passed on in the image's pixels.
class PaintBox : public QWidget {
    Q_OBJECT

public:
    PaintBox(const QImage &image, QWidget *parent);

signals:
    void pressed(Qt::MouseButton button, QPoint pixel);
    // The pointer moved while `buttons` are held; it may have left the box since the press.
    void moved(Qt::MouseButtons buttons, QPoint pixel);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    const QImage &image;
};

} // namespace tarso::platform
