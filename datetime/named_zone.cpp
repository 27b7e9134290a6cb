#include "datetime/named_zone.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "datetime/tzif_reader.h"

namespace quillory {
namespace {

constexpr std::size_t kMaxNameLength = 255;

bool isNameByte(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '+' || c == '.';
}

// The bytes of a regular file of at most kMaxTzifBytes (tzif_reader.h). The file is opened without
// blocking and looked at through its descriptor, so that a FIFO or a device never holds the
// reader and a file swapped after the look is not the one read.
std::optional<std::string> smallRegularFile(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return std::nullopt;
    std::optional<std::string> bytes;
    struct stat st {};
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size >= 0 &&
        static_cast<std::uint64_t>(st.st_size) <= kMaxTzifBytes) {
        std::string read(static_cast<std::size_t>(st.st_size), '\0');
        std::size_t have = 0;
        while (have < read.size()) {
            const ssize_t n = ::read(fd, read.data() + have, read.size() - have);
            if (n <= 0) break;
            have += static_cast<std::size_t>(n);
        }
        read.resize(have);
        bytes = std::move(read);
    }
    close(fd);
    return bytes;
}

}  // namespace

std::string ZoneFolder() {
    const char* folder = std::getenv("TZDIR");
    return folder != nullptr && *folder != '\0' ? std::string(folder) : std::string("/usr/share/zoneinfo");
}

bool IsZoneNameForm(std::string_view name) {
    if (name.empty() || name.size() > kMaxNameLength) return false;
    bool partStart = true;
    for (const char c : name) {
        if (c == '/') {
            if (partStart) return false;  // an empty part, or a leading "/"
            partStart = true;
            continue;
        }
        if (!isNameByte(c) || (partStart && c == '.')) return false;
        partStart = false;
    }
    return !partStart;  // no trailing "/"
}

std::optional<NamedZone> ReadNamedZone(std::string_view name, const std::string& folder) {
    if (!IsZoneNameForm(name)) return std::nullopt;
    const std::optional<std::string> bytes = smallRegularFile(folder + '/' + std::string(name));
    if (!bytes || !LooksLikeTzif(*bytes)) return std::nullopt;
    std::optional<ZoneRules> rules = ReadTzif(*bytes);
    if (!rules) return std::nullopt;
    return NamedZone{std::string(name), std::move(*rules)};
}

}  // namespace quillory
