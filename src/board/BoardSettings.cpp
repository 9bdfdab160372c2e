/*
 * Reads the board's layout and pacing from its content file, starting from the struct's defaults
 * so that a missing key keeps a usable value. Later defaults build on values already read, so the
 * order of the reads matters. A bad value ends in Fail with a message naming the key.
 */
#include "board/BoardSettings.h"

#include <fmt/format.h>

#include "platform/Content.h"

namespace yr {

BoardSettings BoardSettings::FromContent(const Content& content) {
    BoardSettings s;
    if (!content.Has(kFile)) return s;
    ContentReader r(content.File(kFile), std::string(kFile) + ".json", "(file)");
    s.columns = r.Int("columns", s.columns);
    s.rows = r.Int("rows", s.rows);
    // Checked before they are multiplied: a huge or negative count would overflow.
    if (s.columns < 1 || s.columns > kMaxSide)
        r.Fail(fmt::format("\"columns\" must be from 1 to {}, not {}", kMaxSide, s.columns));
    if (s.rows < 1 || s.rows > kMaxSide)
        r.Fail(fmt::format("\"rows\" must be from 1 to {}, not {}", kMaxSide, s.rows));
    // The default follows the grid just read: 6 columns and 5 rows give 30 slots, not the struct's
    // 20. A smaller count is allowed.
    s.slotCount = r.Int("slotCount", s.columns * s.rows);
    if (s.slotCount < 1 || s.slotCount > s.columns * s.rows)
        r.Fail("\"slotCount\" must be between 1 and columns × rows");
    s.maxSpawnTime = static_cast<float>(r.Number("maxSpawnTime", s.maxSpawnTime));
    s.spawnTime = static_cast<float>(r.Number("spawnTime", s.maxSpawnTime));
    // The speed upgrade takes 0.1 s per level up to level 49: the interval must stay positive.
    if (!(s.maxSpawnTime > 4.9f)) r.Fail("\"maxSpawnTime\" must be above 4.9 seconds");
    // Written as a negated comparison so that NaN is refused too.
    if (!(s.spawnTime > 0.0f)) r.Fail("\"spawnTime\" must be above 0");
    s.slotScale = static_cast<float>(r.Number("slotScale", s.slotScale));
    if (r.Has("scaleInCurve")) {
        std::vector<AnimationCurve::Key> keys;
        for (const auto& k : r.Array("scaleInCurve")) {
            // The size is checked before the elements are indexed.
            if (!k.is_array() || k.size() != 2 || !k[0].is_number() || !k[1].is_number())
                r.Fail("\"scaleInCurve\" must be a list of [time, value] pairs");
            keys.emplace_back(k[0].get<float>(), k[1].get<float>());
        }
        // Leaving the key out keeps the default curve, but an empty list is an error.
        if (keys.empty()) r.Fail("\"scaleInCurve\" needs at least one key");
        s.scaleInCurve = AnimationCurve(std::move(keys));
    }
    return s;
}

}  // namespace yr
