/*
 * Turns a loader result into one of the exit statuses. Only a Finished run looks at why it
 * stopped, and a 404 there counts as done rather than as a bad page. The switches list every
 * enumerator, and the trailing returns give the failed status for any value outside them.
 */
#include "refresh/RefreshStatus.h"

namespace zorvex {

int refreshExitStatus(const RefreshLoader::Result& result)
{
    switch (result.outcome) {
    case RefreshLoader::Outcome::NothingToLoad:
        return kRefreshDone;
    case RefreshLoader::Outcome::Finished:
        switch (result.stop) {
        case RefreshPage::Failure::None:
            return kRefreshDone;
        case RefreshPage::Failure::Unreachable:
        case RefreshPage::Failure::TimedOut:
            return kRefreshServerUnreachable;
        case RefreshPage::Failure::HttpStatus:
            // A server without the game's page has no more data for now.
            return result.httpStatus == 404 ? kRefreshDone : kRefreshBadPage;
        case RefreshPage::Failure::Incomplete:
        case RefreshPage::Failure::TooLarge:
            return kRefreshBadPage;
        case RefreshPage::Failure::Cancelled:
            return kRefreshFailed;
        }
        // Reached only for a stop value that none of the cases lists.
        return kRefreshFailed;
    case RefreshLoader::Outcome::Busy:
    case RefreshLoader::Outcome::AlreadyRunning:
        return kRefreshAlreadyRunning;
    case RefreshLoader::Outcome::Cancelled:
    case RefreshLoader::Outcome::Failed:
        return kRefreshFailed;
    }
    return kRefreshFailed;
}

} // namespace zorvex
