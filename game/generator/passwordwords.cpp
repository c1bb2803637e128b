// SPDX-License-Identifier: GPL-3.0-or-later

#include "passwordwords.h"

namespace tarso::generator {

// Holds a fixed list of words and picks one by number, stepping past those already taken. The
// order of the list is part of the result: adding, removing or moving a word changes which
// password a given draw yields.
const QList<QByteArray> &passwordWords()
{
    static const QList<QByteArray> words{
        "ABEND", "ACKER", "ADLER", "AMSEL", "ANKER", "APFEL", "ARCHE", "ASCHE", "BAGGER", "BALKEN",
        "BANANE", "BERGE", "BIRKE", "BLITZ", "BLUME", "BOHNE", "BRUNNEN", "DACHS", "DISTEL", "DONNER",
        "DRACHE", "EICHE", "EIMER", "ENGEL", "ERBSE", "FACKEL", "FALKE", "FELSEN", "FENSTER", "FICHTE",
        "FLIEGE", "FLUSS", "FORELLE", "FUCHS", "GABEL", "GARTEN", "GEIGE", "GIPFEL", "GLOCKE", "GRABEN",
        "GURKE", "HAFEN", "HAMMER", "HASEL", "HECKE", "HONIG", "HUMMEL", "INSEL", "JAGUAR", "KAEFER",
        "KAMEL", "KASTEN", "KERZE", "KIESEL", "KIRSCHE", "KOMET", "KRAKE", "KRONE", "KUGEL", "LAMPE",
        "LATERNE", "LERCHE", "LILIE", "LINDE", "LUCHS", "MANTEL", "MARDER", "MEISE", "MONDE", "MORGEN",
        "MUSCHEL", "NEBEL", "NELKE", "OTTER", "PALME", "PAPRIKA", "PFEIL", "PINSEL", "PLANET", "QUELLE",
        "RASEN", "REGEN", "RIESE", "ROSINE", "SALBEI", "SATTEL", "SCHAL", "SCHNEE", "SEGEL", "SONNE",
        "SPATZ", "SPIEGEL", "STERN", "STURM", "TANNE", "TASCHE", "TIGER", "TOMATE", "TRAUBE", "TULPE",
        "VOGEL", "WAGEN", "WALNUSS", "WESPE", "WIESE", "WINTER", "WOLKE", "ZAUBER", "ZEBRA", "ZIEGE",
        "ZITRONE", "ZWIEBEL", "BIENE", "DAMPF", "FEDER", "HIRSCH", "KRANICH", "LAUBE", "MOEWE", "NASHORN",
        "PFLAUME", "SCHWAN", "STEIG", "WALROSS", "WELLE", "ZIRKEL", "KAKTUS", "LAWINE",
    };
    return words;
}

QByteArray passwordFor(quint64 draw, const QList<QByteArray> &taken)
{
    const QList<QByteArray> &words = passwordWords();
    // The remainder is taken unsigned, before the narrowing to qsizetype, so even a draw above the
    // signed range gives an index within the list. With 128 words, draw 129 starts at index 1,
    // "ACKER".
    const qsizetype first = qsizetype(draw % quint64(words.size()));
    for (qsizetype k = 0; k < words.size(); ++k) {
        // Wraps from the last word to the first, so each word is tried once whatever the start:
        // draw 127 with "LAWINE" taken goes on to "ABEND".
        const QByteArray &word = words[(first + k) % words.size()];
        if (!taken.contains(word))
            return word;
    }
    return {};
}

} // namespace tarso::generator
