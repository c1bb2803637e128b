// SPDX-License-Identifier: GPL-3.0-or-later

// The level generator with seeds, ratings, styles and symmetries from the fuzzer: whatever it is
// asked, it stops within its tries and either makes nothing, saying why, or makes a level the
// level check finds no fault in, with a fair start and a rating within one of the one asked for.
// The bound in time is libFuzzer's -timeout: each try costs a rating and at most one route search.
#include "fairstart.h"
#include "fuzzsupport.h"
#include "levelcheck.h"
#include "levelgenerator.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>

using namespace tarso;
using namespace tarso::generator;
using fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Eight bytes of seed, then a rating from -1 to 11 (beyond the scale on both sides), a style
    // and a symmetry; bytes left out count as 0.
    std::array<std::uint8_t, 11> bytes{};
    std::memcpy(bytes.data(), data, std::min(size, bytes.size()));
    GenerationRequest request;
    std::memcpy(&request.seed, bytes.data(), sizeof request.seed);
    request.rating = bytes[8] % 13 - 1;
    request.style = styleNames()[bytes[9] % styleNames().size()].style;
    request.symmetry = symmetryNames()[bytes[10] % symmetryNames().size()].symmetry;

    const GenerationResult result = generateLevel(request);
    require(result.tries <= MostTries, "the generator stops within its tries");
    if (!result.level) {
        require(!result.failure.isEmpty(), "a request that makes nothing says why");
        return 0;
    }
    require(result.rating && std::abs(result.rating->rating - request.rating) <= RatingTolerance,
            "a level's rating lies within one of the one asked for");
    const std::array<TLevel, 2> records{blankTitle(), *result.level};
    require(checkLevels(records).isEmpty(), "a generated level has no fault");
    require(proof::firstDeadlyCellAhead(*result.level) == 0, "a generated level starts fair");
    require(result.routeSteps > 0, "a generated level has a route that completes it");
    fuzz::requireDumpRoundTrip(1, *result.level);
    return 0;
}
