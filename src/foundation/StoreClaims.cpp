/*
 * Decides whether a store key belongs to a subsystem, trying whole keys first, then prefixes, then
 * each smithy id with a claimed suffix.
 */
#include "foundation/StoreClaims.h"

namespace yr {

// The star itself is not kept; a claim of "*" alone leaves an empty prefix, which covers every
// key.
void StoreClaims::ClaimKey(const std::string& key) {
    if (key.ends_with('*'))
        prefixes_.push_back(key.substr(0, key.size() - 1));
    else
        keys_.insert(key);
}

bool StoreClaims::Covers(const std::string& key) const {
    if (keys_.count(key)) return true;
    for (const std::string& prefix : prefixes_)
        if (key.starts_with(prefix)) return true;
    for (const std::string& id : smithies_)
        if (key.starts_with(id) && suffixes_.count(key.substr(id.size()))) return true;
    return false;
}

}  // namespace yr
