// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tilelanguage.h"
#include "toolglyphs.h"

#include <QImage>

namespace tarso::art {

// Every picture the programs show on and beside the board and on the editor's tool bar, drawn
// with QPainter at a scale of 1 (20-pixel tiles, 16-pixel glyphs) or 2 (for high-density
// screens). Drawing code works in the 20-unit square of one tile or the 16-unit square of one
// glyph; the scale only multiplies.

enum class RahmenVariant { Game, Editor };
enum class Program { Game, Editor };

QImage drawRahmen(RahmenVariant variant, int scale); // 240 x 20 (the editor's 241 x 20), times scale
// 240 x 20, times scale
QImage drawThings(TileLanguage language, int scale, TileMarks marks = TileMarks::None);
QImage drawWurm(int scale);                          // 320 x 20, times scale
QImage drawIWurm(int scale);                         // 90 x 90, times scale
QImage drawProgramIcon(Program program, int size);   // size x size, with a transparent surround
QImage drawToolGlyph(ToolGlyph glyph, int scale);    // 16 x 16, times scale, with a transparent surround

// A glyph's look on a disabled button, as classic tool bars show it: its shape in grey over
// a white copy of it one unit lower and further right, the colours gone.
QImage greyedGlyph(const QImage &glyph);

} // namespace tarso::art
