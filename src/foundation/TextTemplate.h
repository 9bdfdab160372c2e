#pragma once
#include <string>
#include <vector>

namespace yr {

// A player-visible text with numbered places, "{0} of {1}", filled with values already
// formatted. Texts keep their numbers out of the wording, so that a translation may put them
// in another order.
class TextTemplate {
  public:
    // Every "{n}" replaced by values[n]; a place without a value is left as it is.
    static std::string Fill(const std::string& format, const std::vector<std::string>& values);
};

}  // namespace yr
