/*
 * Narrows three SQLite bounds while the object lives and puts them back in the destructor: the
 * longest value the connection accepts, the main database's largest page count, and the
 * process-wide hard heap limit. Before changing each setting, the constructor records the one in
 * force, and the destructor restores them in reverse order. explain turns the result codes these
 * bounds produce into a sentence that names the limit.
 */
#include "data/WriteBounds.h"

#include <sqlite3.h>

#include <algorithm>
#include <limits>
#include <string>

namespace zorvex {

namespace {

// One number a pragma gives; -1 when it fails.
std::int64_t pragmaNumber(sqlite3* db, const std::string& sql)
{
    // A statement that failed to prepare stays null, and finalizing null is harmless, so every
    // path ends at the finalize.
    sqlite3_stmt* stmt = nullptr;
    std::int64_t value = -1;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
        value = sqlite3_column_int64(stmt, 0);
    sqlite3_finalize(stmt);
    return value;
}

QString megabytes(std::int64_t bytes)
{
    const double mb = double(bytes) / double(1 << 20);
    return mb >= 1 ? QString::number(mb, 'g', 4) + QStringLiteral(" MB") : QString::number(bytes) + QStringLiteral(" bytes");
}

} // namespace

WriteBounds::WriteBounds(sqlite3* db, Limits limits) : db_(db), limits_(limits)
{
    // sqlite3_limit takes an int and leaves the limit unchanged for a negative value, so the byte
    // count is held between 1 and INT_MAX.
    const int valueBytes = int(std::clamp<std::int64_t>(limits_.valueBytes, 1, std::numeric_limits<int>::max()));
    // The call returns the previous length limit, which is kept for the destructor.
    lengthBefore_ = sqlite3_limit(db_, SQLITE_LIMIT_LENGTH, valueBytes);

    const std::int64_t pageSize = pragmaNumber(db_, "PRAGMA main.page_size");
    const std::int64_t pages = pragmaNumber(db_, "PRAGMA main.page_count");
    const std::int64_t before = pragmaNumber(db_, "PRAGMA main.max_page_count");
    if (pageSize > 0 && pages >= 0 && before > 0) {
        // Growth counts from the current size, allows at least one page, and never goes above the
        // earlier cap. For example, 4096-byte pages, 64 MB of growth and 100 pages give 100 +
        // 16384 = 16484.
        const std::int64_t most = std::min(before, pages + std::max<std::int64_t>(limits_.growthBytes / pageSize, 1));
        if (pragmaNumber(db_, "PRAGMA main.max_page_count = " + std::to_string(most)) > 0) pagesBefore_ = before;
    }

    // A negative argument only reads the current hard limit.
    heapBefore_ = sqlite3_hard_heap_limit64(-1);
    // The hard heap limit covers the whole process, so the bound is the memory all SQLite
    // connections use now plus memoryBytes.
    sqlite3_hard_heap_limit64(sqlite3_memory_used() + limits_.memoryBytes);
}

WriteBounds::~WriteBounds()
{
    sqlite3_hard_heap_limit64(heapBefore_);
    // The page cap is restored only when the constructor changed it.
    if (pagesBefore_ > 0) pragmaNumber(db_, "PRAGMA main.max_page_count = " + std::to_string(pagesBefore_));
    sqlite3_limit(db_, SQLITE_LIMIT_LENGTH, lengthBefore_);
}

QString WriteBounds::explain(int code) const
{
    // Extended result codes keep the primary code in the low byte, so their variants match the
    // same cases.
    switch (code & 0xff) {
    case SQLITE_TOOBIG:
        return QStringLiteral("it wrote a value longer than %1 (the page's limit)").arg(megabytes(limits_.valueBytes));
    case SQLITE_FULL:
        return QStringLiteral("it grew the league file by more than %1 (the page's limit), or the disk is full")
            .arg(megabytes(limits_.growthBytes));
    case SQLITE_NOMEM:
        return QStringLiteral("it needed more than %1 of memory (the page's limit)").arg(megabytes(limits_.memoryBytes));
    default:
        return {};
    }
}

} // namespace zorvex
