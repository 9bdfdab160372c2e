/*
 * Turns a sprite id into a picture. Make resolves aliases, then hands the id to the art generator
 * its prefix selects. Item pictures first pass through Describe, which prefers a description
 * stored by LoadSmithies or SetItem and otherwise derives one from the smithy's place in order_
 * and the item index. That place also selects the wall picture, so the order in which smithies are
 * first loaded or set affects how they look.
 */
#include "platform/art/SpriteFactory.h"

#include <algorithm>
#include <cctype>

#include "platform/art/BackgroundArt.h"
#include "platform/art/BoxArt.h"
#include "platform/art/IconArt.h"
#include "platform/art/Paint.h"
#include "platform/art/RuneArt.h"
#include "platform/art/SpriteId.h"
#include "platform/art/UiArt.h"

namespace yr {
namespace {

using nlohmann::json;

// Earlier keys win, and a null value counts as absent, so the next spelling is tried. The pointer
// refers into obj, which must outlive it.
const json* FirstOf(const json& obj, std::initializer_list<const char*> keys) {
    if (!obj.is_object()) return nullptr;
    for (const char* k : keys) {
        auto it = obj.find(k);
        if (it != obj.end() && !it->is_null()) return &*it;
    }
    return nullptr;
}

std::string AsText(const json* v) {
    if (!v) return "";
    if (v->is_string()) return v->get<std::string>();
    // Integers become decimal text, so an id matches whether it was written as 3 or "3".
    if (v->is_number_integer()) return std::to_string(v->get<int>());
    return "";
}

// Colour names or enumeration values.
int ColourIndex(const json* v, const std::vector<std::string>& names) {
    if (!v) return -1;
    // A number is passed on without a range check; a negative one reads as "not given" to
    // LoadSmithies.
    if (v->is_number_integer()) return v->get<int>();
    std::string t = AsText(v);
    std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return std::tolower(c); });
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == t) return static_cast<int>(i);
    return -1;
}

// A name's position is the index given to ItemPalette::FromIndices, so the order matters, and
// names must be lower case to match.
const std::vector<std::string> kMainNames{"red",   "white", "black", "purple",
                                          "brown", "blue",  "green"};
const std::vector<std::string> kBandNames{"gold", "silver"};

// FNV-1a, which gives the same value in every run, so a smithy that was never listed keeps its
// looks.
uint32_t HashText(const std::string& s) {
    uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

const std::vector<ItemKind>& KindsOfTheme(int theme) {
    static const std::vector<std::vector<ItemKind>> sets{
        {ItemKind::Dagger, ItemKind::Sword, ItemKind::Axe, ItemKind::Mace, ItemKind::Bow,
         ItemKind::Hammer},
        {ItemKind::Helmet, ItemKind::Shield, ItemKind::Circlet},
        {ItemKind::Wand, ItemKind::Staff, ItemKind::Hat}};
    // Wraps round the three sets: theme 4 uses set 1, the armour-like one.
    return sets[static_cast<size_t>(theme) % sets.size()];
}

// "#RRGGBB" or "#RRGGBBAA"; false when the text is not a colour.
bool ParseHex(const json* v, Color& out) {
    std::string t = AsText(v);
    // On failure `out` is left untouched; LoadColourTables relies on this to keep its defaults.
    if ((t.size() != 7 && t.size() != 9) || t[0] != '#') return false;
    uint32_t value = 0;
    for (size_t i = 1; i < t.size(); ++i) {
        char c = static_cast<char>(std::tolower(static_cast<unsigned char>(t[i])));
        int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        if (d < 0) return false;
        // Eight digits fill the 32 bits exactly, which is why longer text is refused above.
        value = value * 16 + static_cast<uint32_t>(d);
    }
    // With eight digits the last two are the alpha: "#11223380" gives colour 0x112233 and alpha
    // 128 / 255, about 0.5.
    out =
        t.size() == 7 ? Color::FromHex(value) : Color::FromHex(value >> 8, (value & 0xFF) / 255.0f);
    return true;
}

std::string LowerText(std::string t) {
    std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return std::tolower(c); });
    return t;
}

}  // namespace

void SpriteFactory::LoadColourTables(const json& doc) {
    if (const json* colours = FirstOf(doc, {"colours", "colors"}); colours && colours->is_array()) {
        for (const json& c : *colours) {
            ItemPalette p =
                ItemPalette::FromIndices(ColourIndex(FirstOf(c, {"id"}), kMainNames), 0);
            // Each colour overwrites the index-based palette only if it parses, so a partial entry
            // is still usable.
            ParseHex(FirstOf(c, {"main"}), p.main);
            ParseHex(FirstOf(c, {"glow"}), p.glow);
            // The pictures need a detail colour that stands apart from the body: the table's
            // is a darker body colour, so it is lifted towards the default detail.
            Color detail;
            if (ParseHex(FirstOf(c, {"detail"}), detail)) p.detail = Mix(detail, p.detail, 0.5f);
            // Stored under the lower-case id, the same form LoadSmithies uses to look up an item's
            // colour; a repeated id replaces the earlier palette.
            mainColours_[LowerText(AsText(FirstOf(c, {"id"})))] = p;
        }
    }
    if (const json* bands = FirstOf(doc, {"bandings"}); bands && bands->is_array()) {
        for (const json& b : *bands) {
            Color c;
            if (ParseHex(FirstOf(b, {"colour", "color"}), c))
                bandings_[LowerText(AsText(FirstOf(b, {"id"})))] = c;
        }
    }
}

void SpriteFactory::LoadSmithies(const json& doc) {
    // The tables must be filled before the items below look their colours up in them.
    LoadColourTables(doc);
    const json* list = doc.is_array() ? &doc : FirstOf(doc, {"smithies", "allSmithies", "shops"});
    if (!list || !list->is_array()) return;
    for (const json& smithy : *list) {
        std::string id = AsText(FirstOf(smithy, {"id"}));
        if (id.empty()) continue;
        // Listed once only, so loading a smithy again keeps its position and with it its theme.
        // This has to precede Describe, which reads that position.
        if (std::find(order_.begin(), order_.end(), id) == order_.end()) order_.push_back(id);
        const json* items = FirstOf(smithy, {"shopItems", "items"});
        if (!items || !items->is_array()) continue;
        counts_[id] = static_cast<int>(items->size());
        for (size_t i = 0; i < items->size(); ++i) {
            const json& item = (*items)[i];
            const json* art = FirstOf(item, {"art", "look"});
            // The look may sit in a nested object or directly among the item's own fields.
            const json& src = art && art->is_object() ? *art : item;
            // Starts from the stored or derived description, so fields missing from the data keep
            // sensible values.
            ItemDescription d = Describe(id, static_cast<int>(i));
            ItemKind kind;
            if (ItemArt::ParseKind(AsText(FirstOf(src, {"kind", "itemType", "type"})), kind))
                d.kind = kind;
            const json* mainField = FirstOf(src, {"colour", "color", "mainColour", "mainColor"});
            const json* bandField = FirstOf(
                src, {"banding", "bandingColour", "bandingColor", "secondaryColour", "secondary"});
            int main = ColourIndex(mainField, kMainNames);
            int band = ColourIndex(bandField, kBandNames);
            if (main >= 0 || band >= 0) {
                ItemPalette fallback = d.palette;
                // Index 0 stands in for whichever colour is missing, and the fallback then
                // restores that part. With only "silver" given, main is -1 and band is 1: the
                // banding comes from the indices, while main, detail and glow come from the
                // fallback.
                d.palette = ItemPalette::FromIndices(main >= 0 ? main : 0, band >= 0 ? band : 0);
                if (main < 0)
                    d.palette.main = fallback.main, d.palette.detail = fallback.detail,
                    d.palette.glow = fallback.glow;
                if (band < 0) d.palette.banding = fallback.banding;
                if (auto m = mainColours_.find(LowerText(AsText(mainField)));
                    m != mainColours_.end()) {
                    // The table's palette carries a banding of its own, so the item's is saved and
                    // put back around the assignment.
                    Color banding = d.palette.banding;
                    d.palette = m->second;
                    d.palette.banding = banding;
                }
                // Comes last so that a banding colour from the table overrides the one chosen by
                // index.
                if (auto b = bandings_.find(LowerText(AsText(bandField))); b != bandings_.end())
                    d.palette.banding = b->second;
            }
            // An item's position serves as its tier unless the data gives an integer.
            d.tier = static_cast<int>(i);
            if (const json* tier = FirstOf(src, {"tier"}); tier && tier->is_number_integer())
                d.tier = tier->get<int>();
            if (const json* v = FirstOf(src, {"variant"}); v && v->is_number_integer())
                d.variant = v->get<int>();
            items_[id][static_cast<int>(i)] = d;
        }
    }
}

void SpriteFactory::SetItem(const std::string& smithy, int index, const ItemDescription& item) {
    if (std::find(order_.begin(), order_.end(), smithy) == order_.end()) order_.push_back(smithy);
    items_[smithy][index] = item;
    // The count only grows here: setting index 5 makes it at least 6, and setting a lower index
    // later does not reduce it.
    counts_[smithy] = std::max(counts_[smithy], index + 1);
}

int SpriteFactory::SmithyOrder(const std::string& smithy) const {
    auto it = std::find(order_.begin(), order_.end(), smithy);
    if (it != order_.end()) return static_cast<int>(it - order_.begin());
    // An unlisted smithy gets a steady number from 0 to 96, without being added to order_.
    return static_cast<int>(HashText(smithy) % 97);
}

int SpriteFactory::ItemCount(const std::string& smithy) const {
    auto it = counts_.find(smithy);
    // Counts only what was loaded or set; Describe can still derive items for a smithy whose count
    // is 0.
    return it == counts_.end() ? 0 : it->second;
}

ItemDescription SpriteFactory::Describe(const std::string& smithy, int index) const {
    if (auto s = items_.find(smithy); s != items_.end()) {
        if (auto i = s->second.find(index); i != s->second.end()) return i->second;
    }
    int theme = SmithyOrder(smithy);
    const auto& kinds = KindsOfTheme(theme);
    int n = static_cast<int>(kinds.size());
    ItemDescription d;
    // Runs through the theme's kinds, then changes colours for the next round. For theme 1 with
    // three kinds, index 4 gives kind 1 (Shield), main colour 4 / 3 + 2 = 3, banding 1 and tier 4.
    // A derived index must not be negative, as it selects an array element.
    d.kind = kinds[static_cast<size_t>(index % n)];
    d.palette = ItemPalette::FromIndices(index / n + theme * 2, (index / n) % 2);
    d.tier = index;
    return d;
}

std::string SpriteFactory::Canonical(const std::string& id) {
    static const std::map<std::string, std::string> aliases{
        {"slot_tile", "ui/slot"},       {"slot_next", "ui/ring"},   {"slot_glow", "ui/glow"},
        {"badge_appendix", "ui/badge"}, {"lock", "icon/lock"},      {"cross", "ui/cross"},
        {"icon_options", "icon/gear"},  {"icon_shop", "icon/shops"}};
    // Exact names go before the prefixes: "icon_options" has to become "icon/gear", whereas the
    // prefix rule would make it "icon/options".
    if (auto it = aliases.find(id); it != aliases.end()) return it->second;
    // rfind with position 0 tests only the start of the text; both prefixes are five characters
    // long, hence substr(5).
    if (id.rfind("icon_", 0) == 0) return "icon/" + id.substr(5);
    if (id.rfind("back_", 0) == 0) return "background/" + id.substr(5);
    return id;
}

PixelBuffer SpriteFactory::Make(const std::string& requested, int width, int height) const {
    const std::string id = Canonical(requested);
    // These pictures are square, so the smaller dimension decides, up to 1024. If either dimension
    // is 0 or less, side is 0 and the generator's own size is used.
    int side = std::clamp(std::min(width, height), 0, 1024);
    auto sized = [side](int fallback) { return side > 0 ? side : fallback; };
    if (auto item = SpriteId::ParseItem(id)) {
        PixelBuffer normal =
            ItemArt::Draw(Describe(item->smithy, item->index), sized(ItemArt::kSize));
        // The blink picture is made from the finished normal one, so both share the same
        // description and size.
        return item->blink ? ItemArt::Blink(normal) : normal;
    }
    if (auto name = SpriteId::After(id, "icon")) return IconArt::Draw(*name, sized(IconArt::kSize));
    if (auto name = SpriteId::After(id, "ui")) return UiArt::Draw(*name, sized(UiArt::kSize));
    if (auto smithy = SpriteId::After(id, "background")) {
        // SmithyOrder also answers for unknown names, so each background id gets a wall.
        PixelBuffer wall = BackgroundArt::Draw(SmithyOrder(*smithy));
        // A wall is soft: stretching the half-size picture looks the same and costs far less
        // than painting every pixel.
        if (width > 0 && height > 0)
            return wall.Resized(std::min(width, 2048), std::min(height, 2048));
        return wall;
    }
    if (auto effect = SpriteId::After(id, "rune"))
        return RuneArt::Draw(*effect, sized(RuneArt::kSize));
    // Accepts exactly one digit, so the subtraction below gives 0 to 9; longer or non-numeric text
    // falls through to the empty buffer, as do unknown prefixes.
    if (auto tier = SpriteId::After(id, "box");
        tier && tier->size() == 1 && std::isdigit((*tier)[0]))
        return BoxArt::Draw((*tier)[0] - '0', sized(BoxArt::kSize));
    return {};
}

}  // namespace yr
