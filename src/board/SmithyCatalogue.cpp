/*
 * Turns the smithies document into a checked SmithyCatalogue. FromJson reads the colour and
 * banding tables first, because each item must name an entry of both, then the optional meshes,
 * then the smithies with their items. Small readers handle one entry each and get a ContentReader
 * that carries the entry's path, so a failure points at the right place. A failure throws, so
 * callers receive a complete catalogue or none.
 */
#include "board/SmithyCatalogue.h"

#include <set>

#include "platform/Content.h"

namespace yr {
namespace {

// Returns -1 for a character that is not a hexadecimal digit, which ReadColour takes as a
// malformed colour.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

ItemColourWrapper ReadMainColour(const ContentReader& r) {
    ItemColourWrapper w;
    auto id = ParseItemColour(r.Text("id"));
    // Fail throws, and the dereference below depends on that: it is reached only with a recognised
    // id. The other readers follow the same pattern.
    if (!id) r.Fail("unknown colour \"" + r.Text("id") + "\"");
    w.colourID = *id;
    w.mainColour = ReadColour(r, "main");
    w.detailColour = ReadColour(r, "detail");
    w.glowColour = ReadColour(r, "glow");
    w.mainValue = static_cast<float>(r.Number("mainValue"));
    return w;
}

SecondaryColourWrapper ReadBanding(const ContentReader& r) {
    SecondaryColourWrapper w;
    auto id = ParseSecondaryColour(r.Text("id"));
    if (!id) r.Fail("unknown banding colour \"" + r.Text("id") + "\"");
    w.colourID = *id;
    w.colour = ReadColour(r, "colour");
    w.bandingValue = static_cast<float>(r.Number("bandingValue"));
    return w;
}

// A missing key leaves the caller's values in place, so the defaults of the target structure
// apply. A key that is present must hold exactly three numbers.
void ReadTriple(const ContentReader& r, const std::string& key, float out[3]) {
    if (!r.Has(key)) return;
    const auto& a = r.Array(key);
    if (a.size() != 3) r.Fail("\"" + key + "\" must hold three numbers");
    for (int i = 0; i < 3; ++i) {
        if (!a[i].is_number()) r.Fail("\"" + key + "\" must hold three numbers");
        out[i] = a[i].get<float>();
    }
}

ItemMeshes ReadMeshes(const ContentReader& r) {
    ItemMeshes m;
    auto type = ParseItemType(r.Text("kind"));
    if (!type) r.Fail("unknown item kind \"" + r.Text("kind") + "\"");
    m.itemType = *type;
    const auto& list = r.Array("meshes");
    for (size_t i = 0; i < list.size(); ++i) {
        ContentReader mr = r.Child(list[i], "meshes[" + std::to_string(i) + "]");
        MeshWrapper w;
        // An entry is either a bare mesh name or an object with a mesh and perhaps an offset. Only
        // the object form can set isOffsetSetup, and it does so by the presence of the key, so an
        // offset of three zeros still counts as set up.
        if (list[i].is_string()) {
            w.mesh = list[i].get<std::string>();
        } else {
            w.mesh = mr.Text("mesh");
            w.isOffsetSetup = mr.Has("offset");
            ReadTriple(mr, "offset", w.offset);
        }
        m.meshes.push_back(std::move(w));
    }
    ReadTriple(r, "targetScale", m.targetScale);
    return m;
}

// Needs the complete colour and banding tables, since a name that parses is still refused when its
// table has no entry for it. The index is the item's place in its smithy's list and becomes part
// of its texture ids.
ItemData ReadItem(const ContentReader& r, const std::string& smithyId, int index,
                  const std::set<ItemColour>& colours, const std::set<SecondaryColour>& bandings) {
    ItemData item;
    item.itemName = r.PlayerText("name");
    if (item.itemName.empty()) r.Fail("an item needs a name");
    auto type = ParseItemType(r.Text("kind"));
    if (!type) r.Fail("unknown item kind \"" + r.Text("kind") + "\"");
    item.itemType = *type;
    auto colour = ParseItemColour(r.Text("colour"));
    if (!colour || !colours.count(*colour))
        r.Fail("colour \"" + r.Text("colour") + "\" is not in the colour table");
    item.mainColour = *colour;
    auto banding = ParseSecondaryColour(r.Text("banding"));
    if (!banding || !bandings.count(*banding))
        r.Fail("banding \"" + r.Text("banding") + "\" is not in the banding table");
    item.bandingColour = *banding;
    item.variant = r.Int("variant", 0);
    if (item.variant < 0) r.Fail("\"variant\" must not be negative");
    item.normalTex = SmithyCatalogue::ItemTextureId(smithyId, index);
    item.blinkTex = SmithyCatalogue::BlinkTextureId(smithyId, index);
    return item;
}

// Only the id and the items are required; the other figures have defaults that make a free smithy
// gated by the first one.
Smithy ReadSmithy(const ContentReader& r, const std::set<ItemColour>& colours,
                  const std::set<SecondaryColour>& bandings) {
    Smithy s;
    s.id = r.Text("id");
    if (s.id.empty()) r.Fail("a smithy needs an id");
    s.displayName = r.PlayerText("displayName", s.id);
    s.backgroundImage = r.Text("background", "");
    s.incomeStartIndex = r.Int("incomeStartIndex", 0);
    s.upgradeCostStart = r.Int("upgradeCostStart", 0);
    s.upgradeCostExpMult = static_cast<float>(r.Number("upgradeCostExpMult", 1.0));
    s.unlockCost = r.Number("unlockCost", 0.0);
    s.shopReqToUnlock = r.Int("shopReqToUnlock", 0);
    // Counts items from 0, so the default of 50 means the item a player sees as level 51.
    s.minUnlockReq = r.Int("minUnlockReq", 50);
    const auto& items = r.Array("items");
    if (items.empty()) r.Fail("a smithy needs at least one item");
    // Checked before the loop, which also keeps the later cast of the position to int within
    // range.
    if (items.size() > static_cast<size_t>(SmithyCatalogue::kMaxLineItems))
        r.Fail("a smithy holds at most " + std::to_string(SmithyCatalogue::kMaxLineItems) +
               " items");
    for (size_t i = 0; i < items.size(); ++i) {
        ContentReader ir = r.Child(items[i], "items[" + std::to_string(i) + "]");
        s.shopItems.push_back(ReadItem(ir, s.id, static_cast<int>(i), colours, bandings));
    }
    return s;
}

}  // namespace

Color ReadColour(const ContentReader& reader, const std::string& key) {
    std::string text = reader.Text(key);
    // The accepted lengths leave six or eight digits after the sign, an even number, so reading a
    // pair at i and i + 1 stays inside the text.
    bool shapeOk = (text.size() == 7 || text.size() == 9) && text[0] == '#';
    // Alpha starts at 255, so a colour written without it is opaque.
    uint32_t bytes[4] = {0, 0, 0, 255};
    for (size_t i = 1; shapeOk && i < text.size(); i += 2) {
        int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0)
            shapeOk = false;
        else
            bytes[(i - 1) / 2] = static_cast<uint32_t>(hi * 16 + lo);
    }
    if (!shapeOk) reader.Fail("\"" + key + "\" must be a colour like \"#RRGGBB\"");
    return {bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f, bytes[3] / 255.0f};
}

// Item 3 of a smithy with the id "forge" gets "item/forge/3", and its blink frame
// "item/forge/3/blink". Moving an item within its list therefore changes both ids.
std::string SmithyCatalogue::ItemTextureId(const std::string& smithyId, int index) {
    return "item/" + smithyId + "/" + std::to_string(index);
}

std::string SmithyCatalogue::BlinkTextureId(const std::string& smithyId, int index) {
    return ItemTextureId(smithyId, index) + "/blink";
}

SmithyCatalogue SmithyCatalogue::FromContent(const Content& content) {
    const auto& doc = content.File(kFile);
    return FromJson(ContentReader(doc, std::string(kFile) + ".json", "(file)"));
}

SmithyCatalogue SmithyCatalogue::FromJson(const ContentReader& root) {
    SmithyCatalogue cat;
    // Collects the ids seen so far, both to refuse repeats and to let ReadItem check its
    // references.
    std::set<ItemColour> colours;
    const auto& mainList = root.Array("colours");
    for (size_t i = 0; i < mainList.size(); ++i) {
        ContentReader r = root.Child(mainList[i], "colours[" + std::to_string(i) + "]");
        auto w = ReadMainColour(r);
        // Two entries under one key would make the lookup ambiguous: refuse the table.
        if (!colours.insert(w.colourID).second) r.Fail("colour listed twice");
        cat.colourWrappers.push_back(w);
    }
    std::set<SecondaryColour> bandings;
    const auto& bandList = root.Array("bandings");
    for (size_t i = 0; i < bandList.size(); ++i) {
        ContentReader r = root.Child(bandList[i], "bandings[" + std::to_string(i) + "]");
        auto w = ReadBanding(r);
        if (!bandings.insert(w.colourID).second) r.Fail("banding colour listed twice");
        cat.secondaryWrappers.push_back(w);
    }
    // The mesh table may be absent, which leaves itemMeshes empty; the two colour tables and the
    // smithies are read without such a test.
    if (root.Has("meshes")) {
        const auto& meshList = root.Array("meshes");
        for (size_t i = 0; i < meshList.size(); ++i)
            cat.itemMeshes.push_back(
                ReadMeshes(root.Child(meshList[i], "meshes[" + std::to_string(i) + "]")));
    }
    const auto& list = root.Array("smithies");
    if (list.empty()) root.Fail("there must be at least one smithy");
    if (list.size() > static_cast<size_t>(SmithyCatalogue::kMaxSmithies))
        root.Fail("there must be at most " + std::to_string(SmithyCatalogue::kMaxSmithies) +
                  " smithies");
    std::set<std::string> ids;
    for (size_t i = 0; i < list.size(); ++i) {
        ContentReader r = root.Child(list[i], "smithies[" + std::to_string(i) + "]");
        Smithy s = ReadSmithy(r, colours, bandings);
        // Store keys start with the id: two smithies under one id would share their saves.
        if (!ids.insert(s.id).second) r.Fail("smithy id \"" + s.id + "\" is used twice");
        cat.smithies.push_back(std::move(s));
    }
    // Runs after the list is complete because a smithy may be gated by one that stands later in
    // the file, and the range is known only by then.
    for (size_t i = 0; i < cat.smithies.size(); ++i) {
        int req = cat.smithies[i].shopReqToUnlock;
        if (req < 0 || req >= static_cast<int>(cat.smithies.size()))
            root.Child(list[i], "smithies[" + std::to_string(i) + "]")
                .Fail("\"shopReqToUnlock\" must name one of the smithies");
    }
    return cat;
}

}  // namespace yr
