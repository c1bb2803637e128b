// SPDX-License-Identifier: GPL-3.0-or-later

// Any bytes as one level record (cut or filled with zeros to a record's size), dumped as level
// text and built back, as `tarso-levels dump` and `build` do. Apart from the level-file target,
// which reads whole files, so that each run costs one record's dump.
#include "fuzzsupport.h"
#include "tlevel.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

using namespace tarso;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    TLevel level;
    std::memcpy(&level, data, std::min<std::size_t>(size, RecordSize));
    // The record's number shows in its text; the first input byte varies it over a byte's range.
    fuzz::requireDumpRoundTrip(size > 0 ? data[0] : 0, level);
    return 0;
}
