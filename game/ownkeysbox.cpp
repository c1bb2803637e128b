// SPDX-License-Identifier: GPL-3.0-or-later

#include "ownkeysbox.h"

#include "fonts.h"
#include "keyplacenames.h"
#include "scancodekeyedit.h"

#include <QLabel>
#include <QPushButton>

namespace tarso::game {

namespace {

using platform::FontFace;
using platform::uiFont;

// Builds a settings widget with one row per role: a label, a key field and a button that empties
// it. The key fields hold the only copy of the choice: setKeys() writes them, keys() gathers them
// into a new OwnKeys, and nothing is stored besides. Each field asks whyNotFor() about a key, and
// that reads keys() again, so the answer reflects what the rows show at that moment.
constexpr int Width = 300;
constexpr int RowHeight = 28;
// Rows start below the title and the explanatory text, which ends at 21 + 52 = 73.
constexpr int FirstRow = 78;

QString roleName(OwnKeys::Role role)
{
    switch (role) {
    case OwnKeys::Role::Up: return OwnKeysBox::tr("Oben");
    case OwnKeys::Role::Left: return OwnKeysBox::tr("Links");
    case OwnKeys::Role::Down: return OwnKeysBox::tr("Unten");
    case OwnKeys::Role::Right: return OwnKeysBox::tr("Rechts");
    case OwnKeys::Role::Pause: return OwnKeysBox::tr("Pause");
    }
    // Reached only by a value outside the cases above, which gives an empty name.
    return {};
}

} // namespace

OwnKeysBox::OwnKeysBox(QWidget *parent) : QWidget(parent)
{
    setAccessibleName(tr("Eigene Tasten"));
    // With five roles the rows end at 78 + 5 * 28 = 218; the 36 below them hold the preset button,
    // making the box 254 high.
    resize(Width, FirstRow + int(OwnKeys::RoleCount) * RowHeight + 36);
    auto *title = new QLabel(tr("Eigene Tasten"), this);
    title->setGeometry(0, 0, Width, 20);
    title->setFont(uiFont(FontFace::MsSansSerif, 13, true));
    auto *text = new QLabel(tr("Je eine Taste mehr, nach ihrem Platz auf der Tastatur, gleich mit welcher "
                               "Tastaturbelegung. Pfeiltasten, 2, 4, 5, 6 im Ziffernblock und die Leertaste "
                               "gelten immer."),
                            this);
    text->setGeometry(20, 21, Width - 20, 52);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    for (std::size_t n = 0; n < OwnKeys::RoleCount; ++n) {
        const auto role = OwnKeys::Role(n);
        const int top = FirstRow + int(n) * RowHeight;
        auto *label = new QLabel(roleName(role), this);
        label->setGeometry(20, top + 2, 50, 20);
        Tasten[n] = new ScanCodeKeyEdit(this);
        // Wide enough for the control's own word on a key it does not take.
        Tasten[n]->setGeometry(72, top, 198, 24);
        Tasten[n]->setAccessibleName(tr("Eigene Taste für %1").arg(roleName(role)));
        // The role is captured by value because the callback runs long after this loop has ended.
        Tasten[n]->whyNotHere = [this, role](quint32 scanCode) { return whyNotFor(role, scanCode); };
        label->setBuddy(Tasten[n]);
        Loeschen[n] = new QPushButton(QStringLiteral("×"), this);
        Loeschen[n]->setGeometry(274, top, 24, 24);
        // Inside a dialog, a push button is auto-default unless told otherwise, and Enter could
        // then press it.
        Loeschen[n]->setAutoDefault(false);
        Loeschen[n]->setAccessibleName(tr("Eigene Taste für %1 löschen").arg(roleName(role)));
        Loeschen[n]->setToolTip(Loeschen[n]->accessibleName());
        // Scan code 0 stands for a row without a key.
        connect(Loeschen[n], &QPushButton::clicked, this, [this, n] { Tasten[n]->setScanCode(0); });
    }
    Buchstaben = new QPushButton(tr("W, A, S, D und P"), this);
    Buchstaben->setGeometry(72, FirstRow + int(OwnKeys::RoleCount) * RowHeight + 4, 226, 24);
    Buchstaben->setAutoDefault(false);
    Buchstaben->setToolTip(tr("Die Plätze von W, A, S, D und P einer amerikanischen Tastatur"));
    Buchstaben->setAccessibleDescription(Buchstaben->toolTip());
    // The preset replaces the keys of all rows, not just the empty ones.
    connect(Buchstaben, &QPushButton::clicked, this, [this] { setKeys(OwnKeys::letterPreset()); });
}

void OwnKeysBox::setKeys(const OwnKeys &keys)
{
    for (std::size_t n = 0; n < OwnKeys::RoleCount; ++n)
        Tasten[n]->setScanCode(keys.scanCodes[n]);
}

OwnKeys OwnKeysBox::keys() const
{
    OwnKeys keys;
    for (std::size_t n = 0; n < OwnKeys::RoleCount; ++n)
        keys.scanCodes[n] = Tasten[n]->scanCode();
    return keys;
}

QString OwnKeysBox::whyNotFor(OwnKeys::Role role, quint32 scanCode) const
{
    // The row's own role goes along so that entering its present key again is no conflict. If Left
    // holds a key and it is pressed in the row for Up, the holder is Left and the text names
    // "Links"; an empty text means no objection.
    const std::optional<OwnKeys::Role> holder = keys().holderOf(scanCode, role);
    if (!holder)
        return {};
    return tr("%1 gilt schon für %2").arg(KeyPlaceNames::nameAt(scanCode), roleName(*holder));
}

} // namespace tarso::game
