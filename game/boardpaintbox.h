#pragma once

#include <QImage>
#include <QWidget>

namespace tarso::game {

// The board on screen, Spielfeld: it keeps no picture of its own and copies the off-screen
// board Kopie whenever it must be painted.
class BoardPaintBox : public QWidget {
    Q_OBJECT

public:
    BoardPaintBox(const QImage &kopie, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const QImage &kopie;
};

} // namespace tarso::game
