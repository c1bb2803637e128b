// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QKeyEvent;

namespace tarso::game {

// The name of a key known by its place on the keyboard (its scan code) as the layout in use
// types it. Qt tells it only in a key event, so the names are learnt from the keys pressed
// since the start; a place no key event has named yet is called by its number.
class KeyPlaceNames {
public:
    // Notes the name `event` gives the key at its place.
    static void learn(const QKeyEvent &event);
    static QString nameAt(quint32 scanCode);
    // The name of the key of `event` as its layout types it: the character it types, or the
    // key's own name; empty where Qt tells neither.
    static QString nameOf(const QKeyEvent &event);
};

} // namespace tarso::game
