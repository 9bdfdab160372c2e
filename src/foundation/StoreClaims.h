#pragma once
#include <set>
#include <string>
#include <vector>

namespace yr {

// The store keys the subsystems claim: whole keys, key prefixes (a claim ending in "*")
// and per-smithy keys (a smithy's id followed by a claimed suffix).
class StoreClaims {
  public:
    void ClaimKey(const std::string& key);
    void ClaimSuffix(const std::string& suffix) { suffixes_.insert(suffix); }
    void AddSmithy(const std::string& id) { smithies_.push_back(id); }

    bool Covers(const std::string& key) const;

  private:
    std::set<std::string> keys_;
    std::vector<std::string> prefixes_;
    std::set<std::string> suffixes_;
    std::vector<std::string> smithies_;
};

}  // namespace yr
