#include "services/settings_path.h"

#include <cstdlib>
#include <string>
#include <system_error>
#include <sys/auxv.h>
#include <unistd.h>

namespace quillory::services {
namespace {

namespace fs = std::filesystem;

// The launcher that dist/ installs under <prefix>/share.
constexpr char kInstalledLauncher[] = "share/applications/com.example.Quillory.desktop";

// The executable's path with ".ini" in place of the extension of its last component.
fs::path NextToExecutable(const fs::path& executablePath) {
    std::string path = executablePath.native();
    const auto slash = path.rfind('/');
    const auto nameStart = slash == std::string::npos ? 0 : slash + 1;
    const auto dot = path.rfind('.');
    if (dot != std::string::npos && dot >= nameStart) path.erase(dot);
    return path + ".ini";
}

fs::path Absolute(const fs::path& path) {
    std::error_code error;
    return fs::absolute(path, error).lexically_normal();
}

bool MakeDirectory(const fs::path& directory) {
    std::error_code error;
    fs::create_directories(directory, error);
    return fs::is_directory(directory, error);
}

bool Exists(const fs::path& path) {
    std::error_code error;
    return fs::exists(path, error);
}

// The file system's own path of the running executable. Without /proc (a sandbox that hides
// it), the name the program was started by, taken against the folder it started in: the kernel
// keeps that name for the program (AT_EXECFN), which a shell has already looked up in PATH.
fs::path RunningExecutable() {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (!error) return ExecutableFromProcLink(self);
    const auto* started = reinterpret_cast<const char*>(::getauxval(AT_EXECFN));
    return started != nullptr ? Absolute(started) : fs::path();
}

fs::path& Override() {
    static fs::path path;
    return path;
}

#ifdef __linux__
fs::path EnvironmentPath(const char* name) {
    const char* value = std::getenv(name);
    return value ? fs::path(value) : fs::path();
}

fs::path UserConfigFile() {
    fs::path base = EnvironmentPath("XDG_CONFIG_HOME");
    if (!base.is_absolute()) {
        const fs::path home = EnvironmentPath("HOME");
        base = (home.empty() ? fs::path("/") : home) / ".config";
    }
    return Absolute(base / "quillory" / "quillory.ini");
}

bool IsInstalled(const fs::path& folder) {
    return folder.filename() == "bin" && Exists(folder.parent_path() / kInstalledLauncher);
}

bool IsWritable(const fs::path& folder) { return ::access(folder.c_str(), W_OK) == 0; }
#endif

}  // namespace

fs::path ExecutableFromProcLink(const fs::path& link) {
    // An executable replaced while it runs (a new install) reads "<path> (deleted)": its
    // settings still belong to the path, where the new copy will look for them.
    constexpr std::string_view kDeleted = " (deleted)";
    const std::string& text = link.native();
    if (text.size() > kDeleted.size() && text.ends_with(kDeleted)) return text.substr(0, text.size() - kDeleted.size());
    return link;
}

fs::path SettingsFilePath(const fs::path& executablePath) {
    const fs::path local = Absolute(NextToExecutable(executablePath));
    const fs::path folder = local.parent_path();
#ifdef __linux__
    if (Exists(local)) return local;
    if (!IsInstalled(folder) && MakeDirectory(folder) && IsWritable(folder)) return local;
    const fs::path user = UserConfigFile();
    return MakeDirectory(user.parent_path()) ? user : fs::path();
#else
    return MakeDirectory(folder) ? local : fs::path();
#endif
}

fs::path SettingsFilePath() {
    const fs::path& override = Override();
    if (override.empty()) return SettingsFilePath(RunningExecutable());
    const fs::path file = Absolute(override);
    return MakeDirectory(file.parent_path()) ? file : fs::path();
}

fs::path ExistingSettingsFile(const fs::path& executablePath) {
    const fs::path local = Absolute(NextToExecutable(executablePath));
    if (Exists(local)) return local;
#ifdef __linux__
    // Where the window would make the file: beside a program that keeps it there, else with the
    // user's configuration.
    const fs::path folder = local.parent_path();
    if (!IsInstalled(folder) && IsWritable(folder)) return {};
    const fs::path user = UserConfigFile();
    if (Exists(user)) return user;
#endif
    return {};
}

fs::path ExistingSettingsFile() {
    const fs::path& override = Override();
    if (override.empty()) return ExistingSettingsFile(RunningExecutable());
    const fs::path file = Absolute(override);
    return Exists(file) ? file : fs::path();
}

void SetSettingsFileOverride(const fs::path& path) { Override() = path; }

}  // namespace quillory::services
