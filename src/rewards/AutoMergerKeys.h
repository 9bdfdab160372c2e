/*
 * Names the store entry that holds AutoMerger's end time.
 */
#pragma once

namespace yr::auto_merger_keys {

inline constexpr const char* kAutoMergeTime = "autoMergeTime";

}  // namespace yr::auto_merger_keys
