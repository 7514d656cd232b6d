#pragma once

#include "refresh/RefreshLoader.h"

namespace zorvex {

// Exit statuses of zorvex-league refresh, so that cron can tell the cases apart.
constexpr int kRefreshDone = 0;               // loaded, nothing to load, or the server has no more data
constexpr int kRefreshFailed = 1;             // a page or record refused, a database error, stopped
constexpr int kRefreshUsage = 2;              // wrong arguments
constexpr int kRefreshServerUnreachable = 3;  // no connection to the server, or no answer in time
constexpr int kRefreshBadPage = 4;            // an HTTP error status, an incomplete or too large page
constexpr int kRefreshAlreadyRunning = 5;     // another refresh of the league is running

// The exit status for the result of a run.
int refreshExitStatus(const RefreshLoader::Result& result);

} // namespace zorvex
