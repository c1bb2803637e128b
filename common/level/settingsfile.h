// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QSettings;

namespace tarso {

// The programs' settings file, $XDG_CONFIG_HOME/tarso/tarso.ini (by default
// ~/.config/tarso/tarso.ini); the game keeps all its settings there.
QString settingsFile();

// What keeps a settings file from being read or replaced. QSettings opens it blocking and reads
// it whole before it reads or writes a value: a FIFO would hold the program before its window
// appears, a file of hundreds of megabytes would be held in memory many times over. Neither was
// written by the game, so neither is replaced either.
enum class SettingsFileFault {
    None,          // a regular file of a settings file's size, or no file at all
    NoRegularFile, // a FIFO, a device or a folder has the name
    TooLarge,      // larger than any settings file the game writes, by far
};

// Larger than any settings file the game writes by far; one that large was not written by it.
inline constexpr qint64 LargestSettingsFile = 64 * 1024;

SettingsFileFault settingsFileFault(const QString &file);

// A switch in settings read: "true" or "1", "false" or "0", the fallback for anything else.
// QVariant takes every word but "false" and "0" for true; here only what was written counts.
bool readSwitch(const QSettings &file, const QString &key, bool fallback);

} // namespace tarso
