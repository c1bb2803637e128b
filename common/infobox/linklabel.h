// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>
#include <QUrl>

namespace tarso {

// A blue label that opens an address through the desktop when clicked.
class LinkLabel : public QLabel {
    Q_OBJECT

public:
    LinkLabel(const QString &text, const QUrl &address, QWidget *parent);

    QUrl address() const { return target; }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QUrl target;
};

} // namespace tarso
