// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QString>

namespace tarso::editor {

// What a screen reader says of the palettes, which are drawn pictures: the name of each entry
// and of the one chosen.
class PaletteEntryNames {
    Q_DECLARE_TR_FUNCTIONS(tarso::editor::PaletteEntryNames)

public:
    // The entry that places `selectedCode`, in the language spoken.
    static QString name(quint8 selectedCode);
    // A palette's description: its entries from the top, and the one chosen when it is this
    // palette's.
    static QString describe(bool firstPalette, quint8 selectedCode);
};

} // namespace tarso::editor
