/*
 * Collects rows in one block and hands it on when the next piece would not fit, or at destruction.
 */
#include "cli/output.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>

namespace quillory::cli {
namespace {

constexpr std::size_t kBlock = 1 << 16;

}  // namespace

void WriteOut(std::string_view bytes) { std::fwrite(bytes.data(), 1, bytes.size(), stdout); }

RowBuffer::RowBuffer(Drain drain) : drain_(std::move(drain)), capacity_(kBlock), data_(new char[kBlock]) {}

RowBuffer::~RowBuffer() { flush(); }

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
