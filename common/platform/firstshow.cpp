// SPDX-License-Identifier: GPL-3.0-or-later

#include "firstshow.h"

#include <QEvent>
#include <QWidget>

namespace tarso::platform {

namespace {

// Watches its widget for its first showing, finishes it and goes.
class FirstShowWatcher : public QObject {
public:
    FirstShowWatcher(QWidget *widget, std::function<void()> finish) : QObject(widget), finish(std::move(finish))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            // The filter goes before `finish` runs, so a later showing cannot run it again.
            watched->removeEventFilter(this);
            finish();
            // The watcher is still inside its own event filter here, so its deletion waits for the
            // event loop.
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> finish;
};

} // namespace

void whenFirstShown(QWidget *widget, std::function<void()> finish)
{
    // The widget owns the watcher: if it is never shown, both go together.
    new FirstShowWatcher(widget, std::move(finish));
}

} // namespace tarso::platform
