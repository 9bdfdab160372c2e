#pragma once
#include <string>
#include <vector>

#include "foundation/PackedText.h"

namespace yr {

// One day's report: the texts posted to the analytics form, stored joined by ";".
struct DataPacket {
    std::vector<std::string> data;

    std::string ToText() const { return packed::Join(data, ';'); }
    static DataPacket FromText(const std::string& text) { return {packed::Split(text, ';')}; }
};

}  // namespace yr
