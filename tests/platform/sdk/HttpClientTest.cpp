/*
 * Runs HttpClient against a small server on this machine and checks both the requests sent and the
 * answers delivered. Transfers run on a worker, which passes each completion to a dispatcher;
 * nothing reaches the caller until the loop behind that dispatcher runs. Most tests use ManualLoop
 * for this, so they decide when completions run, and one uses the engine's own loop. Waits have a
 * deadline, so a lost answer fails the test instead of hanging it.
 */
#include "platform/sdk/HttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/engine/Engine.h"
#include "tests/platform/sdk/LocalHttpServer.h"

namespace sv {
namespace {

using testing::CannedResponse;
using testing::LocalHttpServer;
using testing::RecordedRequest;

// Stands in for the main loop: completions wait here until the test drains them.
class ManualLoop {
public:
    // The function holds a pointer to this loop, so the loop must outlive the client using it;
    // tests declare it first. It is called from the worker, hence the lock.
    HttpClient::Dispatcher Dispatcher() {
        return [this](std::function<void()> action) {
            std::lock_guard lock(mutex_);
            actions_.push_back(std::move(action));
        };
    }

    // Takes the whole queue under the lock and runs it without, so an action may queue another
    // without a deadlock. What is queued meanwhile waits for the next Drain.
    void Drain() {
        std::deque<std::function<void()>> actions;
        {
            std::lock_guard lock(mutex_);
            actions.swap(actions_);
        }
        for (auto& action : actions) {
            action();
        }
    }

    // Alternates short sleeps with Drain on the calling thread until done() holds, and returns
    // false once the limit has passed. The condition is checked before the clock, so one already
    // met succeeds at once.
    template <class Done>
    bool RunUntil(Done done, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            Drain();
        }
        return true;
    }

private:
    std::mutex mutex_;
    std::deque<std::function<void()>> actions_;
};

TEST(HttpClientTest, PostsFormAndDeliversTheAnswerOnTheLoop) {
    LocalHttpServer server([](const RecordedRequest&) {
        return CannedResponse{200, "{\"ok\":1}"};
    });
    ManualLoop loop;
    HttpClient client(loop.Dispatcher());
    std::optional<HttpResponse> answer;
    const std::thread::id mainThread = std::this_thread::get_id();
    // A default id belongs to no thread, so the comparison fails if the callback never ran.
    std::thread::id calledOn;

    // The value holds a space, & and =, which would break the form apart if sent unescaped.
    client.PostForm(server.BaseUrl() + "/ml_features", {{"data", "{\"a\":\"x y&z=1\"}"}}, 5.0f,
                    [&](const HttpResponse& response) {
                        calledOn = std::this_thread::get_id();
                        answer = response;
                    });

    ASSERT_TRUE(loop.RunUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(calledOn, mainThread);
    EXPECT_TRUE(answer->IsSuccess());
    EXPECT_EQ(answer->statusCode, 200);
    EXPECT_EQ(answer->body, "{\"ok\":1}");
    EXPECT_EQ(client.PendingCount(), 0);

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, "/ml_features");
    EXPECT_EQ(requests[0].Header("content-type"), "application/x-www-form-urlencoded");
    const std::string& body = requests[0].body;
    // The prefix must be at position 0, so that substr(5) below leaves just the encoded value.
    ASSERT_EQ(body.rfind("data=", 0), 0u);
    EXPECT_EQ(HttpClient::UrlDecode(body.substr(5)), "{\"a\":\"x y&z=1\"}");
}

TEST(HttpClientTest, CompletionWaitsForTheLoop) {
    LocalHttpServer server([](const RecordedRequest&) { return CannedResponse{204, ""}; });
    ManualLoop loop;
    HttpClient client(loop.Dispatcher());
    bool called = false;
    client.Get(server.BaseUrl() + "/", 5.0f, [&](const HttpResponse&) { called = true; });
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Waits without draining, so the transfer ends while its completion stays in the queue.
    while (client.PendingCount() > 0 && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_FALSE(called);  // done on the worker, not yet run on the loop
    loop.Drain();
    EXPECT_TRUE(called);
}

TEST(HttpClientTest, ServerErrorIsAnAnswerButNotSuccess) {
    LocalHttpServer server([](const RecordedRequest&) { return CannedResponse{500, "boom"}; });
    ManualLoop loop;
    HttpClient client(loop.Dispatcher());
    std::optional<HttpResponse> answer;
    client.Get(server.BaseUrl() + "/x", 5.0f, [&](const HttpResponse& r) { answer = r; });
    ASSERT_TRUE(loop.RunUntil([&] { return answer.has_value(); }));
    // Any status from the server counts as an answer; success is a separate question.
    EXPECT_TRUE(answer->HasAnswer());
    EXPECT_FALSE(answer->IsSuccess());
    EXPECT_EQ(answer->statusCode, 500);
    EXPECT_EQ(server.Requests().at(0).method, "GET");
}

TEST(HttpClientTest, SilentServerTimesOutWithoutHoldingOtherRequests) {
    LocalHttpServer server([](const RecordedRequest& request) {
        CannedResponse response{200, "fast"};
        // Only /slow is left hanging; other paths are answered at once.
        response.neverAnswer = request.path == "/slow";
        return response;
    });
    ManualLoop loop;
    HttpClient client(loop.Dispatcher());
    std::optional<HttpResponse> slow;
    std::optional<HttpResponse> fast;
    // The slow request goes first, so a client handling one at a time would hold the fast one back
    // until the 0.5 second limit.
    client.Get(server.BaseUrl() + "/slow", 0.5f, [&](const HttpResponse& r) { slow = r; });
    client.Get(server.BaseUrl() + "/fast", 5.0f, [&](const HttpResponse& r) { fast = r; });

    ASSERT_TRUE(loop.RunUntil([&] { return fast.has_value(); }));
    EXPECT_FALSE(slow.has_value());
    ASSERT_TRUE(loop.RunUntil([&] { return slow.has_value(); }));
    EXPECT_TRUE(slow->timedOut);
    EXPECT_FALSE(slow->HasAnswer());
    // Without an answer there is no status, and the code stays 0.
    EXPECT_EQ(slow->statusCode, 0);
    server.Stop();
}

TEST(HttpClientTest, RefusesAddressesThatAreNotWebAddresses) {
    ManualLoop loop;
    HttpClient client(loop.Dispatcher());
    for (const char* url : {"file:///etc/hostname", "ftp://127.0.0.1/", ""}) {
        // A refusal also arrives through the loop as a response, so callers need no second path
        // for errors.
        std::optional<HttpResponse> answer;
        client.Get(url, 1.0f, [&](const HttpResponse& r) { answer = r; });
        ASSERT_TRUE(loop.RunUntil([&] { return answer.has_value(); })) << url;
        EXPECT_FALSE(answer->HasAnswer()) << url;
        EXPECT_NE(answer->error.find("unsupported address"), std::string::npos) << url;
    }
}

TEST(HttpClientTest, ClosedPortIsAnError) {
    int port = 0;
    {
        // Port 0 lets the system pick a free one. The server is gone at the end of the block,
        // which leaves a port number where nothing should be listening.
        LocalHttpServer probe([](const RecordedRequest&) { return CannedResponse{}; }, 0);
        port = probe.port();
    }
    ManualLoop loop;
    HttpClient client(loop.Dispatcher());
    std::optional<HttpResponse> answer;
    client.Get("http://127.0.0.1:" + std::to_string(port) + "/", 2.0f,
               [&](const HttpResponse& r) { answer = r; });
    ASSERT_TRUE(loop.RunUntil([&] { return answer.has_value(); }));
    EXPECT_FALSE(answer->HasAnswer());
    // A refused connection is told apart from a timeout, though neither has an answer.
    EXPECT_FALSE(answer->timedOut);
}

TEST(HttpClientTest, ShutdownEndsRunningTransfersAsAborted) {
    LocalHttpServer server([](const RecordedRequest&) {
        CannedResponse response;
        response.neverAnswer = true;
        return response;
    });
    ManualLoop loop;
    // Outlives the client, as the completion writes to it after the block.
    std::optional<HttpResponse> answer;
    {
        HttpClient client(loop.Dispatcher());
        // The limit of 30 seconds is far off, so the end of this transfer can only come from the
        // client's destruction.
        client.Get(server.BaseUrl() + "/hang", 30.0f, [&](const HttpResponse& r) { answer = r; });
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // Waits until the server has seen the request, so that a running transfer is cut off and
        // not one still to start.
        while (server.Requests().empty() && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    // The client is gone, yet its last completion was queued and still has to be run here.
    loop.Drain();
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->error, "aborted");
    server.Stop();
}

TEST(HttpClientTest, TaskCompletesInAFrameOfTheMainLoop) {
    Engine::Reset();
    LocalHttpServer server([](const RecordedRequest&) { return CannedResponse{200, "pong"}; });
    // Made without a dispatcher, so completions go to the engine's main loop and need Engine::Step
    // to run.
    HttpClient client;
    const Task<HttpResponse> reply =
        client.PostFormAsync(server.BaseUrl() + "/ping", {{"data", "{}"}}, 5.0f);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!reply.IsCompleted() && std::chrono::steady_clock::now() < end) {
        // The sleep gives the worker real time, as a stepped frame passes none by itself.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        Engine::Step(0.016f);
    }
    ASSERT_TRUE(reply.IsCompleted());
    EXPECT_EQ(reply.Result().body, "pong");
    Engine::Reset();
}

TEST(HttpClientTest, FormEncodingRoundTrips) {
    // Letters and - _ . ~ pass unchanged, a space becomes +, and other bytes become % with two hex
    // digits, so a two-byte character gives two escapes. Each pair is checked in both directions.
    const std::pair<const char*, const char*> cases[] = {
        {"abc-_.~", "abc-_.~"},   {"a b", "a+b"},         {"{\"k\":1}", "%7B%22k%22%3A1%7D"},
        {"&=+%", "%26%3D%2B%25"}, {"\xC3\xA9", "%C3%A9"},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(HttpClient::UrlEncode(plain), encoded);
        EXPECT_EQ(HttpClient::UrlDecode(encoded), plain);
    }
    // The & between fields stays bare while the one inside a value is escaped, which keeps the
    // fields apart.
    EXPECT_EQ(HttpClient::EncodeForm({{"data", "1 2"}, {"x", "&"}}), "data=1+2&x=%26");
    EXPECT_EQ(HttpClient::UrlDecode("%zz%4"), "%zz%4");  // broken escapes stay as they are
}

}  // namespace
}  // namespace sv
