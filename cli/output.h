#pragma once
// The standard output, written in large blocks: a sheet at once, rows through a buffer that is
// handed on whenever it fills.
//
// Every write is checked: the first that fails (a full disk, a closed output, a pipe whose
// reader has gone while SIGPIPE is ignored) raises WriteError, which ends the run with
// "quillory: write error: ..." and status 1, rather than rows going on into nothing and the run
// reporting success. FinishOut() hands on what stdio holds back and checks that too.

#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string_view>

namespace quillory::cli {

class WriteError : public std::runtime_error {
public:
    explicit WriteError(int error);
    int error() const { return error_; }

private:
    int error_;
};

void WriteOut(std::string_view bytes);
void FinishOut();

class RowBuffer {
public:
    using Drain = std::function<void(std::string_view)>;
    // Where full blocks go: the standard output when none is given.
    explicit RowBuffer(Drain drain = {});
    ~RowBuffer();  // hands on what is left; a failure then shows at FinishOut()
    RowBuffer(const RowBuffer&) = delete;
    RowBuffer& operator=(const RowBuffer&) = delete;

    // Room for at least n more bytes at the returned place; commit what was written there.
    char* room(std::size_t n) {
        if (capacity_ - size_ < n) makeRoom(n);
        return data_.get() + size_;
    }
    void commit(std::size_t n) { size_ += n; }
    void append(std::string_view bytes);
    void flush();

private:
    void makeRoom(std::size_t n);

    Drain drain_;
    std::size_t capacity_;
    std::size_t size_ = 0;
    std::unique_ptr<char[]> data_;
};

}  // namespace quillory::cli
