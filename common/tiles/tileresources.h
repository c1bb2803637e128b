#pragma once

namespace tarso {

// The committed pictures are compiled into this static library, whose resources only exist once
// registered; everything that reads ":/tiles/" calls this first, and only the first call registers.
void ensureTileResources();

} // namespace tarso
