/*
 * Puts off the icon lookup until the button's first Show event, through a one-shot event filter
 * parented to the button.
 */
#include "styleicon.h"

#include <QAbstractButton>
#include <QEvent>

namespace tarso::platform {

namespace {

// Watches its button for its first showing, then sets the icon and goes.
class StyleIconOnShow : public QObject {
public:
    StyleIconOnShow(QAbstractButton *button, QStyle::StandardPixmap icon) : QObject(button), icon(icon)
    {
        button->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            auto *button = static_cast<QAbstractButton *>(watched);
            button->setIcon(button->style()->standardIcon(icon));
            button->removeEventFilter(this);
            // Deferred, since this object's own eventFilter is still running.
            deleteLater();
        }
        // Never consumes the event, so the button still handles its Show.
        return false;
    }

private:
    QStyle::StandardPixmap icon;
};

} // namespace

void setStyleIconWhenShown(QAbstractButton *button, QStyle::StandardPixmap icon)
{
    // As its parent, the button deletes the filter if it is never shown.
    new StyleIconOnShow(button, icon);
}

} // namespace tarso::platform
