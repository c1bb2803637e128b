#include "formparts.h"

#include "firstshow.h"
#include "fonts.h"
#include "messagebox.h"

#include <QFrame>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace tarso::platform {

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

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette colours = widget->palette();
    colours.setColor(QPalette::WindowText, colour);
    colours.setColor(QPalette::Text, colour);
    widget->setPalette(colours);
}

namespace {

QFrame *panel(QWidget *parent, const QRect &geometry, QFrame::Shadow shadow, int lineWidth)
{
    auto *frame = new QFrame(parent);
    frame->setFrameStyle(QFrame::Panel | shadow);
    frame->setLineWidth(lineWidth);
    frame->setGeometry(geometry);
    return frame;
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
    line->setGeometry(geometry.x(), geometry.y(), geometry.width(), 2);
    return line;
}

QPushButton *iconButton(QWidget *parent, QStyle::StandardPixmap icon, const QString &caption, const QRect &geometry)
{
    auto *button = new QPushButton(caption, parent);
    button->setGeometry(geometry);
    whenFirstShown(button, [button, icon] { button->setIcon(button->style()->standardIcon(icon)); });
    return button;
}

void setEditFont(QLineEdit *edit, const QFont &font)
{
    whenFirstShown(edit, [edit, font] { edit->setFont(font); });
}

QPushButton *okButton(QWidget *parent, const QRect &geometry)
{
    QPushButton *button = iconButton(parent, QStyle::SP_DialogOkButton, QStringLiteral("OK"), geometry);
    button->setDefault(true);
    return button;
}

void removeBorderIcons(QWidget *dialog)
{
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

QWidget *setUpMainWindow(QMainWindow *window, const QString &title, QSize clientSize)
{
    window->setObjectName(QStringLiteral("MainForm"));
    window->setWindowTitle(title);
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
    window->layout()->setSizeConstraint(QLayout::SetFixedSize);
    if (QScreen *screen = window->screen())
        window->move(screen->availableGeometry().center() - QPoint(window->sizeHint().width() / 2, window->sizeHint().height() / 2));
}

void placeDialog(QWidget *dialog, int left, int top)
{
    dialog->move(left, top);
    keepOnScreen(dialog);
}

} // namespace tarso::platform
