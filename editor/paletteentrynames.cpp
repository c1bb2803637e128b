// SPDX-License-Identifier: GPL-3.0-or-later

#include "paletteentrynames.h"

#include "editor/rules/palette.h"

#include <QStringList>

#include <array>
#include <optional>
#include <utility>

namespace tarso::editor {

namespace {

// Each entry by the code it places, as the palettes show them from the top; the worm's entry
// places none.
constexpr std::array<std::pair<CellCode, const char *>, 21> EntryNames{{
    {WallHorizontal, QT_TRANSLATE_NOOP("tarso::editor::PaletteEntryNames", "Wand waagerecht")},
    {WallVertical, QT_TRANSLATE_NOOP("tarso::editor::PaletteEntryNames", "Wand senkrecht")},
    {CornerTopLeft, QT_TRANSLATE_NOOP("tarso::editor::PaletteEntryNames", "Ecke oben links")},
    {CornerTopRight, QT_TRANSLATE_NOOP("tarso::editor::PaletteEntryNames", "Ecke oben rechts")},
    {CornerBottomLeft, QT_TRANSLATE_NOOP("tarso::editor::PaletteEntryNames", "Ecke unten links")},
    {CornerBottomRight, QT_TRANSLATE_NOOP("tarso::editor::PaletteEntryNames", "Ecke unten rechts")},
    {Block, QT_TRANSLATE_NOOP("tarso::editor::PaletteEntryNames", "Block")},
    {ArrowRight, QT_TRANSLATE_NOOP("tarso::editor::PaletteEntryNames", "Pfeil nach rechts")},
    {ArrowDown, QT_TRANSLATE_NOOP("tarso::editor::PaletteEntryNames", "Pfeil nach unten")},
    {ArrowLeft, QT_TRANSLATE_NOOP("tarso::editor::PaletteEntryNames", "Pfeil nach links")},
    {ArrowUp, QT_TRANSLATE_NOOP("tarso::editor::PaletteEntryNames", "Pfeil nach oben")},
    {AlarmClock, QT_TRANSLATE_NOOP("tarso::editor::PaletteEntryNames", "Wecker")},
    {Heart, QT_TRANSLATE_NOOP("tarso::editor::PaletteEntryNames", "Herz")},
    {Poison, QT_TRANSLATE_NOOP("tarso::editor::PaletteEntryNames", "Gift")},
    {Exit, QT_TRANSLATE_NOOP("tarso::editor::PaletteEntryNames", "Ausgang")},
    {BlueDoor, QT_TRANSLATE_NOOP("tarso::editor::PaletteEntryNames", "Blaue Tür")},
    {BlueKey, QT_TRANSLATE_NOOP("tarso::editor::PaletteEntryNames", "Blauer Schlüssel")},
    {OrangeDoor, QT_TRANSLATE_NOOP("tarso::editor::PaletteEntryNames", "Orange Tür")},
    {OrangeKey, QT_TRANSLATE_NOOP("tarso::editor::PaletteEntryNames", "Oranger Schlüssel")},
    {VioletDoor, QT_TRANSLATE_NOOP("tarso::editor::PaletteEntryNames", "Violette Tür")},
    {VioletKey, QT_TRANSLATE_NOOP("tarso::editor::PaletteEntryNames", "Violetter Schlüssel")},
}};

// Puts together the spoken text for one palette. The names follow the order of `entries`, and the
// chosen entry's name comes in front only when `selectedCode` belongs to this palette. The length
// is a template parameter because std::array carries it in its type.
template <std::size_t Size>
QString description(const std::array<PaletteEntry, Size> &entries, quint8 selectedCode)
{
    QStringList names;
    bool chosenHere = false;
    for (const PaletteEntry &entry : entries) {
        names << PaletteEntryNames::name(entry.selectedCode);
        // A match is kept while the loop runs on, since the list needs the names after it too.
        chosenHere = chosenHere || entry.selectedCode == selectedCode;
    }
    const QString listed = PaletteEntryNames::tr("Einträge: %1").arg(names.join(QStringLiteral(", ")));
    // Both texts go in with one arg() call, so a place marker inside a name would not be replaced
    // in turn. With "Herz" chosen here, the untranslated text starts "Gewählt: Herz. Einträge: ".
    return chosenHere ? PaletteEntryNames::tr("Gewählt: %1. %2").arg(PaletteEntryNames::name(selectedCode), listed)
                      : listed;
}

} // namespace

// The selected code is first turned into the code it places, because EntryNames is keyed by the
// placed one.
QString PaletteEntryNames::name(quint8 selectedCode)
{
    const std::optional<quint8> placed = codeForSelection(selectedCode);
    if (!placed)
        return tr("Wurm");
    for (const auto &[code, text] : EntryNames) {
        // The table holds only marked source texts; the translation is looked up at each call. The
        // context written in the table must stay the one the class declares, or tr() finds no
        // translation.
        if (code == *placed)
            return tr(text);
    }
    // A placed code without a row in EntryNames is read out as its decimal number, so the entry is
    // still told apart.
    return QString::number(*placed);
}

QString PaletteEntryNames::describe(bool firstPalette, quint8 selectedCode)
{
    return firstPalette ? description(Auswahl1Entries, selectedCode) : description(Auswahl2Entries, selectedCode);
}

} // namespace tarso::editor
