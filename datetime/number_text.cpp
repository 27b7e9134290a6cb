#include "datetime/number_text.h"

#include <charconv>
#include <cmath>

namespace quillory {
namespace {

// The retained significant digits of a magnitude: 0.d1d2…dn × 10^exponent, d1 not zero,
// no trailing zeros. count = 0 is zero.
struct Digits {
    char digit[18];
    int count = 0;
    int exponent = 0;
    bool negative = false;
};

// 18 significant digits rounded to nearest, then the first `limit` of them rounded half away
// from zero on the next digit. `decimals` >= 0 also limits them to exponent + decimals.
Digits decimalDigits(double value, int limit, int decimals = -1) {
    Digits d;
    if (value == 0) return d;
    // "d.ddddddddddddddddde±x": 18 digits, exactly rounded.
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, std::fabs(value), std::chars_format::scientific, 17).ptr;
    d.digit[0] = text[0];
    for (int k = 1; k < 18; ++k) d.digit[k] = text[k + 1];
    int x = 0;
    for (const char* p = text + 21; p < end; ++p) x = x * 10 + (*p - '0');
    d.exponent = (text[20] == '-' ? -x : x) + 1;  // [-322, 309]

    int keep = limit;
    if (decimals >= 0 && d.exponent + decimals < keep) keep = d.exponent + decimals;
    if (keep < 0) return Digits{};
    if (keep == 0) {
        if (d.digit[0] < '5') return Digits{};
        d.digit[0] = '1';
        d.count = 1;
        d.exponent += 1;
    } else {
        d.count = keep;
        if (d.digit[keep] >= '5') {
            int k = keep - 1;
            while (k >= 0 && d.digit[k] == '9') d.digit[k--] = '0';
            if (k >= 0) {
                ++d.digit[k];
            } else {  // all nines: one more integer digit
                d.digit[0] = '1';
                d.count = 1;
                d.exponent += 1;
            }
        }
    }
    while (d.count > 0 && d.digit[d.count - 1] == '0') --d.count;
    if (d.count == 0) return Digits{};
    d.negative = value < 0;
    return d;
}

// A short text built on the stack: no form writes more than 64 code units.
class Text {
public:
    void put(char16_t c) {
        if (c != u'\0') buffer_[used_++] = c;  // an absent separator writes nothing
    }
    void put(const char* ascii) {
        while (*ascii) put(static_cast<char16_t>(*ascii++));
    }
    void putDigit(const Digits& d, int index) { put(index >= 0 && index < d.count ? d.digit[index] : u'0'); }
    void putInteger(int value, int width) {
        char16_t digits[12];
        int n = 0;
        do {
            digits[n++] = static_cast<char16_t>(u'0' + value % 10);
            value /= 10;
        } while (value != 0);
        for (int k = n; k < width; ++k) put(u'0');
        while (n > 0) put(digits[--n]);
    }
    std::u16string take() const { return std::u16string(buffer_, used_); }

private:
    char16_t buffer_[64];
    int used_ = 0;
};

bool nonFinite(double value, Text& out) {
    if (std::isnan(value)) {
        out.put("NAN");
    } else if (std::isinf(value)) {
        out.put(value < 0 ? "-INF" : "INF");
    } else {
        return false;
    }
    return true;
}

// "d.dddE-x": the first digit, the rest after the decimal separator, the exponent unsigned
// unless negative, filled with zeros to `width` digits.
void putExponentForm(Text& out, const Digits& d, char16_t decimalSeparator, int width) {
    out.put(d.digit[0]);
    if (d.count > 1) {
        out.put(decimalSeparator);
        for (int k = 1; k < d.count; ++k) out.put(d.digit[k]);
    }
    out.put(u'E');
    const int exponent = d.exponent - 1;
    if (exponent < 0) out.put(u'-');
    out.putInteger(exponent < 0 ? -exponent : exponent, width);
}

std::u16string fixedText(const TFormatSettings& fs, double value, int decimals, bool grouped) {
    Text out;
    if (nonFinite(value, out)) return out.take();
    if (decimals < 0) decimals = 0;
    if (decimals > 18) decimals = 18;
    const Digits d = decimalDigits(value, 10, decimals);
    if (d.negative) out.put(u'-');
    if (d.exponent > 10) {
        putExponentForm(out, d, fs.DecimalSeparator, decimals <= 4 ? decimals : 0);
        return out.take();
    }
    if (d.exponent <= 0) {
        out.put(u'0');
    } else {
        for (int k = 0; k < d.exponent; ++k) {
            if (grouped && k > 0 && (d.exponent - k) % 3 == 0) out.put(fs.ThousandSeparator);
            out.putDigit(d, k);
        }
    }
    if (decimals > 0) {
        out.put(fs.DecimalSeparator);
        // Digit index exponent + k is the k-th decimal; indices below 0 are leading zeros.
        for (int k = 0; k < decimals; ++k) out.putDigit(d, d.exponent + k);
    }
    return out.take();
}

}  // namespace

std::u16string FloatText(const TFormatSettings& fs, double value) {
    Text out;
    if (nonFinite(value, out)) return out.take();
    const Digits d = decimalDigits(value, 15);
    if (d.count == 0) return u"0";
    if (d.negative) out.put(u'-');
    if (d.exponent < -3 || d.exponent > 15) {
        putExponentForm(out, d, fs.DecimalSeparator, 0);
    } else if (d.exponent > 0) {
        for (int k = 0; k < d.exponent; ++k) out.putDigit(d, k);
        if (d.count > d.exponent) {
            out.put(fs.DecimalSeparator);
            for (int k = d.exponent; k < d.count; ++k) out.put(d.digit[k]);
        }
    } else {
        out.put(u'0');
        out.put(fs.DecimalSeparator);
        for (int k = d.exponent; k < d.count; ++k) out.putDigit(d, k);
    }
    return out.take();
}

std::u16string FixedText(const TFormatSettings& settings, double value, int decimals) {
    return fixedText(settings, value, decimals, false);
}

std::u16string GroupedText(const TFormatSettings& settings, double value, int decimals) {
    return fixedText(settings, value, decimals, true);
}

}  // namespace quillory
