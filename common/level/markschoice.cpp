// SPDX-License-Identifier: GPL-3.0-or-later

#include "markschoice.h"

#include "settingsfile.h"

#include <QSettings>

namespace tarso {

// Reads one on/off setting and turns each failure into off: settingsFileFault() must run before
// QSettings opens the file, and a load status other than NoError discards the value.
QString marksChoiceKey()
{
    return QStringLiteral("Board/Marks");
}

bool marksChoiceIn(const QSettings &stored)
{
    return readSwitch(stored, marksChoiceKey(), false);
}

bool readMarksChoice(const QString &file)
{
    if (settingsFileFault(file) != SettingsFileFault::None)
        return false;
    const QSettings stored(file, QSettings::IniFormat);
    return stored.status() == QSettings::NoError && marksChoiceIn(stored);
}

} // namespace tarso
