/*
 * Bounds how much database work one connection may do while this object lives, by hooking SQLite's
 * progress handler. The constructor fixes the deadline and registers onProgress with this object
 * as its data, and the destructor removes the handler again. onProgress counts steps and checks
 * the stop flag, the step bound and the deadline. The first bound it finds passed is recorded, and
 * from then on every call interrupts. end() and endText() report which bound ended the work.
 */
#include "data/WorkBudget.h"

#include <sqlite3.h>

namespace zorvex {

WorkBudget::WorkBudget(sqlite3* db, Limits limits, const std::atomic<bool>* stop)
    : db_(db), limits_(limits),
      deadline_(std::chrono::steady_clock::now() + std::chrono::milliseconds(limits.milliseconds)), stop_(stop)
{
    // SQLite calls onProgress about every kStepsPerCall virtual-machine steps and passes this
    // pointer, so the object must stay where it is while registered; copying is deleted.
    sqlite3_progress_handler(db_, kStepsPerCall, onProgress, this);
}

// A zero count with a null callback removes the handler, so later statements on the connection run
// without bounds.
WorkBudget::~WorkBudget() { sqlite3_progress_handler(db_, 0, nullptr, nullptr); }

int WorkBudget::onProgress(void* data)
{
    auto* budget = static_cast<WorkBudget*>(data);
    // Once the work has ended, every later call interrupts at once and stops counting.
    if (budget->end_ != End::None) return 1;
    // Steps are counted per call, so stepsTaken is a multiple of kStepsPerCall: 20 000 calls give
    // 20 000 000.
    budget->steps_ += kStepsPerCall;
    End end = End::None;
    // The stop flag is checked first, so a raised flag reports Stopped even when a bound was
    // passed as well.
    if (budget->stop_ && budget->stop_->load()) end = End::Stopped;
    else if (budget->steps_ > budget->limits_.steps) end = End::Steps;
    else if (std::chrono::steady_clock::now() > budget->deadline_) end = End::Time;
    if (end == End::None) return 0;
    budget->end_ = end;
    // A nonzero return makes SQLite interrupt the running statement.
    return 1;
}

QString WorkBudget::endText() const
{
    switch (end()) {
    case End::Time:
        return QStringLiteral("more than %1 s of database work").arg(double(limits_.milliseconds) / 1000.0);
    case End::Steps:
        return QStringLiteral("more than %1 steps of database work").arg(limits_.steps);
    case End::Stopped:
        return QStringLiteral("stopped");
    case End::None:
        break;
    }
    return {};
}

} // namespace zorvex
