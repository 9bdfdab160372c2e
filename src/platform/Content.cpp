/*
 * Loads a folder of JSON files into memory and gives typed, checked access to them. Content keeps
 * one parsed document per file, and a ContentReader wraps one record inside such a document along
 * with the file and entry names its errors quote. The typed reads go through Field, which fails on
 * a missing key and marks the value as read in the active ContentUsage, if there is one. That
 * marking is what later lets an unread key be told from a used one.
 */
#include "platform/Content.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/ContentError.h"
#include "platform/ContentUsage.h"
#include "platform/lang/Catalogue.h"
#include "platform/lang/TextRecord.h"

namespace fs = std::filesystem;

namespace yr {

// Reads only the folder's own .json files, not those in subfolders, and keys each by its name
// without the extension: "shop.json" becomes "shop". The first file that does not parse ends the
// load.
Content Content::Load(const std::string& dir) {
    Content content;
    content.dir_ = dir;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) throw ContentError(dir, "(folder)", "no content folder here");
    for (auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        std::string name = entry.path().stem().string();
        try {
            content.files_[name] = nlohmann::json::parse(text.str());
        } catch (const nlohmann::json::parse_error& e) {
            throw ContentError(entry.path().filename().string(), "(file)",
                               std::string("not valid JSON: ") + e.what());
        }
    }
    return content;
}

const nlohmann::json& Content::File(const std::string& file) const {
    auto it = files_.find(file);
    if (it == files_.end()) throw ContentError(file + ".json", "(file)", "missing");
    return it->second;
}

const nlohmann::json& Content::Get(const std::string& file, const std::string& key) const {
    const auto& doc = File(file);
    if (!doc.is_object() || !doc.contains(key)) throw ContentError(file + ".json", key, "missing");
    return doc[key];
}

std::vector<std::string> Content::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, _] : files_) names.push_back(name);
    return names;
}

// Checks both ways: first that each loaded file is known, then that each required one was loaded.
// A known file that is not required may be absent.
void Content::CheckFiles(const std::vector<ContentFile>& known) const {
    for (const auto& [name, _] : files_) {
        bool owned = false;
        for (const ContentFile& file : known) owned = owned || file.name == name;
        if (!owned) throw ContentError(name + ".json", "(file)", "unknown file: nothing reads it");
    }
    for (const ContentFile& file : known)
        if (file.required && !Has(file.name))
            throw ContentError(file.name + ".json", "(file)", "missing: the game needs it");
}

namespace {

// The mark is the node's address, not its value, so it holds only for this very node and not for a
// copy. With no usage active, reading leaves no trace.
void MarkRead(const nlohmann::json& node) {
    if (ContentUsage* usage = ContentUsage::Active()) usage->MarkRead(&node);
}

void MarkWhole(const nlohmann::json& node) {
    if (ContentUsage* usage = ContentUsage::Active()) usage->MarkWhole(&node);
}

}  // namespace

// The reader keeps a reference to the node, so the document must outlive it and must not be
// replaced meanwhile.
ContentReader::ContentReader(const nlohmann::json& node, std::string file, std::string entry)
    : node_(node), file_(std::move(file)), entry_(std::move(entry)) {
    MarkRead(node_);
}

// Marking the value whole exempts everything inside it from the unread-key check, since the code
// that takes it over does not read it through a ContentReader.
const nlohmann::json& ContentReader::Whole(const std::string& key) const {
    const auto& v = Field(key);
    MarkWhole(v);
    return v;
}

void ContentReader::Fail(const std::string& problem) const {
    throw ContentError(file_, entry_, problem);
}

// Has alone marks nothing: a key that is only tested for still counts as unread.
const nlohmann::json& ContentReader::Field(const std::string& key) const {
    if (!Has(key)) Fail("\"" + key + "\" is missing");
    const auto& v = node_[key];
    MarkRead(v);
    return v;
}

double ContentReader::Number(const std::string& key) const {
    const auto& v = Field(key);
    if (!v.is_number()) Fail("\"" + key + "\" must be a number");
    return v.get<double>();
}

// The fallback stands in for a missing key only; a value of the wrong type still fails. The other
// overloads with a fallback work the same way.
double ContentReader::Number(const std::string& key, double fallback) const {
    return Has(key) ? Number(key) : fallback;
}

// A number written with a fraction part is refused even when it is whole: 3 passes, 3.0 does not.
int ContentReader::Int(const std::string& key) const {
    const auto& v = Field(key);
    if (!v.is_number_integer()) Fail("\"" + key + "\" must be a whole number");
    return v.get<int>();
}

int ContentReader::Int(const std::string& key, int fallback) const {
    return Has(key) ? Int(key) : fallback;
}

bool ContentReader::Bool(const std::string& key, bool fallback) const {
    if (!Has(key)) return fallback;
    const auto& v = Field(key);
    if (!v.is_boolean()) Fail("\"" + key + "\" must be true or false");
    return v.get<bool>();
}

std::string ContentReader::Text(const std::string& key) const {
    const auto& v = Field(key);
    if (!v.is_string()) Fail("\"" + key + "\" must be a text");
    return v.get<std::string>();
}

std::string ContentReader::Text(const std::string& key, const std::string& fallback) const {
    return Has(key) ? Text(key) : fallback;
}

namespace {

// The place is listed as file, entry and key, for example "shop.json: offers.title". Does nothing
// unless a TextRecord is active.
void ListForChecks(const ContentReader& r, const std::string& key, const std::string& text,
                   const std::string& plural) {
    if (TextRecord* record = TextRecord::Active())
        record->Looked(text, plural, r.FileName() + ": " + r.Entry() + "." + key);
}

}  // namespace

std::string ContentReader::PlayerText(const std::string& key) const {
    std::string text = Text(key);
    ListForChecks(*this, key, text, "");
    return text;
}

std::string ContentReader::PlayerText(const std::string& key, const std::string& fallback) const {
    return Has(key) ? PlayerText(key) : fallback;
}

// With a single text, other stays empty. A list must hold exactly two texts, singular first.
CountedText ContentReader::PlayerCountedText(const std::string& key) const {
    const auto& v = Field(key);
    CountedText counted;
    if (v.is_string()) {
        counted.one = v.get<std::string>();
    } else if (v.is_array() && v.size() == 2 && v[0].is_string() && v[1].is_string()) {
        counted.one = v[0].get<std::string>();
        counted.other = v[1].get<std::string>();
        // The singular may leave out a place the plural has, as in "1 time" and "{0} times", but
        // may not add one of its own.
        if (!Catalogue::PlacesWithin(counted.one, counted.other))
            Fail("\"" + key + "\": the singular has places the plural lacks");
    } else {
        Fail("\"" + key + "\" must be a text, or the singular and the plural as two texts");
    }
    ListForChecks(*this, key, counted.one, counted.other);
    return counted;
}

const nlohmann::json& ContentReader::Array(const std::string& key) const {
    const auto& v = Field(key);
    if (!v.is_array()) Fail("\"" + key + "\" must be a list");
    return v;
}

const nlohmann::json& ContentReader::Object(const std::string& key) const {
    const auto& v = Field(key);
    if (!v.is_object()) Fail("\"" + key + "\" must be an object");
    return v;
}

}  // namespace yr
