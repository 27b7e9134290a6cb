/*
 * Turns a date pattern, with the record's texts it calls for, into a flat list of instructions,
 * and renders split values by running that list. Compiler builds a Draft in UTF-16 from the steps
 * read; encode lays it out once in UTF-16 and once in UTF-8, each program with a pool of text,
 * offsets into it and a bound on the output. A rendering walks the instructions, straight into the
 * caller's buffer if that has room for the bound, else through a scratch buffer. Copying in whole
 * blocks relies on the pool's padding and on the bound, so a change to what a field writes must be
 * matched in longest.
 */
#include "datetime/date_pattern.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <new>
#include <optional>

#include "datetime/decimal_digits.h"
#include "datetime/errors.h"
#include "datetime/pattern_steps.h"
#include "datetime/utf8.h"

namespace quillory {
namespace {

using Field = DatePattern::Field;
using pattern_steps::Step;

// Texts are copied in blocks of 16 bytes, one vector move each; the pool is padded and the
// buffer sizes are raised by one block, so that the last block of a text may run over its end.
template <class Char>
constexpr size_t kBlock = 16 / sizeof(Char);

// The program before its texts are encoded: the record's and pattern's texts as they stand.
struct Draft {
    // One field and the literal text after it: dd/mm gives Day with the separator as its text,
    // then Month with none.
    struct Instruction {
        Field field;
        std::uint8_t width;
        // For names and markers, the index in pieces where their list starts; for IfTime, the
        // number of instructions to skip; otherwise 0.
        std::uint32_t arg;
        std::u16string text;
    };
    std::vector<Instruction> code;
    std::vector<std::u16string> pieces;
    std::uint16_t recordParts = 0;  // DatePattern::RecordPart bits
};

// Reads the caller's pattern and, in place of the tokens that render them, the record's own
// patterns, into one flat program; a text that follows a field is written by the field's
// instruction.
class Compiler {
public:
    explicit Compiler(const TFormatSettings& settings) : fs_(settings) {}

    // Good for one call per Compiler: the draft is moved out, while the list positions kept in
    // shortDays_ and its fellows would still refer to it. Only an empty pattern of the caller's
    // becomes C; an empty one in the record is read as it stands.
    Draft compile(std::u16string_view pattern) {
        read(pattern.empty() ? std::u16string_view(u"C") : pattern, 0);
        return std::move(draft_);
    }

private:
    // Level 0 is the caller's pattern, level 1 the record's: there the tokens that would nest
    // again write nothing. Each pattern is read with its own last letter and 12-hour state.
    void read(std::u16string_view pattern, int level) {
        // Local to each call, because a nested read runs in the middle of the loop over the outer
        // pattern's steps.
        pattern_steps::Ops ops;
        pattern_steps::ReadSteps(pattern, ops);
        for (const pattern_steps::Op& op : ops) {
            switch (op.step) {
                case Step::Text:
                    text(pattern.substr(op.at, op.length));
                    break;
                case Step::DateSeparator:
                    // Noted even when the separator is null and writes nothing: a record with a
                    // real separator would give another text, so a kept program must not serve it.
                    uses(DatePattern::kDateSeparator);
                    if (fs_.DateSeparator != u'\0') text(std::u16string_view(&fs_.DateSeparator, 1));
                    break;
                case Step::TimeSeparator:
                    uses(DatePattern::kTimeSeparator);
                    if (fs_.TimeSeparator != u'\0') text(std::u16string_view(&fs_.TimeSeparator, 1));
                    break;
                case Step::Day:
                    field(Field::Day, op.width);
                    break;
                case Step::ShortDayName:
                    uses(DatePattern::kShortDayNames);
                    field(Field::DayName, 0, names(shortDays_, fs_.ShortDayNames));
                    break;
                case Step::LongDayName:
                    uses(DatePattern::kLongDayNames);
                    field(Field::DayName, 0, names(longDays_, fs_.LongDayNames));
                    break;
                case Step::Month:
                    field(Field::Month, op.width);
                    break;
                case Step::ShortMonthName:
                    uses(DatePattern::kShortMonthNames);
                    field(Field::MonthName, 0, names(shortMonths_, fs_.ShortMonthNames));
                    break;
                case Step::LongMonthName:
                    uses(DatePattern::kLongMonthNames);
                    field(Field::MonthName, 0, names(longMonths_, fs_.LongMonthNames));
                    break;
                case Step::Year:  // width 2 or 4
                    // Width 2 writes the year modulo 100, so 2024 gives 24; otherwise the width is
                    // the least number of digits of the full year.
                    field(op.width == 2 ? Field::ShortYear : Field::Year, op.width);
                    break;
                case Step::EraYear:  // under the Gregorian calendar, the year
                    // A width of 0 stands for the full year without padding; any other width takes
                    // the year modulo 100, so 2005 gives 5 at width 1 and 05 at width 2.
                    if (op.width != 0)
                        field(Field::ShortYear, op.width);
                    else
                        field(Field::Year, 1);
                    break;
                case Step::EraName:
                    uses(DatePattern::kEraName);
                    text(fs_.EraName);
                    break;
                case Step::Hour:
                    field(Field::Hour, op.width);
                    break;
                case Step::Hour12:
                    field(Field::Hour12, op.width);
                    break;
                case Step::Minute:
                    field(Field::Minute, op.width);
                    break;
                case Step::Second:
                    field(Field::Second, op.width);
                    break;
                case Step::Millisecond:
                    field(Field::Millisecond, op.width);
                    break;
                case Step::Marker:
                    // The two parts become neighbouring pieces, before noon first, and arg is the
                    // index of the first. Here op.width is the length of one part and op.length
                    // the distance between their starts: for AM/PM, 2 and 3.
                    field(Field::Marker, 0, static_cast<std::uint32_t>(draft_.pieces.size()));
                    draft_.pieces.emplace_back(pattern.substr(op.at, op.width));
                    draft_.pieces.emplace_back(pattern.substr(op.at + op.length, op.width));
                    break;
                case Step::RecordMarker:
                    uses(DatePattern::kMarkers);
                    field(Field::Marker, 0, names(markers_, std::array{fs_.TimeAMString, fs_.TimePMString}));
                    break;
                case Step::ShortDate:
                    // The level test also ends the recursion: a ShortDateFormat that itself holds
                    // ddddd would otherwise read itself without end.
                    if (level == 0) nested(DatePattern::kShortDateFormat, fs_.ShortDateFormat);
                    break;
                case Step::LongDate:
                    if (level == 0) nested(DatePattern::kLongDateFormat, fs_.LongDateFormat);
                    break;
                case Step::ShortTime:
                    if (level == 0) nested(DatePattern::kShortTimeFormat, fs_.ShortTimeFormat);
                    break;
                case Step::LongTime:
                    if (level == 0) nested(DatePattern::kLongTimeFormat, fs_.LongTimeFormat);
                    break;
                case Step::DateAndTime:
                    if (level == 0) {
                        uses(DatePattern::kShortDateFormat | DatePattern::kLongTimeFormat);
                        read(fs_.ShortDateFormat, 1);
                        // The blank becomes the text of the IfTime instruction, so it is skipped
                        // along with the time. With dd/mm/yyyy and hh:nn:ss the date takes
                        // instructions 0 to 2, the condition is 3 and the time 4 to 6, so arg is 7
                        // - 3 - 1 = 3. It can be filled in only after the time has been read.
                        const size_t condition = draft_.code.size();
                        field(Field::IfTime);
                        text(u" ");
                        read(fs_.LongTimeFormat, 1);
                        draft_.code[condition].arg = static_cast<std::uint32_t>(draft_.code.size() - condition - 1);
                        // Without this, the x of C'x' would join the last time instruction and
                        // vanish at midnight.
                        joinable_ = false;  // a text after the skipped part is not part of it
                    }
                    break;
            }
        }
    }

    // A part used but not marked here would go uncompared in rendersAlike, and a kept program
    // would then serve a record whose text differs.
    void uses(unsigned parts) { draft_.recordParts = static_cast<std::uint16_t>(draft_.recordParts | parts); }

    void nested(unsigned part, std::u16string_view pattern) {
        uses(part);
        read(pattern, 1);
    }

    void field(Field kind, std::uint8_t width = 0, std::uint32_t arg = 0) {
        draft_.code.push_back({kind, width, arg, {}});
        joinable_ = true;
    }

    // Neighbouring texts merge into the instruction before them, so dd 'of' mmmm takes two
    // instructions, Day with " of " and MonthName, and costs one copy between the fields.
    void text(std::u16string_view text) {
        if (text.empty()) return;
        // Covers the start of the program, where there is no instruction to append to, and the
        // place after a skippable time. The None instruction then takes any further text as well.
        if (!joinable_) field(Field::None);
        draft_.code.back().text += text;
    }

    // A list of names, added to the pieces on its first use.
    template <size_t N>
    std::uint32_t names(std::optional<std::uint32_t>& first, const std::array<std::u16string, N>& list) {
        // Later uses of the same list share its pieces: in ddd dddd ddd the short names are stored
        // once and both ddd fields get the same index.
        if (!first) {
            first = static_cast<std::uint32_t>(draft_.pieces.size());
            draft_.pieces.insert(draft_.pieces.end(), list.begin(), list.end());
        }
        return *first;
    }

    const TFormatSettings& fs_;
    Draft draft_;
    bool joinable_ = false;
    std::optional<std::uint32_t> shortDays_, longDays_, shortMonths_, longMonths_, markers_;
};

template <class Char>
std::basic_string<Char> encoded(std::u16string_view text) {
    if constexpr (sizeof(Char) == 1)
        return ToUtf8(text);
    else
        return std::u16string(text);
}

template <class Char>
std::uint32_t added(std::basic_string<Char>& pool, std::u16string_view text) {
    const size_t at = pool.size();
    pool += encoded<Char>(text);
    // Offsets and lengths are kept in 32 bits. Checking the size after the append covers both the
    // offset returned and the length the caller works out from it.
    if (pool.size() > UINT32_MAX) throw std::bad_alloc();  // a pattern of gigabytes
    return static_cast<std::uint32_t>(at);
}

// The longest a field writes, in units.
size_t longest(const DatePattern::Instruction& instruction, const std::vector<DatePattern::Piece>& pieces) {
    const auto longestOf = [&](size_t count) {
        size_t most = 0;
        // The value is not known yet, so the whole list counts. Day and month lists are indexed
        // from 1, which is why 8 and 13 entries are looked at for 7 days and 12 months.
        for (size_t k = 0; k < count; ++k) most = std::max<size_t>(most, pieces[instruction.arg + k].length);
        return most;
    };
    switch (instruction.field) {
        case Field::None:
        case Field::IfTime:
            return 0;
        case Field::Millisecond:
            return 3;
        case Field::Year:
            return 11;  // any int; a split value's year has at most 8 digits
        case Field::DayName:
            return longestOf(8);
        case Field::MonthName:
            return longestOf(13);
        case Field::Marker:
            return longestOf(2);
        default:
            // A new field that can write more than two units needs a case of its own above, or the
            // bound falls short and run writes past the buffer.
            return 2;  // the fields below 100
    }
}

template <class Char>
DatePattern::Program<Char> encode(const Draft& draft) {
    DatePattern::Program<Char> program;
    // The pieces go in before the instructions, because longest reads their encoded lengths, which
    // in UTF-8 are bytes and may exceed the UTF-16 count.
    for (const std::u16string& piece : draft.pieces) {
        const std::uint32_t at = added(program.pool, piece);
        program.pieces.push_back({at, static_cast<std::uint32_t>(program.pool.size() - at)});
    }
    size_t bound = 0;
    for (const Draft::Instruction& step : draft.code) {
        const std::uint32_t at = added(program.pool, step.text);
        const DatePattern::Instruction instruction{step.field, step.width, step.arg, at,
                                                   static_cast<std::uint32_t>(program.pool.size() - at)};
        program.code.push_back(instruction);
        // For dd/mm/yyyy with a one-unit separator the bound is 2 + 1 + 2 + 1 + 11 = 17; with the
        // extra block, bufferSize is 25 in UTF-16 and 33 in UTF-8.
        bound += longest(instruction, program.pieces) + instruction.length;
    }
    // The last text in the pool is read in whole blocks too, so up to a block less one unit past
    // its end must be readable.
    program.pool.append(kBlock<Char>, Char{0});
    program.bufferSize = bound + kBlock<Char>;
    return program;
}

// Whether the UTF-8 forms of the texts, put together, are the UTF-8 form of the whole text: not
// when a surrogate pair could form where two texts meet.
bool piecewiseUtf8(const Draft& draft) {
    // Looks for a text that starts with a low surrogate or ends with a high one. A complete pair
    // inside a text passes, since it starts with the high half and ends with the low one.
    const auto splitsPair = [](std::u16string_view text) {
        return !text.empty() && ((text.front() >= 0xDC00 && text.front() < 0xE000) ||
                                 (text.back() >= 0xD800 && text.back() < 0xDC00));
    };
    return std::none_of(draft.pieces.begin(), draft.pieces.end(), splitsPair) &&
           std::none_of(draft.code.begin(), draft.code.end(), [&](const auto& step) { return splitsPair(step.text); });
}

// One block and the next until the text is copied: most texts (separators, blanks, names) are
// a single load and store.
template <class Char>
[[gnu::always_inline]] inline Char* copy(Char* out, const Char* from, size_t length) {
    // A UTF-16 text of 9 units moves 16, and the 7 surplus units are overwritten by what follows
    // or fall in the buffer's spare block. An empty text moves nothing.
    for (size_t k = 0; k < length; k += kBlock<Char>) std::memcpy(out + k, from + k, kBlock<Char> * sizeof(Char));
    return out + length;
}

// Writes the text into a buffer of at least program.bufferSize units; returns its end.
template <class Char>
[[gnu::always_inline]] inline Char* run(const DatePattern::Program<Char>& program, const DateFields& fields, Char* out) {
    const DateTimeParts& t = fields.parts();
    const Char* pool = program.pool.data();
    const DatePattern::Piece* pieces = program.pieces.data();
    // Captures out by reference, so it writes at the current position; the caller must still
    // assign the returned end to out.
    const auto piece = [&](size_t index) { return copy(out, pool + pieces[index].at, pieces[index].length); };
    const DatePattern::Instruction* const end = program.code.data() + program.code.size();
    for (const DatePattern::Instruction* i = program.code.data(); i < end; ++i) {
        switch (i->field) {
            case Field::None:
                break;
            case Field::Day:
                out = digits::PutSmall(out, static_cast<unsigned>(t.day), i->width);
                break;
            case Field::Month:
                out = digits::PutSmall(out, static_cast<unsigned>(t.month), i->width);
                break;
            case Field::ShortYear:
                out = digits::PutSmall(out, static_cast<unsigned>(t.year % 100), i->width);
                break;
            case Field::Year:
                out = digits::PutNumber(out, t.year, i->width);
                break;
            case Field::Hour:
                out = digits::PutSmall(out, static_cast<unsigned>(t.hour), i->width);
                break;
            case Field::Hour12:
                // Hours 0 and 12 both give 12, and 13 gives 1.
                out = digits::PutSmall(out, static_cast<unsigned>(t.hour % 12 == 0 ? 12 : t.hour % 12), i->width);
                break;
            case Field::Minute:
                out = digits::PutSmall(out, static_cast<unsigned>(t.minute), i->width);
                break;
            case Field::Second:
                out = digits::PutSmall(out, static_cast<unsigned>(t.second), i->width);
                break;
            case Field::Millisecond:
                out = digits::PutNumber(out, t.millisecond, i->width);
                break;
            case Field::DayName:
                out = piece(i->arg + static_cast<unsigned>(fields.weekday().sundayOne()));
                break;
            case Field::MonthName:
                out = piece(i->arg + static_cast<unsigned>(t.month));
                break;
            case Field::Marker:
                out = piece(i->arg + (t.hour < 12 ? 0 : 1));
                break;
            case Field::IfTime:
                // Milliseconds do not count: a value at 00:00:00.500 is rendered as the date
                // alone.
                if (t.hour == 0 && t.minute == 0 && t.second == 0) {
                    i += i->arg;  // and the loop passes the condition itself
                    continue;
                }
                break;
            default:
                // Each Field needs a case here, since reaching this point is undefined behaviour.
                __builtin_unreachable();
        }
        // The literal text comes after its field; a skipped IfTime never gets here, which drops
        // its blank.
        out = copy(out, pool + i->at, i->length);
    }
    return out;
}

// A scratch buffer for the whole text: on the stack when it is small.
template <class Char>
class Scratch {
public:
    explicit Scratch(size_t size) {
        if (size > DatePattern::kScratch) heap_.resize(size);
    }
    // An empty heap_ means the stack array is in use, as the constructor sizes heap_ only above
    // kScratch. Either way the units hold no text until run has written them.
    Char* data() { return heap_.empty() ? stack_ : heap_.data(); }

private:
    Char stack_[DatePattern::kScratch];
    std::vector<Char> heap_;
};

// The text's first out.size() units; the whole text's length.
template <class Char>
size_t cut(std::basic_string_view<Char> text, std::span<Char> out) {
    // The length returned is that of the whole text even when less was copied, which is how a
    // caller learns of the cut.
    std::copy_n(text.data(), std::min(text.size(), out.size()), out.data());
    return text.size();
}

template <class Char>
size_t render(const DatePattern::Program<Char>& program, const DateFields& fields, std::span<Char> out) {
    // Compared with bufferSize, not with the text's length, because run may write a block beyond
    // the text. A buffer of 10 units holds 05/03/2024 exactly, yet goes through the scratch
    // buffer, so nothing is written past its end.
    if (out.size() >= program.bufferSize) return static_cast<size_t>(run(program, fields, out.data()) - out.data());
    Scratch<Char> scratch(program.bufferSize);
    const Char* end = run(program, fields, scratch.data());
    return cut(std::basic_string_view<Char>(scratch.data(), static_cast<size_t>(end - scratch.data())), out);
}

}  // namespace

DatePattern::DatePattern(const TFormatSettings& settings, std::u16string_view pattern) {
    // The draft copies each text it takes, so these programs do not depend on settings or pattern
    // after construction.
    const Draft draft = Compiler(settings).compile(pattern);
    utf16_ = encode<char16_t>(draft);
    utf8_ = encode<char>(draft);
    utf8ByPieces_ = piecewiseUtf8(draft);
    recordParts_ = draft.recordParts;
}

size_t DatePattern::Render(const DateFields& fields, std::span<char16_t> out) const {
    return render(utf16_, fields, out);
}

size_t DatePattern::RenderUtf8(const DateFields& fields, std::span<char> out) const {
    // When a surrogate pair could form across two texts, the whole text is put together in UTF-16
    // first and converted in one go, so that both halves are seen together. This path builds a
    // string for each call.
    if (utf8ByPieces_) return render(utf8_, fields, out);
    Scratch<char16_t> scratch(utf16_.bufferSize);
    const char16_t* end = run(utf16_, fields, scratch.data());
    const std::string text = ToUtf8(std::u16string_view(scratch.data(), static_cast<size_t>(end - scratch.data())));
    return cut(std::string_view(text), out);
}

}  // namespace quillory
