#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <unordered_set>

namespace yr {

class Content;

// Remembers which parts of the content were read while the scene was built, so that a key
// nothing reads (a misspelt "upgradeCostExpMul") is an error naming its file and path
// instead of a setting silently left at its default.
class ContentUsage {
  public:
    ContentUsage();
    ~ContentUsage();
    ContentUsage(const ContentUsage&) = delete;
    ContentUsage& operator=(const ContentUsage&) = delete;

    // The usage being recorded, or nullptr outside a build.
    static ContentUsage* Active();

    void MarkRead(const nlohmann::json* node) { read_.insert(node); }
    void MarkWhole(const nlohmann::json* node) { whole_.insert(node); }

    // Throws ContentError for the first key of any file that nothing read.
    void CheckAllRead(const Content& content) const;

  private:
    bool AnyRead(const nlohmann::json& node) const;
    void Check(const nlohmann::json& node, const std::string& file, const std::string& path) const;

    std::unordered_set<const nlohmann::json*> read_;
    std::unordered_set<const nlohmann::json*> whole_;
    ContentUsage* previous_ = nullptr;
};

}  // namespace yr
