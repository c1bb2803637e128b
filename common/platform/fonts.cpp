// SPDX-License-Identifier: GPL-3.0-or-later

#include "fonts.h"

#include <QFontDatabase>
#include <QStringList>

#include <array>

namespace tarso::platform {

namespace {

struct FaceFamilies {
    QStringList families;
    QFont::StyleHint hint;
};

const FaceFamilies &familiesOf(FontFace face)
{
    static const std::array<FaceFamilies, 3> faces{{
        {{QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans"),
          QStringLiteral("DejaVu Sans")},
         QFont::SansSerif},
        {{QStringLiteral("MS Serif"), QStringLiteral("DejaVu Serif")}, QFont::Serif},
        {{QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")}, QFont::Serif},
    }};
    return faces[std::size_t(face)];
}

// Qt takes the first installed family of a list too, but for a first family that is missing it
// first asks fontconfig for that name's fallbacks, a sort of every font on the system, once for
// each face and style. Naming the installed family alone gives the same font without that.
QStringList installedFamilyFirst(const QStringList &families)
{
    const QStringList installed = QFontDatabase::families();
    for (const QString &family : families)
        if (installed.contains(family, Qt::CaseInsensitive))
            return {family};
    return families;
}

} // namespace

QFont uiFont(FontFace face, int pixelSize, bool bold)
{
    // The fonts installed do not change while the program runs: each face is looked up once.
    static std::array<QStringList, 3> resolved;
    QStringList &families = resolved[std::size_t(face)];
    if (families.isEmpty())
        families = installedFamilyFirst(familiesOf(face).families);

    QFont font;
    font.setFamilies(families);
    font.setStyleHint(familiesOf(face).hint);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

} // namespace tarso::platform
