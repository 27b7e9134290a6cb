#pragma once
// The text of a settings file as UTF-8 bytes, whatever its encoding on disk, and back.
//
// A file that begins with a UTF-16 byte-order mark (FF FE little-endian, FE FF big-endian) is
// UTF-16: its code units become UTF-8, a lone surrogate becoming the three bytes that UTF-8's
// rule gives it (ED A0 80 for D800), so that even a broken file comes back unit for unit; an odd
// last byte is kept aside as it is. Every other file is taken as it is: UTF-8 (a UTF-8 mark
// included) or bytes that are not UTF-8, which stay bytes. UTF-16 without a mark is not guessed
// at: nothing tells it apart from binary data for sure, so it stays bytes as well.
//
// EncodeFileText(DecodeFileText(bytes)) == bytes for any bytes.

#include <string>

namespace quillory::services {

enum class FileEncoding { Bytes, Utf16LittleEndian, Utf16BigEndian };

struct FileText {
    std::string text;  // UTF-8, or the file's own bytes when the encoding is Bytes
    FileEncoding encoding = FileEncoding::Bytes;
    std::string tail;  // a UTF-16 file's odd last byte
};

FileText DecodeFileText(std::string bytes);

// The file's bytes: for UTF-16 its mark, the units of the text and the tail.
std::string EncodeFileText(const FileText& file);

}  // namespace quillory::services
