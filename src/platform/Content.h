#pragma once
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/Feature.h"
#include "platform/lang/CountedText.h"

namespace yr {

// The game's configured data: every JSON file of the content folder, read once at start.
// Lookups that fail throw ContentError naming the file and the entry.
class Content {
  public:
    static Content Load(const std::string& dir);  // throws ContentError

    bool Has(const std::string& file) const { return files_.count(file) > 0; }
    // The whole document of "name.json" (without the extension).
    const nlohmann::json& File(const std::string& file) const;
    // A member of a file's top-level object.
    const nlohmann::json& Get(const std::string& file, const std::string& key) const;
    const std::string& Dir() const { return dir_; }

    void Put(const std::string& file, nlohmann::json doc) { files_[file] = std::move(doc); }
    std::vector<std::string> Names() const;
    // Every file must be one that a feature reads, and every required one must be here.
    void CheckFiles(const std::vector<ContentFile>& known) const;

  private:
    std::string dir_;
    std::map<std::string, nlohmann::json> files_;
};

// Typed reads of a content record that report what is wrong and where.
class ContentReader {
  public:
    // Reading a record counts it as known: an unread key inside is named by its own path.
    ContentReader(const nlohmann::json& node, std::string file, std::string entry);

    double Number(const std::string& key) const;
    double Number(const std::string& key, double fallback) const;
    int Int(const std::string& key) const;
    int Int(const std::string& key, int fallback) const;
    bool Bool(const std::string& key, bool fallback) const;
    std::string Text(const std::string& key) const;
    std::string Text(const std::string& key, const std::string& fallback) const;
    // A text the player reads, in English: shown through the catalogue, and listed for the
    // text checks with where it stands.
    std::string PlayerText(const std::string& key) const;
    std::string PlayerText(const std::string& key, const std::string& fallback) const;
    // A counted text: one text, or the English singular and plural ["1 time", "{0} times"].
    CountedText PlayerCountedText(const std::string& key) const;
    const nlohmann::json& Array(const std::string& key) const;
    const nlohmann::json& Object(const std::string& key) const;
    bool Has(const std::string& key) const { return node_.is_object() && node_.contains(key); }
    ContentReader Child(const nlohmann::json& node, const std::string& entry) const {
        return ContentReader(node, file_, entry_ + "." + entry);
    }
    // A member taken as a whole, read by other code (an action list, a curve).
    const nlohmann::json& Whole(const std::string& key) const;
    [[noreturn]] void Fail(const std::string& problem) const;
    const std::string& FileName() const { return file_; }
    const std::string& Entry() const { return entry_; }

  private:
    const nlohmann::json& Field(const std::string& key) const;
    const nlohmann::json& node_;
    std::string file_;
    std::string entry_;
};

}  // namespace yr
