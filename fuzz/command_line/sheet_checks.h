/*
 * Two strict parsers turn text into plain data and answer std::nullopt at the first thing they
 * can't accept. The JSON side is a recursive descent: document() checks the whole text as UTF-8,
 * then value() picks a reader by the next character and calls itself for nested items, all of them
 * moving one shared cursor forward. The CSV side is a single function with a cursor of its own,
 * which copies cell bytes without checking their encoding. Neither parser recovers from an error
 * or returns a partial result.
 */
#pragma once
// Readers of the machine forms, written from RFC 8259 and RFC 4180 rather than from our writers,
// for the fuzz targets' checks: a JSON text read into values (strings decoded), CSV read into
// records. Each returns nothing for a text that breaks its grammar.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillory::fuzz {

// A parsed value, where kind says which of the other members count. In an object keys[i] names
// items[i], so both vectors have the same length; a repeated key is kept as another pair, not
// merged or refused.
struct Json {
    enum class Kind { Null, Boolean, Number, String, Array, Object } kind = Kind::Null;
    bool boolean = false;
    std::string text;                                  // a string, decoded to UTF-8; a number as written
    std::vector<Json> items;        // an array's, or an object's values in order
    std::vector<std::string> keys;  // an object's, in order
};

inline bool ValidUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the sequence length. A continuation byte such as 0x80
        // matches no case, gets 0 and is refused.
        const std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > s.size()) return false;
        // The mask keeps the lead byte's payload bits: 0x1F for two bytes, 0x0F for three, 0x07
        // for four.
        char32_t cp = n == 1 ? c : c & (0x7F >> n);
        for (std::size_t k = 1; k < n; ++k) {
            const auto d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            cp = cp << 6 | (d & 0x3F);
        }
        // Indexed by sequence length, the smallest code point that needs that many bytes. This
        // refuses overlong forms: C0 80 decodes to 0, below the 0x80 required of two bytes.
        const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < least[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp < 0xE000)) return false;
        i += n;
    }
    return true;
}

// Good for one document() call, because the cursor is never rewound. The reader holds a view, so
// the text must outlive it.
class JsonReader {
public:
    explicit JsonReader(std::string_view text) : s_(text) {}

    // One value and nothing after it but blanks.
    std::optional<Json> document() {
        Json v;
        // Checking the encoding up front lets string() copy unescaped bytes through as they are.
        if (!ValidUtf8(s_) || !value(v, 0)) return std::nullopt;
        blanks();
        if (at_ != s_.size()) return std::nullopt;
        return v;
    }

private:
    void blanks() {
        while (at_ < s_.size() && (s_[at_] == ' ' || s_[at_] == '\t' || s_[at_] == '\n' || s_[at_] == '\r')) ++at_;
    }
    // Skips blanks first, and they stay skipped even when the character isn't there.
    bool take(char c) {
        blanks();
        if (at_ < s_.size() && s_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }
    // Matches at the cursor itself, without skipping blanks, and leaves the cursor alone on a
    // mismatch, so alternatives can be tried in turn.
    bool word(std::string_view w) {
        if (s_.substr(at_, w.size()) != w) return false;
        at_ += w.size();
        return true;
    }
    // Appends one code point as UTF-8. U+20AC, for example, takes the three-byte branch and
    // becomes E2 82 AC.
    static void put(std::string& out, char32_t c) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | c >> 6);
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | c >> 12);
            out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | c >> 18);
            out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
            out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    bool hex4(char32_t& c) {
        if (at_ + 4 > s_.size()) return false;
        c = 0;
        for (int k = 0; k < 4; ++k) {
            const char h = s_[at_++];
            const int d = h >= '0' && h <= '9' ? h - '0' : h >= 'a' && h <= 'f' ? h - 'a' + 10 : h >= 'A' && h <= 'F' ? h - 'A' + 10 : -1;
            if (d < 0) return false;
            c = c << 4 | static_cast<char32_t>(d);
        }
        return true;
    }
    // Expects the opening quote right at the cursor, so callers skip blanks beforehand. Running
    // out of text before the closing quote is a failure.
    bool string(std::string& out) {
        if (at_ >= s_.size() || s_[at_] != '"') return false;
        ++at_;
        while (at_ < s_.size()) {
            const char c = s_[at_++];
            if (c == '"') return true;
            if (static_cast<unsigned char>(c) < 0x20) return false;  // control characters are escaped
            if (c != '\\') {
                out += c;
                continue;
            }
            if (at_ >= s_.size()) return false;
            const char e = s_[at_++];
            // The two strings run in parallel: the letter at index k of the first stands for the
            // character at index k of the second, so they must be changed together.
            const std::string_view simple = "\"\\/bfnrt";
            const std::string_view meant = "\"\\/\b\f\n\r\t";
            if (const std::size_t k = simple.find(e); k != std::string_view::npos) {
                out += meant[k];
            } else if (e == 'u') {
                char32_t c1 = 0;
                if (!hex4(c1)) return false;
                if (c1 >= 0xD800 && c1 < 0xDC00) {  // a pair, or it is no text
                    char32_t c2 = 0;
                    if (!word("\\u") || !hex4(c2) || c2 < 0xDC00 || c2 >= 0xE000) return false;
                    c1 = 0x10000 + ((c1 - 0xD800) << 10) + (c2 - 0xDC00);
                } else if (c1 >= 0xDC00 && c1 < 0xE000) {
                    return false;
                }
                put(out, c1);
            } else {
                return false;
            }
        }
        return false;
    }
    // Keeps the spelling and never converts it, so no precision or range is lost. After a leading
    // 0 no further digit is taken: "01" stops after the 0, and the caller then refuses the
    // leftover 1.
    bool number(std::string& out) {
        const std::size_t from = at_;
        const auto digits = [&] {
            const std::size_t d = at_;
            while (at_ < s_.size() && s_[at_] >= '0' && s_[at_] <= '9') ++at_;
            return at_ > d;
        };
        if (at_ < s_.size() && s_[at_] == '-') ++at_;
        if (at_ < s_.size() && s_[at_] == '0') {
            ++at_;
        } else if (!digits()) {
            return false;
        }
        if (at_ < s_.size() && s_[at_] == '.') {
            ++at_;
            if (!digits()) return false;
        }
        if (at_ < s_.size() && (s_[at_] == 'e' || s_[at_] == 'E')) {
            ++at_;
            if (at_ < s_.size() && (s_[at_] == '+' || s_[at_] == '-')) ++at_;
            if (!digits()) return false;
        }
        out = std::string(s_.substr(from, at_ - from));
        return true;
    }
    bool value(Json& v, int depth) {
        // Bounds the recursion. The outermost value has depth 0, so an item inside a seventeenth
        // nested array is refused even if its grammar is right.
        if (depth > 16) return false;
        blanks();
        if (at_ >= s_.size()) return false;
        const char c = s_[at_];
        if (c == '{') {
            ++at_;
            v.kind = Json::Kind::Object;
            // The empty object is settled before the loop, since inside it a member must follow
            // each comma; that is what refuses a trailing one.
            if (take('}')) return true;
            do {
                blanks();
                std::string key;
                Json item;
                if (!string(key) || !take(':') || !value(item, depth + 1)) return false;
                v.keys.push_back(std::move(key));
                v.items.push_back(std::move(item));
            } while (take(','));
            return take('}');
        }
        if (c == '[') {
            ++at_;
            v.kind = Json::Kind::Array;
            if (take(']')) return true;
            do {
                Json item;
                if (!value(item, depth + 1)) return false;
                v.items.push_back(std::move(item));
            } while (take(','));
            return take(']');
        }
        if (c == '"') {
            v.kind = Json::Kind::String;
            return string(v.text);
        }
        if (word("true") || word("false")) {
            v.kind = Json::Kind::Boolean;
            // Both words end in "e", so the letter before it decides: "u" in true, "s" in false.
            v.boolean = s_[at_ - 1] == 'e' && s_[at_ - 2] == 'u';
            return true;
        }
        // The kind is left at its default of Null, which relies on callers passing a fresh Json.
        if (word("null")) return true;
        v.kind = Json::Kind::Number;
        return number(v.text);
    }

    std::string_view s_;
    std::size_t at_ = 0;
};

// RFC 4180 with CRLF after every record: the records' cells, or nothing when the text breaks it.
inline std::optional<std::vector<std::vector<std::string>>> ReadCsv(std::string_view s) {
    std::vector<std::vector<std::string>> records;
    std::size_t at = 0;
    // One turn per record. Empty text gives no records, while a lone CRLF gives one record holding
    // one empty cell.
    while (at < s.size()) {
        std::vector<std::string> record;
        for (;;) {
            std::string cell;
            if (at < s.size() && s[at] == '"') {
                for (++at;; ++at) {
                    if (at >= s.size()) return std::nullopt;
                    if (s[at] == '"') {
                        // A doubled quote is one literal quote and the cell goes on: "a""b" reads
                        // as a"b. Commas and line breaks inside quotes are ordinary content.
                        if (at + 1 < s.size() && s[at + 1] == '"') {
                            cell += '"';
                            ++at;
                            continue;
                        }
                        ++at;
                        break;
                    }
                    cell += s[at];
                }
            } else {
                while (at < s.size() && s[at] != ',' && s[at] != '\r' && s[at] != '\n') {
                    if (s[at] == '"') return std::nullopt;
                    cell += s[at++];
                }
            }
            record.push_back(std::move(cell));
            if (at < s.size() && s[at] == ',') {
                ++at;
                // Another cell must follow a comma, even an empty one, so "a," before the CRLF
                // yields two cells.
                continue;
            }
            // Catches whatever else can follow a cell: text after a closing quote, a lone CR or
            // LF, or a last record without its CRLF.
            if (s.substr(at, 2) != "\r\n") return std::nullopt;
            at += 2;
            break;
        }
        records.push_back(std::move(record));
    }
    return records;
}

}  // namespace quillory::fuzz
