#pragma once
// Whole files, named by their path as the file system spells it: bytes on Linux, so that a
// folder whose name is not UTF-8 is found as it is spelt (Qt's file names are Unicode and would
// turn such a byte into U+FFFD).
//
// ReadFileBytes reads a regular file of at most maxSize bytes. Nothing else is read: a folder, a
// pipe or a device (nothing waits on them), a file that cannot be opened, or a larger one is
// Unreadable. A path where nothing is, or whose folder is missing, is Missing.
//
// SaveFileBytes replaces a file's contents through a temporary file beside it, renamed over it
// once written and synced: a failed save, or a program killed half-way, leaves the old file
// whole. A link is followed as the kernel follows it and its target replaced, the link staying a
// link; a dangling link, a loop or a link the kernel will not follow is refused. An existing file
// that may not be written, or is no regular file, is refused. Only when the folder forbids the
// temporary file but the file itself may be written (a read-only folder holding a writable file)
// is the file written in place, which is the one save that is not atomic: the space is reserved
// first, so only a program killed during its one write leaves a torn file.
// Each save first removes the temporaries of saves that never finished (a program killed
// half-way): files beside the target named as ours (its name, a dot, six letters or digits),
// regular, the user's own, and untouched for ten minutes.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace quillory::services {

enum class ReadStatus { Read, Missing, Unreadable };

ReadStatus ReadFileBytes(const std::filesystem::path& path, std::int64_t maxSize, std::string* bytes);

// False when the file could not be saved; the old file is then as it was, except after a failed
// write in place.
bool SaveFileBytes(const std::filesystem::path& path, std::string_view bytes);

}  // namespace quillory::services
