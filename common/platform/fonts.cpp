#include "fonts.h"

#include <QStringList>

namespace tarso::platform {

QFont uiFont(FontFace face, int pixelSize, bool bold)
{
    QFont font;
    switch (face) {
    case FontFace::MsSansSerif:
        font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
        font.setStyleHint(QFont::SansSerif);
        break;
    case FontFace::MsSerif:
        font.setFamilies({QStringLiteral("MS Serif"), QStringLiteral("DejaVu Serif")});
        font.setStyleHint(QFont::Serif);
        break;
    case FontFace::TimesNewRoman:
        font.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")});
        font.setStyleHint(QFont::Serif);
        break;
    }
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

} // namespace tarso::platform
