#pragma once
// The options and arguments of a subcommand, read from its command line without Qt, in the
// conventions the program has always taken (and its help and messages always said):
//   --name value or --name=value for an option with a value (the next argument is its value even
//   when it begins with "-"); --switch; -h and -v; several one-letter options in one argument
//   (-hv); "-" alone is an argument; "--" ends the options; options may follow arguments; an
//   option given twice keeps both values (value() is the last).
// Names are UTF-8; the widths of the help are counted in UTF-16 code units, as the help has
// always been laid out.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quillory::cli {

struct OptionSpec {
    std::vector<std::string> names;  // one letter: -h; more: --help
    std::string valueName;           // empty: a switch
    std::string description;
};

class Arguments {
public:
    void addOption(OptionSpec option);
    void addPositional(std::string name, std::string description, std::string syntax);
    void setDescription(std::string description) { description_ = std::move(description); }

    // Reads the arguments after the first (the program's name). False when one is an unknown
    // option, an option lacks its value or a switch is given one: errorText() says which.
    bool parse(std::span<const std::string> arguments);

    // "Missing value after '--from'." or "Unexpected value after '--text'."; for unknown options
    // "Unknown option 'x'." ("Unknown options: x, y.").
    std::string errorText() const;
    // The unknown options' names as typed, without their dashes, in order.
    const std::vector<std::string>& unknownOptionNames() const { return unknown_; }

    // Whether the option was given, by any of its names.
    bool isSet(std::string_view name) const;
    // Its last value, or empty.
    std::string value(std::string_view name) const;
    // Every value given, in order.
    std::vector<std::string> values(std::string_view name) const;
    // The names of the options given, as typed and in order (one per use).
    const std::vector<std::string>& optionNames() const { return given_; }
    const std::vector<std::string>& positionalArguments() const { return positional_; }

    // "Usage: PROGRAM [options] ARGS", the description, the options and the arguments, each
    // description wrapped at 79 columns beside its names.
    std::string helpText(std::string_view program) const;

private:
    // The option of a name; -1 when none has it.
    int find(std::string_view name) const;
    bool registerFound(const std::string& name);
    bool readValue(const std::string& name, const std::string& argument, std::size_t& at,
                   std::span<const std::string> arguments);

    struct Positional {
        std::string name, description, syntax;
    };
    std::vector<OptionSpec> options_;
    std::vector<Positional> positionals_;
    std::string description_;

    std::vector<std::vector<std::string>> values_;  // per option
    std::vector<std::string> given_;
    std::vector<std::string> unknown_;
    std::vector<std::string> positional_;
    std::string error_;
};

}  // namespace quillory::cli
