#pragma once
// A command line the subcommand cannot take: an unknown option value, options that exclude each
// other, a missing argument. Its message is the one-line hint; the run ends with status 2.

#include <stdexcept>

namespace quillory::cli {

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace quillory::cli
