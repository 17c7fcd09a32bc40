#pragma once

// Peoples and flux grow exponentially. Amounts are computed in 64 bits or in doubles and come back to a
// stored field through here, so that they stick at the limit instead of wrapping.

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>

namespace vanteris {

template <std::signed_integral T>
constexpr int Saturate(T value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

// Truncates toward zero; NaN gives 0.
constexpr int Saturate(double value) {
    using Limits = std::numeric_limits<int>;
    if (value != value) return 0;
    return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

constexpr int SatAdd(int a, int b) { return Saturate(std::int64_t{a} + b); }
constexpr int SatSub(int a, int b) { return Saturate(std::int64_t{a} - b); }
constexpr int SatMul(int a, int b) { return Saturate(std::int64_t{a} * b); }

// a * b / divisor, truncated toward zero; 0 when the divisor is 0.
constexpr int MulDiv(int a, int b, std::int64_t divisor) {
    return divisor == 0 ? 0 : Saturate(std::int64_t{a} * b / divisor);
}

// `total += amount`, saturating.
constexpr void AddTo(int& total, std::int64_t amount) {
    constexpr std::int64_t BeyondAnyTotal = std::int64_t{1} << 33;
    total = Saturate(total + std::clamp(amount, -BeyondAnyTotal, BeyondAnyTotal));
}

}  // namespace vanteris
