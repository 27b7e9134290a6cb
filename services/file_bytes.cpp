#include "services/file_bytes.h"

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <sys/stat.h>
#include <unistd.h>

namespace quillory::services {
namespace {

namespace fs = std::filesystem;

constexpr int kTemporaryNameTries = 100;
// A temporary untouched this long is left from a save that never finished: no save takes a minute.
constexpr time_t kStaleSeconds = 10 * 60;

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closes now: a late write error of some file systems shows only here.
    bool close() { return ::close(std::exchange(fd_, -1)) == 0; }

private:
    int fd_;
};

ReadStatus ReadOpenFile(int fd, std::int64_t maxSize, std::string* bytes) {
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > maxSize) return ReadStatus::Unreadable;
    // Room for one byte more than the size, to notice a file that has grown since.
    std::string data(static_cast<std::size_t>(info.st_size) + 1, '\0');
    std::size_t got = 0;
    for (;;) {
        if (got == data.size()) {
            if (static_cast<std::int64_t>(got) > maxSize) return ReadStatus::Unreadable;
            data.resize(static_cast<std::size_t>(std::min<std::int64_t>(maxSize + 1, 2 * static_cast<std::int64_t>(got))));
        }
        const ssize_t n = ::read(fd, data.data() + got, static_cast<size_t>(data.size() - got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return ReadStatus::Unreadable;
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    if (static_cast<std::int64_t>(got) > maxSize) return ReadStatus::Unreadable;
    data.resize(got);
    *bytes = std::move(data);
    return ReadStatus::Read;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The file a path names, found as the kernel finds it: opened (following links as it follows
// them, with its limits and fs.protected_symlinks) and named by /proc/self/fd. Links resolved
// by hand once stopped 40 links down a chain of 46 and replaced a link by a file, and bypassed
// the kernel's protection of links in sticky folders. Empty when the path names nothing that
// may be saved: a dangling link (which would create a file elsewhere), a loop, a link the kernel
// will not follow, a file that is not regular or cannot be opened.
struct Destination {
    fs::path file;
    bool exists = false;
    struct stat info {};
};

std::optional<Destination> DestinationOf(const fs::path& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0 && errno == EACCES) fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        struct stat link {};
        // Nothing there (and no link pointing on): a new file.
        if (errno == ENOENT && ::lstat(path.c_str(), &link) != 0 && errno == ENOENT) return Destination{path, false, {}};
        return std::nullopt;
    }
    const Descriptor opened(fd);
    Destination found;
    found.exists = true;
    if (::fstat(fd, &found.info) != 0 || !S_ISREG(found.info.st_mode)) return std::nullopt;
    std::error_code error;
    found.file = fs::read_symlink("/proc/self/fd/" + std::to_string(fd), error);
    if (error || !found.file.is_absolute()) return std::nullopt;
    return found;
}

// The name need not be secret (the file is made with O_EXCL), only hard to foresee and unlikely
// to meet another's: the system's random source, read once per name.
std::string RandomSuffix() {
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device source;
    std::uniform_int_distribution<int> letter(0, int{sizeof kLetters - 2});
    std::string suffix = ".";
    for (int i = 0; i < 6; ++i) suffix += kLetters[letter(source)];
    return suffix;
}

// A new file beside `file`, named after it; -1 with errno set when none can be made.
int CreateTemporaryBeside(const fs::path& file, mode_t mode, fs::path* temporary) {
    for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
        *temporary = file;
        temporary->concat(RandomSuffix());
        const int fd = ::open(temporary->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

bool MayWrite(const fs::path& path) { return ::access(path.c_str(), W_OK) == 0; }

bool WriteAllAt(int fd, std::string_view bytes, off_t at) {
    while (!bytes.empty()) {
        const ssize_t n = ::pwrite(fd, bytes.data(), bytes.size(), at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
        at += n;
    }
    return true;
}

// The space first: what lies beyond the old length is written and synced before any old byte
// changes, and cut off again when it cannot be (a full disk), so a failed save leaves the old
// file whole. Then the rest over the old bytes in one write, and the file cut to length: the
// only moment a killed program can leave a torn file is that one write.
bool WriteInPlace(const fs::path& file, std::string_view bytes) {
    Descriptor out(::open(file.c_str(), O_WRONLY | O_CLOEXEC));
    struct stat info {};
    if (out.get() < 0 || ::fstat(out.get(), &info) != 0) return false;
    const auto old = static_cast<std::size_t>(info.st_size);
    if (bytes.size() > old &&
        (!WriteAllAt(out.get(), bytes.substr(old), static_cast<off_t>(old)) || ::fsync(out.get()) != 0)) {
        [[maybe_unused]] const int cut = ::ftruncate(out.get(), static_cast<off_t>(old));
        return false;
    }
    const bool written = WriteAllAt(out.get(), bytes.substr(0, std::min(old, bytes.size())), 0) &&
                         ::ftruncate(out.get(), static_cast<off_t>(bytes.size())) == 0 && ::fsync(out.get()) == 0;
    return out.close() && written;
}

// Our temporary's name for that file: its name, a dot and six letters or digits.
bool IsTemporaryName(std::string_view name, std::string_view base) {
    if (name.size() != base.size() + 7 || !name.starts_with(base) || name[base.size()] != '.') return false;
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(base.size()) + 1, name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    });
}

// Temporaries of saves that never finished, as the header says.
void RemoveStaleTemporaries(const fs::path& file) {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    const std::string base = file.filename().native();
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return;
    const time_t before = ::time(nullptr) - kStaleSeconds;
    while (const dirent* entry = ::readdir(dir)) {
        if (!IsTemporaryName(entry->d_name, base)) continue;
        struct stat info {};
        if (::fstatat(::dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (!S_ISREG(info.st_mode) || info.st_uid != ::geteuid() || info.st_mtime >= before) continue;
        ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

}  // namespace

ReadStatus ReadFileBytes(const fs::path& path, std::int64_t maxSize, std::string* bytes) {
    // Opening a pipe without O_NONBLOCK would wait for a writer.
    Descriptor in(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (in.get() < 0) return errno == ENOENT || errno == ENOTDIR ? ReadStatus::Missing : ReadStatus::Unreadable;
    return ReadOpenFile(in.get(), maxSize, bytes);
}

bool SaveFileBytes(const fs::path& path, std::string_view bytes) {
    const std::optional<Destination> destination = DestinationOf(path);
    if (!destination) return false;
    const fs::path& file = destination->file;
    RemoveStaleTemporaries(file);
    const bool exists = destination->exists;
    if (exists && !MayWrite(file)) return false;
    const mode_t mode = exists ? destination->info.st_mode & 07777 : 0666;

    fs::path temporary;
    Descriptor out(CreateTemporaryBeside(file, mode, &temporary));
    if (out.get() < 0) {
        const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
        return exists && !MayWrite(folder) && WriteInPlace(file, bytes);
    }
    // A new file's mode passes through the umask; an existing file's is kept exactly.
    bool saved = (!exists || ::fchmod(out.get(), mode) == 0) && WriteAll(out.get(), bytes) && ::fsync(out.get()) == 0;
    saved = out.close() && saved;
    saved = saved && ::rename(temporary.c_str(), file.c_str()) == 0;
    if (!saved) ::unlink(temporary.c_str());
    return saved;
}

}  // namespace quillory::services
