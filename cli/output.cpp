#include "cli/output.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

namespace quillory::cli {
namespace {

constexpr std::size_t kBlock = 1 << 16;

}  // namespace

WriteError::WriteError(int error) : std::runtime_error(std::strerror(error)), error_(error) {}

namespace {

int firstError = 0;  // of the writes to the standard output, kept for FinishOut()

[[noreturn]] void failed() {
    if (firstError == 0) firstError = errno != 0 ? errno : EIO;
    throw WriteError(firstError);
}

}  // namespace

void WriteOut(std::string_view bytes) {
    if (bytes.empty()) return;
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() || std::ferror(stdout)) failed();
}

void FinishOut() {
    errno = 0;
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) failed();
}

RowBuffer::RowBuffer(Drain drain) : drain_(std::move(drain)), capacity_(kBlock), data_(new char[kBlock]) {}

RowBuffer::~RowBuffer() {
    // The rows before a day whose passes failed are written; a failed write never leaves a
    // destructor: the error stays on stdout for FinishOut().
    try {
        flush();
    } catch (const WriteError&) {
    }
}

void RowBuffer::append(std::string_view bytes) {
    std::memcpy(room(bytes.size()), bytes.data(), bytes.size());
    commit(bytes.size());
}

void RowBuffer::flush() {
    const std::string_view block(data_.get(), size_);
    if (drain_) {
        drain_(block);
    } else {
        WriteOut(block);
    }
    size_ = 0;
}

void RowBuffer::makeRoom(std::size_t n) {
    // Flushing first leaves nothing to copy when the block is replaced. A piece of 200000 bytes
    // grows the first block from 65536 to 200000, since doubling reaches only 131072.
    flush();
    if (n > capacity_) {
        capacity_ = std::max(n, 2 * capacity_);
        data_.reset(new char[capacity_]);
    }
}

}  // namespace quillory::cli
