#pragma once

#include <QString>

#include <cstdint>

struct sqlite3;

namespace zorvex {

// Bounds what the statements of one connection may write while it lives: the length of any
// value (SQLite's length limit), how far the file may grow (its largest page count), and how
// much memory SQLite may hold (its hard heap limit, which counts the whole program's SQLite
// memory: the bound is what it holds now plus the limit). Past a bound the statement fails
// (too big, full, out of memory) and the caller rolls back. Everything is put back as it was.
class WriteBounds {
public:
    struct Limits {
        std::int64_t valueBytes = 1 << 20;       // 1 MB
        std::int64_t growthBytes = 64LL << 20;   // 64 MB
        std::int64_t memoryBytes = 256LL << 20;  // 256 MB
    };

    // In an open transaction or out of one; the file's growth counts from its size now.
    WriteBounds(sqlite3* db, Limits limits);
    ~WriteBounds();
    WriteBounds(const WriteBounds&) = delete;
    WriteBounds& operator=(const WriteBounds&) = delete;

    // What a failure with SQLite's result code means under these bounds ("wrote a value longer
    // than 1 MB (the page's limit)"); empty when the code is not one of a bound.
    QString explain(int code) const;

private:
    sqlite3* db_;
    Limits limits_;
    int lengthBefore_ = 0;
    std::int64_t pagesBefore_ = -1;  // the largest page count before; -1 when it was not changed
    std::int64_t heapBefore_ = 0;
};

} // namespace zorvex
