#pragma once
#include <string>
#include <vector>

namespace yr {

class Scene;
class TextRecord;

// The labels on the screen whose words did not come through the catalogue: a text the code
// wrote itself, which a player of another language would read in English. Numbers with their
// suffixes (1,5k, 12AA, x4, +5%) read the same in every language and pass.
class ShownTextAudit {
  public:
    // "NodeName: text" for each such label that is showing.
    static std::vector<std::string> Untranslated(const Scene& scene, const TextRecord& record);
    static bool ReadsTheSameEverywhere(const std::string& text);
};

}  // namespace yr
