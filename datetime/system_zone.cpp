#include "datetime/system_zone.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <utility>

#include "datetime/posix_zone_rule.h"
#include "datetime/tzif_reader.h"

namespace quillory {
namespace {

constexpr std::string_view kLocalFile = "/etc/localtime";
constexpr std::string_view kDefaultDatabase = "/usr/share/zoneinfo";

// What tells one file from another, or the same file rewritten.
struct FileIdentity {
    dev_t device;
    ino_t inode;
    off_t size;
    std::int64_t modifiedSeconds, modifiedNanoseconds;
    bool operator==(const FileIdentity&) const = default;
};

FileIdentity identityOf(const struct stat& st) {
    return FileIdentity{st.st_dev, st.st_ino, st.st_size, st.st_mtim.tv_sec, st.st_mtim.tv_nsec};
}

std::optional<FileIdentity> identityOf(const std::string& path) {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return identityOf(st);
}

struct FileCloser {
    int fd;
    ~FileCloser() { close(fd); }
};

struct ZoneFile {
    ZoneRules rules;
    FileIdentity identity;
};

// The rules of a regular TZif file of at most kMaxTzifBytes. The file is opened without
// waiting (a FIFO put in its place after a look by name would block the open) and what was
// opened is looked at; the identity is taken before reading, so that a file rewritten meanwhile
// is read again at the next question.
std::optional<ZoneFile> readZoneFile(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return std::nullopt;
    const FileCloser closer{fd};
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < 0 ||
        static_cast<std::uint64_t>(st.st_size) > kMaxTzifBytes)
        return std::nullopt;
    // One byte more than its size, so that a file grown since fstat is refused (and read again
    // at the next question, its identity having changed).
    std::string bytes(static_cast<std::size_t>(st.st_size) + 1, '\0');
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t got = read(fd, bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    if (filled > static_cast<std::size_t>(st.st_size)) return std::nullopt;
    bytes.resize(filled);
    if (!LooksLikeTzif(bytes)) return std::nullopt;
    std::optional<ZoneRules> rules = ReadTzif(bytes);
    if (!rules) return std::nullopt;
    return ZoneFile{std::move(*rules), identityOf(st)};
}

std::string databaseFolder() {
    const char* folder = std::getenv("TZDIR");
    return std::string(folder != nullptr && *folder != '\0' ? std::string_view(folder) : kDefaultDatabase);
}

SystemZone universalTime(std::string name) {
    return {ZoneRules({{0, false, std::move(name)}}, {}, std::nullopt), SystemZone::Source::Fallback, {}};
}

struct Found {
    SystemZone zone;
    std::string file;                      // the file the rules came from (or the local file
                                           // when it is missing), or ""
    std::optional<FileIdentity> identity;  // and its identity
};

Found find(const char* tz) {
    using Source = SystemZone::Source;
    if (tz == nullptr) {
        const std::string file(kLocalFile);
        if (std::optional<ZoneFile> read = readZoneFile(file))
            return {{std::move(read->rules), Source::LocalFile, {}}, file, read->identity};
        // Kept with the file's absence, so that a local file put there later is found.
        return {universalTime("UTC"), file, identityOf(file)};
    }
    std::string_view value = tz;
    if (value.empty()) {
        value = "Universal";
    } else if (value.front() == ':') {
        value.remove_prefix(1);
        if (value.empty()) return {universalTime("UTC"), {}, {}};
    }

    const std::string folder = databaseFolder() + '/';
    const bool absolute = value.front() == '/';
    const std::string file = absolute ? std::string(value) : folder + std::string(value);
    if (std::optional<ZoneFile> read = readZoneFile(file)) {
        SystemZone zone{std::move(read->rules), Source::DatabaseFile, std::string(value)};
        if (file == kLocalFile) {
            zone.source = Source::LocalFile;
            zone.name.clear();
        } else if (absolute) {
            const bool inDatabase = file.size() > folder.size() && file.compare(0, folder.size(), folder) == 0;
            zone.source = inDatabase ? Source::DatabaseFile : Source::OtherFile;
            zone.name = inDatabase ? file.substr(folder.size()) : std::string();
        }
        return {std::move(zone), file, read->identity};
    }
    if (std::optional<PosixZoneRule> rule = ParsePosixZoneRule(value))
        return {{ZoneRules(*rule), Source::Rule, std::string(value)}, {}, {}};
    std::string name = PosixZoneName(value);
    return {universalTime(name.empty() ? "UTC" : std::move(name)), {}, {}};
}

// What the zone was found from, and the zone.
struct Kept {
    bool filled = false;
    bool tzSet = false;
    std::string tz, tzdir;
    std::string file;
    std::optional<FileIdentity> identity;
    std::int64_t identityCheckedAt = 0;  // monotonic nanoseconds
    std::shared_ptr<const SystemZone> zone;
};

// A zone file is looked at again at most once a second: it changes when another zone is chosen
// for the system or the database is updated, where a second goes unnoticed, while a stat()
// costs more than all the rest of a question.
constexpr std::int64_t kIdentityCheckInterval = 1'000'000'000;

std::int64_t monotonicNow() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
    return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

}  // namespace

SystemZone FindSystemZone(const char* tz) { return find(tz).zone; }

std::shared_ptr<const SystemZone> CurrentSystemZone() {
    thread_local Kept kept;
    const char* tz = std::getenv("TZ");
    const char* tzdir = std::getenv("TZDIR");
    const std::string_view folder = tzdir != nullptr ? tzdir : "";
    const bool sameValues = kept.filled && kept.tzSet == (tz != nullptr) && (tz == nullptr || kept.tz == tz) &&
                            kept.tzdir == folder;
    const std::int64_t now = monotonicNow();
    if (sameValues) {
        if (kept.file.empty() || now - kept.identityCheckedAt < kIdentityCheckInterval) return kept.zone;
        kept.identityCheckedAt = now;
        if (identityOf(kept.file) == kept.identity) return kept.zone;
    }

    Found found = find(tz);
    kept.identityCheckedAt = now;
    kept.filled = true;
    kept.tzSet = tz != nullptr;
    kept.tz = tz != nullptr ? tz : "";
    kept.tzdir = folder;
    kept.file = std::move(found.file);
    kept.identity = found.identity;
    kept.zone = std::make_shared<const SystemZone>(std::move(found.zone));
    return kept.zone;
}

}  // namespace quillory
