#pragma once

#include <QStyle>

class QAbstractButton;

namespace tarso::platform {

// Gives `button` the style's standard icon `icon` when the button is first shown, before it is
// painted. Looking the first standard icon up reads the desktop's icon theme, which costs the
// program's start noticeably, while the buttons that carry such icons all sit in dialogs that
// are built at start but shown later, if at all. (Qt polishes every new widget as soon as the
// event loop runs, so the polish would come too early.) The buttons stand at fixed places and
// sizes, so nothing measures them before they show.
void setStyleIconWhenShown(QAbstractButton *button, QStyle::StandardPixmap icon);

} // namespace tarso::platform
