/*
 * Checks how an analytics endpoint uploads its event log in batches over HTTP. The tests fill the
 * log, start PushEvents against a local server with a chosen status, and step frames until the
 * returned task completes. A successful batch leaves the log, and a failed one returns to it ahead
 * of newer events. Further cases cover an endpoint destroyed in mid-request and a missing host.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <thread>

#include "kit/analytics/BigqueryEndpoint.h"
#include "kit/analytics/SnowflakeEndpoint.h"
#include "platform/sdk/HttpClient.h"
#include "tests/kit/KitFixture.h"
#include "tests/platform/sdk/LocalHttpServer.h"

namespace sv {
namespace {

using testing::CannedResponse;
using testing::LocalHttpServer;
using testing::RecordedRequest;

class EventBatchUploadTest : public testing::KitFixture {
protected:
    // The task returned by PushEvents is a temporary, but it lives until Finished returns, so
    // holding it by reference there is enough.
    bool Push(EndpointStandard& endpoint, HttpClient& client) {
        return Finished(endpoint.PushEvents(client));
    }
    // Steps frames until the upload is over (a few seconds at most).
    bool Finished(const Task<>& push) {
        // The deadline turns a stuck upload into a false result and a failed assertion instead of
        // a hanging test. The short sleep gives the network time to make progress between frames.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!push.IsCompleted() && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            Frame();
        }
        return push.IsCompleted();
    }
};

TEST_F(EventBatchUploadTest, SendsTheLogOldestFirstAndKeepsItOnFailure) {
    // The handler reads this by reference, so one server can fail the first push and accept the
    // second. It is changed only once the first push has completed.
    int status = 500;
    LocalHttpServer server([&](const RecordedRequest&) { return CannedResponse{status, ""}; }, 4);
    settings.analyticsHost = server.BaseUrl();
    FreshProcess();
    HttpClient client;
    SnowflakeEndpoint endpoint(plugin);
    endpoint.Init();
    endpoint.eventLog().Push(R"({"n":1})");
    endpoint.eventLog().Push(R"({"n":2})");

    ASSERT_TRUE(Push(endpoint, client));
    EXPECT_EQ(endpoint.eventLog().Snapshot(),
              (std::vector<std::string>{R"({"n":1})", R"({"n":2})"}));
    // One failure adds a second to the wait before the next push, and the success further down
    // brings it back to the configured interval.
    EXPECT_FLOAT_EQ(endpoint.pushInterval(), settings.PushInterval + 1.0f);

    status = 200;
    ASSERT_TRUE(Push(endpoint, client));
    EXPECT_EQ(endpoint.eventLog().Count(), 0u);
    EXPECT_FLOAT_EQ(endpoint.pushInterval(), settings.PushInterval);

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].path, "/event");
    // The prefix "datas=" is six characters long, which is why the payload starts at index 6.
    // Comparing parsed JSON ignores spacing but still checks that both events sit in one array,
    // oldest first.
    ASSERT_EQ(requests[1].body.rfind("datas=", 0), 0u);
    EXPECT_EQ(nlohmann::json::parse(HttpClient::UrlDecode(requests[1].body.substr(6))),
              nlohmann::json::parse(R"([{"n":1},{"n":2}])"));
    server.Stop();
}

TEST_F(EventBatchUploadTest, AFailedBatchGoesBackUnderEventsLoggedMeanwhile) {
    LocalHttpServer server([](const RecordedRequest&) { return CannedResponse{500, ""}; }, 1);
    settings.analyticsHost = server.BaseUrl();
    FreshProcess();
    HttpClient client;
    SnowflakeEndpoint endpoint(plugin);
    endpoint.Init();
    endpoint.eventLog().Push(R"({"n":1})");
    endpoint.eventLog().Push(R"({"n":2})");

    // No frame is stepped before the third event is logged, so the failed answer cannot have been
    // handled yet. Events 1 and 2 must then return in front of 3, not behind it.
    const Task<> push = endpoint.PushEvents(client);
    endpoint.eventLog().Push(R"({"n":3})");  // while the request is out
    ASSERT_TRUE(Finished(push));
    EXPECT_EQ(endpoint.eventLog().Snapshot(),
              (std::vector<std::string>{R"({"n":1})", R"({"n":2})", R"({"n":3})"}));
    server.Stop();
}

TEST_F(EventBatchUploadTest, AnEndpointDestroyedWhileItsBatchIsOutIsNeverTouched) {
    LocalHttpServer server([](const RecordedRequest&) { return CannedResponse{500, ""}; }, 1);
    settings.analyticsHost = server.BaseUrl();
    FreshProcess();
    HttpClient client;
    auto endpoint = std::make_unique<SnowflakeEndpoint>(plugin);
    endpoint->Init();
    endpoint->eventLog().Push(R"({"n":1})");

    const Task<> push = endpoint->PushEvents(client);
    // The test only means something while the request is still out, so it stops here if the push
    // is already over.
    ASSERT_FALSE(push.IsCompleted());
    endpoint.reset();  // the failed answer would put the batch back into a freed log
    ASSERT_TRUE(Finished(push));
    // Losing the endpoint is a normal end for the task, neither a fault nor a cancellation.
    EXPECT_EQ(push.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(server.Requests().size(), 1u);
    server.Stop();
}

TEST_F(EventBatchUploadTest, NothingIsSentWithoutAHost) {
    HttpClient client;
    BigqueryEndpoint endpoint(plugin);
    endpoint.Init();
    endpoint.eventLog().Push("{}");
    ASSERT_TRUE(Push(endpoint, client));
    // Without a host the push still completes, but the event stays in the log and no request is
    // pending.
    EXPECT_EQ(endpoint.eventLog().Count(), 1u);
    EXPECT_EQ(client.PendingCount(), 0);
    EXPECT_EQ(endpoint.EventLogPath(), (folder.path() / "cache" / "vt_an_el9").string());
}

}  // namespace
}  // namespace sv
