#pragma once
#include <optional>
#include <string>

namespace yr {

// Lets scripts and tests read a stored value as text (found in the scene).
class StoreInspector {
public:
    virtual ~StoreInspector() = default;
    virtual std::optional<std::string> DescribeValue(const std::string& key) = 0;
};

}  // namespace yr
