// SPDX-License-Identifier: GPL-3.0-or-later

#include "settingsfile.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>

#include <sys/stat.h>

namespace tarso {

QString settingsFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/tarso/tarso.ini");
}

SettingsFileFault settingsFileFault(const QString &file)
{
    // A file that cannot even be looked at is one QSettings cannot open either: it gives no
    // values, and a write fails, without waiting.
    struct stat status {};
    if (::stat(QFile::encodeName(file).constData(), &status) != 0)
        return SettingsFileFault::None;
    if (!S_ISREG(status.st_mode))
        return SettingsFileFault::NoRegularFile;
    if (status.st_size > LargestSettingsFile)
        return SettingsFileFault::TooLarge;
    return SettingsFileFault::None;
}

bool readSwitch(const QSettings &file, const QString &key, bool fallback)
{
    const QString text = file.value(key).toString().trimmed().toLower();
    if (text == u"true" || text == u"1")
        return true;
    if (text == u"false" || text == u"0")
        return false;
    return fallback;
}

} // namespace tarso
