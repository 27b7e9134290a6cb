#pragma once
// Writing the numbers of date texts: decimal, ASCII digits, filled with "0" on the left to a
// minimum width. Shared by the renderers of date_format.cpp and date_pattern.cpp, for UTF-16
// and for UTF-8 output (Char is char16_t or char). Each call writes at `out` and returns the
// position after the digits; the caller has made room (at most 11 units: a sign and 10 digits).

#include <array>
#include <cstring>

namespace quillory::digits {

// "00" .. "99", two units each, so that two digits are one load and one store.
template <class Char>
inline constexpr auto kPairs = [] {
    std::array<std::array<Char, 2>, 100> pairs{};
    for (int k = 0; k < 100; ++k) pairs[k] = {static_cast<Char>('0' + k / 10), static_cast<Char>('0' + k % 10)};
    return pairs;
}();

// Both digits of `value`, [0, 99].
template <class Char>
[[gnu::always_inline]] inline Char* PutPair(Char* out, unsigned value) {
    std::memcpy(out, kPairs<Char>[value].data(), sizeof kPairs<Char>[value]);
    return out + 2;
}

// `value`, [0, 99], with at least `width` digits, width 1 or 2.
template <class Char>
[[gnu::always_inline]] inline Char* PutSmall(Char* out, unsigned value, int width) {
    if (value < 10 && width < 2) {
        *out = static_cast<Char>('0' + value);
        return out + 1;
    }
    return PutPair(out, value);
}

// Any `value`, with at least `width` digits ([0, 4]); a negative value gets a "-" before them.
template <class Char>
Char* PutAny(Char* out, int value, int width) {
    Char reversed[10];
    int n = 0;
    if (value < 0) *out++ = static_cast<Char>('-');
    unsigned rest = value < 0 ? 0U - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    do {
        reversed[n++] = static_cast<Char>('0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    for (int k = n; k < width; ++k) *out++ = static_cast<Char>('0');
    while (n > 0) *out++ = reversed[--n];
    return out;
}

// `value` with at least `width` digits ([0, 4]): the day, month and time fields and the years
// of the calendar take the short ways.
template <class Char>
[[gnu::always_inline]] inline Char* PutNumber(Char* out, int value, int width) {
    if (value >= 0 && value < 100 && width <= 2) return PutSmall(out, static_cast<unsigned>(value), width);
    if (value >= 1000 && value < 10000 && width <= 4) {
        out = PutPair(out, static_cast<unsigned>(value) / 100);
        return PutPair(out, static_cast<unsigned>(value) % 100);
    }
    return PutAny(out, value, width);
}

}  // namespace quillory::digits
