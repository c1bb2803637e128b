#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>

namespace tarso::platform {

// The board on screen, Spielfeld: it keeps no picture of its own and copies the off-screen
// board Kopie whenever it must be painted. Presses are passed on in board pixels.
class BoardPaintBox : public QWidget {
    Q_OBJECT

public:
    BoardPaintBox(const QImage &kopie, QWidget *parent);

signals:
    void pressed(Qt::MouseButton button, QPoint pixel);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    const QImage &kopie;
};

} // namespace tarso::platform
