/*
 * Turns the wheel, calendar and achievement files into one DailyRewardsContent, checking values on
 * the way. Read passes the same output object to one reader for each file that is present, and
 * each reader fills its own fields, so an absent file leaves the defaults standing. The checks
 * rely on Fail throwing: the lines after one use the value without testing it again.
 */
#include "rewards/DailyRewardsContent.h"

#include <set>

#include "platform/Content.h"

namespace yr {

namespace {

// An absent key keeps the caller's curve. A present one replaces it whole, so [[0, 0], [1, 1]]
// gives a curve of just those two keys.
AnimationCurve ReadCurve(const ContentReader& r, const std::string& key,
                         const AnimationCurve& fallback) {
    if (!r.Has(key)) return fallback;
    std::vector<AnimationCurve::Key> keys;
    for (const auto& k : r.Array(key)) {
        // The size test has to stand before k[0] and k[1], so that a shorter list is reported and
        // not indexed.
        if (!k.is_array() || k.size() != 2 || !k[0].is_number() || !k[1].is_number())
            r.Fail("\"" + key + "\" must be a list of [time, value] pairs");
        keys.emplace_back(k[0].get<float>(), k[1].get<float>());
    }
    if (keys.empty()) r.Fail("\"" + key + "\" needs at least one key");
    return AnimationCurve(std::move(keys));
}

ActionList ReadActions(const ContentReader& r, const std::string& key) {
    if (!r.Has(key)) return {};
    // The file name and the entry, extended with the key, go along so that a faulty action can be
    // reported where it is written.
    return ActionList::FromJson(r.Whole(key), r.FileName(), r.Entry() + "." + key);
}

// Curves and pointer range are optional, but a wheel file that is present must list at least one
// reward.
void ReadWheel(const nlohmann::json& doc, DailyRewardsContent& out) {
    ContentReader root(doc, "spinwheel.json", "wheel");
    out.spinCurve = ReadCurve(root, "spinCurve", out.spinCurve);
    out.pointerCurve = ReadCurve(root, "pointerCurve", out.pointerCurve);
    if (root.Has("pointerRange")) {
        const auto& range = root.Array("pointerRange");
        if (range.size() != 2 || !range[0].is_number() || !range[1].is_number())
            root.Fail("\"pointerRange\" must be two numbers, min and max");
        out.pointerMin = range[0].get<float>();
        out.pointerMax = range[1].get<float>();
    }
    const auto& list = root.Array("rewards");
    if (list.empty()) root.Fail("the wheel needs at least one reward");
    for (size_t i = 0; i < list.size(); ++i) {
        ContentReader r = root.Child(list[i], "rewards." + std::to_string(i));
        WheelReward sector;
        sector.name = r.PlayerText("name");
        sector.description = r.PlayerText("description", "");
        sector.image = r.Text("image", "");
        sector.amount = r.Text("amount", "");
        sector.onTrigger = ReadActions(r, "onTrigger");
        out.sectors.push_back(std::move(sector));
    }
}

// An empty list is accepted here, unlike the wheel's; the feature then adds no calendar button.
void ReadDays(const nlohmann::json& doc, DailyRewardsContent& out) {
    ContentReader root(doc, "dailyreward.json", "calendar");
    const auto& list = root.Array("days");
    for (size_t i = 0; i < list.size(); ++i) {
        ContentReader r = root.Child(list[i], "days." + std::to_string(i));
        // The values follow the declaration order of DailyRewardDay. Its first three fields are
        // all strings, so reordering them there would swap texts without a compile error.
        out.days.push_back({r.PlayerText("title"), r.PlayerText("description", ""),
                            r.Text("sprite", ""), ReadActions(r, "onClaim")});
    }
}

void ReadAchievements(const nlohmann::json& doc, DailyRewardsContent& out) {
    ContentReader root(doc, "achievements.json", "achievements");
    const auto& list = root.Array("achievements");
    std::set<std::string> ids;
    for (size_t i = 0; i < list.size(); ++i) {
        ContentReader r = root.Child(list[i], std::to_string(i));
        Achievement a;
        a.id = r.Text("id");
        // The id becomes part of the store key, so two achievements with one id would share their
        // claimed tiers.
        if (!ids.insert(a.id).second) r.Fail("the id \"" + a.id + "\" is used twice");
        a.format = r.PlayerCountedText("format");
        a.statID = r.Text("statID");
        for (const auto& v : r.Array("tierRequirements")) {
            if (!v.is_number()) r.Fail("\"tierRequirements\" must be numbers");
            a.tierRequirements.push_back(v.get<double>());
        }
        for (const auto& v : r.Array("tierRewards")) {
            // Requirements may be fractions but rewards may not: 5 passes, while 5.0 is a
            // floating-point number in JSON and is refused.
            if (!v.is_number_integer()) r.Fail("\"tierRewards\" must be whole numbers");
            a.tierRewards.push_back(v.get<std::int32_t>());
        }
        if (a.tierRequirements.empty() || a.tierRewards.empty())
            r.Fail("an achievement needs at least one tier");
        out.achievements.push_back(std::move(a));
    }
}

}  // namespace

DailyRewardsContent DailyRewardsContent::Read(const Content& content) {
    DailyRewardsContent out;
    if (content.Has("spinwheel")) ReadWheel(content.File("spinwheel"), out);
    if (content.Has("dailyreward")) ReadDays(content.File("dailyreward"), out);
    if (content.Has("achievements")) ReadAchievements(content.File("achievements"), out);
    return out;
}

}  // namespace yr
