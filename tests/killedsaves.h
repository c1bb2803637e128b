// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include <functional>

namespace tarso::test {

// A save the kill test interrupts: the file it replaces, as it is before and after, and the
// files its folder holds beside it.
struct KilledSave {
    QString name;
    QString fileName;
    QByteArray before;
    QByteArray after;
    QMap<QString, QByteArray> beside;
};

QList<KilledSave> killedSaves();

// Runs the save called `name` in `folder`, which holds its files as before: reads and readies
// all it needs, calls `readyToSave`, then saves as the program does. Returns the error the
// program would show, empty on success.
QString performSave(const QString &name, const QString &folder, const std::function<void()> &readyToSave);

} // namespace tarso::test
