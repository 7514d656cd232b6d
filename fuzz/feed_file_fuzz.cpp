// Files of the leagues' public game feeds as a server might send them: any bytes, read as the
// schedule, a box score or today's odds (the first byte picks which). A reader either refuses
// the file with a FeedError or gives values that keep its promises.
#include "feed/FeedError.h"
#include "feed/FeedReader.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void checkTeam(const zorvex::FeedTeamBox& team)
{
    if (team.overtime < 0 || team.score < 0) std::abort();
    for (int q : team.quarters)
        if (q < 0) std::abort();
    for (const zorvex::FeedPlayerBox& p : team.players)
        if (p.personId <= 0 || p.minutes < 0 || p.minutes > 10000 || p.stats.points < 0) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace zorvex;
    if (size < 1 || size > 1 << 20) return -1;
    const QByteArray body(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    try {
        switch (data[0] % 3) {
        case 0: {
            const FeedSchedule schedule = FeedReader::schedule(body);
            if (schedule.firstYear < 1000 || schedule.firstYear > 9999) std::abort();
            for (const FeedScheduleGame& g : schedule.games)
                if (!g.date.isValid() || g.status < 1 || g.status > 3 || !FeedReader::isGameId(g.gameId) ||
                    (g.kind != FeedGameKind::Regular && g.kind != FeedGameKind::Playoff))
                    std::abort();
            break;
        }
        case 1: {
            const FeedBoxScore box = FeedReader::boxScore(body);
            if (!FeedReader::isGameId(box.gameId)) std::abort();
            checkTeam(box.teams[0]);
            checkTeam(box.teams[1]);
            break;
        }
        default: {
            const FeedOdds odds = FeedReader::odds(body);
            for (const FeedGameLine& line : odds.games)
                if (!line.homeSpread || std::abs(*line.homeSpread) > 10000 || (line.total && std::abs(*line.total) > 10000))
                    std::abort();
        }
        }
    } catch (const FeedError&) {
    }
    return 0;
}
