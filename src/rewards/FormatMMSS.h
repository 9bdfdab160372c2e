#pragma once
#include <cstdint>
#include <string>

namespace yr {

// A remaining time as minutes and seconds, two digits each ("04:07"); hours are not shown,
// and a span below zero shows "00:00".
std::string FormatMMSS(std::int64_t seconds);

}  // namespace yr
