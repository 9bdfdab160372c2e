#pragma once
#include <cstdint>

namespace yr {

// Why a promo code was refused.
enum class CodeError : std::int32_t { NoError = 0, NoCode = 1, InvalidCode = 2, CodeUsed = 3 };

}  // namespace yr
