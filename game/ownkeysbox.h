// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ownkeys.h"

#include <QWidget>

#include <array>

class QPushButton;

namespace tarso::game {

class ScanCodeKeyEdit;

// "Eigene Tasten" in the settings dialog: a key of the player's own for each heading and the
// pause, each with a button that clears it, and the preset of W, A, S, D and P. No two of them
// share a key.
class OwnKeysBox : public QWidget {
    Q_OBJECT

public:
    explicit OwnKeysBox(QWidget *parent);

    void setKeys(const OwnKeys &keys);
    OwnKeys keys() const;

    // In the order of OwnKeys::Role.
    std::array<ScanCodeKeyEdit *, OwnKeys::RoleCount> Tasten{};
    std::array<QPushButton *, OwnKeys::RoleCount> Loeschen{};
    QPushButton *Buchstaben;

private:
    // Why the key at `scanCode` cannot be the key of `role`: another role holds it.
    QString whyNotFor(OwnKeys::Role role, quint32 scanCode) const;
};

} // namespace tarso::game
