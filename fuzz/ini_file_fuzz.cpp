// The INI reader with arbitrary files.
//
// Checked besides the sanitizers: saving without a write gives back the very bytes read (in any
// encoding), a text and an integer written under plain names read back from the saved file as
// written, a UTF-16 file stays UTF-16 of its byte order, and keys replaced in one walk
// (ReplaceKeys) give the file that a DeleteKey and a WriteString per key give.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>
#include <fuzzer/FuzzedDataProvider.h>
#include <unistd.h>

#include "services/ini_file.h"
#include "services/unicode_text.h"

namespace {

namespace fs = std::filesystem;
using quillory::services::IniFile;

// The scratch folder, in a plain array: the handler that removes it at exit runs after the
// statics below are gone.
char gFolder[4096];

const fs::path& Path() {
    // Saving syncs the file to disk: in memory when the machine has a RAM disk, or the fuzzer
    // would spend its time waiting on the disk.
    static const fs::path path = [] {
        std::string folder = (fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path()) /
                             "quillory-ini-fuzz-XXXXXX";
        if (::mkdtemp(folder.data()) == nullptr || folder.size() >= sizeof gFolder) std::abort();
        folder.copy(gFolder, folder.size());
        // The folder goes when the fuzzer ends.
        std::atexit([] {
            std::error_code error;
            fs::remove_all(gFolder, error);
        });
        return fs::path(folder) / "settings.ini";
    }();
    return path;
}

void Store(const std::string& file) {
    std::ofstream out(Path(), std::ios::binary | std::ios::trunc);
    if (!out.write(file.data(), static_cast<std::streamsize>(file.size()))) std::abort();
}

std::string Contents() {
    std::ifstream in(Path(), std::ios::binary);
    if (!in) std::abort();
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A section or key name of letters and digits: names with "]", "=" or line breaks are not
// promised to round-trip.
std::u16string PlainName(FuzzedDataProvider& in) {
    std::u16string name;
    for (const char c : in.ConsumeRandomLengthString(12))
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) name += static_cast<char16_t>(c);
    return name.empty() ? u"Settings" : name;
}

// What a written text reads back as: on one line, cut to the longest value but never between the
// halves of a surrogate pair.
std::u16string AsRead(std::u16string value) {
    for (char16_t& c : value)
        if (c == u'\r' || c == u'\n') c = u' ';
    std::size_t length = IniFile::kMaxValueLength;
    if (value.size() > length && quillory::services::IsHighSurrogate(value[length - 1]) &&
        quillory::services::IsLowSurrogate(value[length]))
        --length;
    if (value.size() > length) value.resize(length);
    return value;
}

// A UTF-16 file's byte-order mark, or nothing.
std::string Utf16Mark(const std::string& file) {
    return file.starts_with("\xFF\xFE") || file.starts_with("\xFE\xFF") ? file.substr(0, 2) : std::string();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    const std::u16string section = PlainName(in);
    const std::u16string key = PlainName(in);
    const std::u16string intKey = key + u"Number";
    // Text from UTF-8 (invalid bytes become U+FFFD), so that it survives the UTF-8 file.
    const std::u16string value = quillory::services::DecodeUtf8(in.ConsumeRandomLengthString(3000));
    const int number = in.ConsumeIntegral<int>();
    const std::string file = in.ConsumeRemainingBytesAsString();

    Store(file);
    IniFile ini(Path());
    ini.ReadString(section, key, {});
    ini.ReadInteger(section, key, 0);
    ini.ReadBool(section, key, false);
    ini.UpdateFile();
    if (Contents() != file) std::abort();  // a save without writes changed the file

    ini.WriteString(section, key, value);
    ini.WriteInteger(section, intKey, number);
    ini.UpdateFile();
    if (Utf16Mark(Contents()) != Utf16Mark(file)) std::abort();  // the encoding changed
    const IniFile saved(Path());
    if (saved.ReadString(section, key, {}) != AsRead(value)) std::abort();
    if (saved.ReadInteger(section, intKey, ~number) != number) std::abort();

    // Some of the section's keys (duplicates too) and a plain one removed, two added.
    const auto replaced = [&](bool oneWalk) {
        Store(file);
        IniFile again(Path());
        std::vector<std::u16string> removed;
        for (const IniFile::Line& line : again.ReadSection(section))
            if (line.keyed && removed.size() < 4) removed.push_back(line.key);
        removed.push_back(key);
        const std::vector<std::pair<std::u16string, std::u16string>> added = {
            {intKey, value}, {key, quillory::services::DecimalText(number)}};
        if (oneWalk) {
            again.ReplaceKeys(section, removed, added);
        } else {
            for (const std::u16string& k : removed) again.DeleteKey(section, k);
            for (const auto& [k, v] : added) again.WriteString(section, k, v);
        }
        again.UpdateFile();
        return Contents();
    };
    if (replaced(true) != replaced(false)) std::abort();
    return 0;
}
