/*
 * Sorts a subcommand's command line into option values and plain arguments, and lays out its help.
 * Options and arguments are declared first; parse() then fills the lists of given names, values,
 * unknown names and plain arguments, which the query methods read. An option has the same index in
 * options_ and values_, and find() turns any of its names into that index. Parsing goes on after
 * an error, so that errorText() can name every unknown option. helpText() works from the
 * declarations alone.
 */
#include "cli/arguments.h"

#include <algorithm>

#include "datetime/utf8.h"
#include "services/unicode_text.h"

namespace quillory::cli {
namespace {

// The description beside its option's names, wrapped to end by column 79: a line breaks at its
// last blank once it is full (or where it is full when it has none) and at a newline; a line
// starts with no blank. Names longer than their column go on over the following lines.
std::u16string Wrapped(std::u16string_view names, std::size_t width, std::u16string_view text) {
    std::u16string out;
    // How much of the names is written so far. Each line takes up to width more units, and what is
    // left when the text ends gets lines of its own, so an empty description still shows its
    // names.
    std::size_t nameAt = 0;
    const auto nextNames = [&] {
        std::u16string part(names.substr(std::min(nameAt, names.size()), width));
        nameAt += part.size();
        return part;
    };
    // The indent of two, the names' column and one blank come off the 79 columns: a width of 21
    // leaves 55 for the text. Signed, to compare with x.
    const std::ptrdiff_t max = 79 - static_cast<std::ptrdiff_t>(2 + width + 1);
    const std::size_t size = text.size();
    std::size_t lineStart = 0;
    std::ptrdiff_t lastBlank = -1;
    std::ptrdiff_t x = 0;
    for (std::size_t i = 0; i < size; ++i) {
        ++x;
        const char16_t c = text[i];
        if (services::IsSpace(c)) lastBlank = static_cast<std::ptrdiff_t>(i);
        std::ptrdiff_t breakAt = -1;
        std::size_t next = 0;
        // The line is overfull: it ends before its last blank, which is dropped, and the
        // characters after that blank are read again for the next line.
        if (x > max && lastBlank != -1) {
            breakAt = lastBlank;
            // Without a blank the word is cut where the line is full. The same branch writes the
            // text's last line, its final character included.
            next = static_cast<std::size_t>(lastBlank) + 1;
        } else if ((x > max - 1 && lastBlank == -1) || i == size - 1) {
            breakAt = static_cast<std::ptrdiff_t>(i) + 1;
            next = i + 1;
        } else if (c == u'\n') {
            breakAt = static_cast<std::ptrdiff_t>(i);
            next = i + 1;
        }
        if (breakAt == -1) continue;
        std::u16string column = nextNames();
        // Once the names have run out the piece is empty, and the padding alone keeps the
        // description aligned.
        column.resize(std::max(column.size(), width), u' ');
        out += u"  " + column + u' ';
        out += text.substr(lineStart, static_cast<std::size_t>(breakAt) - lineStart);
        out += u'\n';
        x = 0;
        lastBlank = -1;
        lineStart = next;
        if (lineStart < size && services::IsSpace(text[lineStart])) ++lineStart;
        // The character at the line's start is taken as counted: the loop goes on after it.
        i = lineStart;
    }
    while (nameAt < names.size()) out += u"  " + nextNames() + u'\n';
    return out;
}

}  // namespace

void Arguments::addOption(OptionSpec option) {
    options_.push_back(std::move(option));
    // The option's slot in values_, added with it so that one index serves both lists.
    values_.emplace_back();
}

void Arguments::addPositional(std::string name, std::string description, std::string syntax) {
    positionals_.push_back({std::move(name), std::move(description), std::move(syntax)});
}

// The dashes play no part in the match, so --h finds the option named h just as -h does.
int Arguments::find(std::string_view name) const {
    for (std::size_t i = 0; i < options_.size(); ++i) {
        if (std::ranges::find(options_[i].names, name) != options_[i].names.end()) return static_cast<int>(i);
    }
    return -1;
}

// Keeps the name as typed, in given_ or unknown_; a false result marks the parse as failed without
// ending it.
bool Arguments::registerFound(const std::string& name) {
    if (find(name) >= 0) {
        given_.push_back(name);
        return true;
    }
    unknown_.push_back(name);
    return false;
}

// The value of an option that takes one: after its "=", else the next argument.
bool Arguments::readValue(const std::string& name, const std::string& argument, std::size_t& at,
                          std::span<const std::string> arguments) {
    const int option = find(name);
    // An unknown name is already noted in unknown_, so there is no second error to report.
    if (option < 0) return true;
    const std::size_t assign = argument.find('=');
    if (options_[static_cast<std::size_t>(option)].valueName.empty()) {
        if (assign == std::string::npos) return true;
        error_ = "Unexpected value after '" + argument.substr(0, assign) + "'.";
        return false;
    }
    // Only the first "=" separates: --from=a=b gives "a=b", and --from= gives an empty value.
    if (assign != std::string::npos) {
        values_[static_cast<std::size_t>(option)].push_back(argument.substr(assign + 1));
        return true;
    }
    // Moves the caller's position as well, so that parse() does not read the value again as an
    // argument of its own.
    if (++at == arguments.size()) {
        error_ = "Missing value after '" + argument + "'.";
        return false;
    }
    values_[static_cast<std::size_t>(option)].push_back(arguments[at]);
    return true;
}

bool Arguments::parse(std::span<const std::string> arguments) {
    // Empties each option's values but keeps the slots, which must stay as many as the options.
    for (auto& v : values_) v.clear();
    given_.clear();
    unknown_.clear();
    positional_.clear();
    error_.clear();
    bool ok = true;
    bool onlyArguments = false;
    for (std::size_t at = 1; at < arguments.size(); ++at) {
        const std::string& argument = arguments[at];
        // The length test lets an empty argument and "-" through as plain arguments, and guards
        // the reads of argument[0] and argument[1].
        if (onlyArguments || argument.size() < 2 || argument[0] != '-') {
            positional_.push_back(argument);
            continue;
        }
        if (argument == "--") {
            onlyArguments = true;
            continue;
        }
        if (argument[1] == '-') {
            // Without "=" the count is huge and substr() stops at the end; for --from=x it is 6 -
            // 2 = 4, giving "from".
            const std::string name = argument.substr(2, argument.find('=') - 2);
            // ok comes last so that the name is registered and its value read even after an
            // earlier error.
            ok = registerFound(name) && readValue(name, argument, at, arguments) && ok;
            continue;
        }
        // One-letter options run together (-hv); the first that takes a value takes the rest. A
        // letter is a UTF-16 unit, as it always was: a character beyond them is two unknown halves.
        const std::u16string units = services::DecodeUtf8(argument);
        // Outlives the loop: it holds the last letter looked at, the one readValue() is asked
        // about below.
        std::string name;
        bool valueFound = false;
        for (std::size_t pos = 1; pos < units.size(); ++pos) {
            name = services::EncodeUtf8(units.substr(pos, 1));
            if (!registerFound(name)) {
                ok = false;
                continue;
            }
            const auto option = static_cast<std::size_t>(find(name));
            if (!options_[option].valueName.empty()) {
                if (pos + 1 < units.size()) {
                    // With f taking a value, -fx and -f=x both give "x", and -f= gives an empty
                    // value.
                    values_[option].push_back(services::EncodeUtf8(units.substr(pos + (units[pos + 1] == u'=' ? 2 : 1))));
                    valueFound = true;
                }
                break;
            }
            // In -h=x the "=" is not a letter: the loop stops at the switch, and readValue()
            // reports the unexpected value.
            if (pos + 1 < units.size() && units[pos + 1] == u'=') break;
        }
        // A value option that ends its group, as in -f, takes the next argument here.
        if (!valueFound && !readValue(name, argument, at, arguments)) ok = false;
    }
    return ok && unknown_.empty();
}

std::string Arguments::errorText() const {
    // A value error hides the unknown options, and of several value errors the last one stands.
    if (!error_.empty()) return error_;
    if (unknown_.size() == 1) return "Unknown option '" + unknown_.front() + "'.";
    if (unknown_.empty()) return {};
    std::string names;
    for (const std::string& name : unknown_) names += (names.empty() ? "" : ", ") + name;
    return "Unknown options: " + names + ".";
}

bool Arguments::isSet(std::string_view name) const {
    const int option = find(name);
    if (option < 0) return false;
    const std::vector<std::string>& names = options_[static_cast<std::size_t>(option)].names;
    // given_ holds names as typed, so each is compared with all the option's names: isSet("help")
    // is true after -h.
    return std::ranges::any_of(given_, [&](const std::string& g) { return std::ranges::find(names, g) != names.end(); });
}

// Empty both for an option not given and for one given an empty value; isSet() tells them apart.
std::string Arguments::value(std::string_view name) const {
    const std::vector<std::string> all = values(name);
    return all.empty() ? std::string() : all.back();
}

std::vector<std::string> Arguments::values(std::string_view name) const {
    const int option = find(name);
    return option < 0 ? std::vector<std::string>() : values_[static_cast<std::size_t>(option)];
}

std::string Arguments::helpText(std::string_view program) const {
    std::string usage(program);
    if (!options_.empty()) usage += " [options]";
    for (const Positional& p : positionals_) usage += " " + p.syntax;
    std::u16string text = u"Usage: " + FromUtf8(usage) + u'\n';
    if (!description_.empty()) text += FromUtf8(description_) + u'\n';
    text += u'\n';
    if (!options_.empty()) text += u"Options:\n";
    std::vector<std::u16string> names;
    std::size_t longest = 0;
    for (const OptionSpec& o : options_) {
        std::u16string shown;
        for (const std::string& name : o.names) {
            shown += (shown.empty() ? u"" : u", ") + std::u16string(name.size() == 1 ? u"-" : u"--") + FromUtf8(name);
        }
        if (!o.valueName.empty()) shown += u" <" + FromUtf8(o.valueName) + u'>';
        longest = std::max(longest, shown.size());
        names.push_back(std::move(shown));
    }
    // One more than the longest names, so that at least two blanks precede a description; the
    // limit of 50 still leaves it 26 columns.
    const std::size_t width = std::min<std::size_t>(50, longest + 1);
    for (std::size_t i = 0; i < options_.size(); ++i) text += Wrapped(names[i], width, FromUtf8(options_[i].description));
    if (!positionals_.empty()) {
        if (!options_.empty()) text += u'\n';
        text += u"Arguments:\n";
        for (const Positional& p : positionals_) text += Wrapped(FromUtf8(p.name), width, FromUtf8(p.description));
    }
    return ToUtf8(text);
}

}  // namespace quillory::cli
