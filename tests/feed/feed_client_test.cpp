/*
 * Runs the feed client against a local HTTP server. The tests check which error statuses are asked
 * again and that doubled slashes in the base are joined once. They also check that successive
 * requests keep the configured spacing and that a port with no listener is reported as unreachable
 * after one try. The fixture starts the server and registers fixed answers, and each test builds
 * its own client.
 */
#include "feed/FeedClient.h"
#include "feed/FeedFixture.h"
#include "support/PageServer.h"
#include "support/TinyHttpServer.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace zorvex {
namespace {

using testviews::TinyHttpServer;

class FeedClientTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testrefresh::ensureCoreApplication();
        ASSERT_TRUE(server.start());
        server.setAnswer("/feed/fine.json", {200, "application/json", "{\"games\": []}", {}});
        // Every status path returns an empty JSON object, so only the status decides the outcome.
        for (int status : {429, 500, 503, 404, 403})
            server.setAnswer(QString("/feed/status%1.json").arg(status), {status, "application/json", "{}", {}});
    }
    TinyHttpServer server;
};

TEST_F(FeedClientTest, BusyAnswersAreAskedAgainAndOthersAreNot)
{
    // status, requests made with two retries
    const std::vector<std::pair<int, int>> cases = {{429, 3}, {500, 3}, {503, 3}, {404, 1}, {403, 1}};
    for (const auto& [status, requests] : cases) {
        FeedClient c(server.base() + "feed", FeedClient::Options{0, 2, 10});
        // The server's counter runs across all cases, so each case compares a difference rather
        // than the raw count.
        const int before = server.requestCount();
        const FeedClient::File file = c.get(QString("status%1.json").arg(status));
        EXPECT_FALSE(file.ok()) << status;
        EXPECT_EQ(file.httpStatus, status);
        EXPECT_EQ(file.failure, RefreshPage::Failure::HttpStatus);
        EXPECT_EQ(server.requestCount() - before, requests) << status;
        EXPECT_EQ(c.requests(), requests) << status;
    }
}

TEST_F(FeedClientTest, AFileComesWholeAndRequestsKeepTheirPace)
{
    FeedClient c(server.base() + "feed//", FeedClient::Options{120, 0, 10});
    EXPECT_EQ(c.address("staticData/scheduleLeagueV2.json"), server.base() + "feed/staticData/scheduleLeagueV2.json");
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 4; ++i) {
        const FeedClient::File file = c.get("fine.json");
        ASSERT_TRUE(file.ok()) << file.error;
        EXPECT_EQ(file.body, "{\"games\": []}");
    }
    // Four requests spaced 120 ms apart leave three gaps of at least 360 ms in all. The 5 ms slack
    // absorbs timer granularity.
    EXPECT_GE(clock.elapsed(), 3 * 120 - 5);
    EXPECT_TRUE(FeedClient::userAgent().startsWith("Zorvex/"));
}

TEST_F(FeedClientTest, ANetworkThatIsNotThereSaysSo)
{
    // No server listens on the free port, so the connection fails. A single request shows that,
    // although two retries are allowed, an unreachable host is not retried.
    FeedClient c(QString("http://127.0.0.1:%1").arg(testrefresh::PageServer::freePort()), FeedClient::Options{0, 2, 10});
    const FeedClient::File file = c.get("fine.json");
    EXPECT_EQ(file.failure, RefreshPage::Failure::Unreachable);
    EXPECT_EQ(c.requests(), 1);
}

} // namespace
} // namespace zorvex
