#pragma once

#include <QImage>

namespace tarso::art {

// Every picture the programs show on and beside the board, drawn with QPainter at a scale of
// 1 (20-pixel tiles) or 2 (40-pixel tiles for high-density screens). Drawing code works in
// the 20-unit square of one tile; the scale only multiplies.

enum class RahmenVariant { Game, Editor };
enum class Program { Game, Editor };

QImage drawRahmen(RahmenVariant variant, int scale); // 240 x 20 (the editor's 241 x 20), times scale
QImage drawThings(int scale);                         // 240 x 20, times scale
QImage drawWurm(int scale);                           // 320 x 20, times scale
QImage drawIWurm(int scale);                          // 90 x 90, times scale
QImage drawProgramIcon(Program program, int size);    // size x size, with a transparent surround

} // namespace tarso::art
