/*
 * Checks the small HTTP listener that waits for one request with query parameters and hands them
 * to a callback. The listener works on its own thread and sockets, while its results reach the
 * test through the main loop, so the tests step frames until a condition holds. The cases cover a
 * normal answer, cancelling by token, shutdown of the whole kit, unusable addresses and query
 * decoding. StopAll in TearDown keeps a listener from living on into the next test.
 */
#include "kit/core/HttpListenerTask.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <thread>

#include "kit/Vantrell.h"
#include "platform/engine/Engine.h"
#include "platform/sdk/HttpClient.h"
#include "platform/tasks/CancellationTokenSource.h"

namespace sv {
namespace {

// A clean main loop; every listener a test leaves behind is stopped and joined after it.
class HttpListenerTaskTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Reset(); }
    void TearDown() override {
        HttpListenerTask::StopAll();
        Engine::Reset();
    }
};

// Steps frames because client callbacks and the joining of listener threads happen on the main
// loop. It returns the condition itself, so running out of the five seconds shows up as a failed
// check.
template <class Done>
bool StepUntil(Done done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done() && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        Engine::Step(0.016f);
    }
    return done();
}

TEST_F(HttpListenerTaskTest, AnswersTheFirstRequestWithParametersAndHandsThemOver) {
    // Optionals tell "not called yet" apart from "called with an empty result".
    std::optional<HttpListenerTask::Parameters> received;
    const Task<> listening = HttpListenerTask::ListenAsync(
        "http://localhost:0/", [&](HttpListenerTask::Parameters p) { received = std::move(p); });
    ASSERT_FALSE(listening.IsFaulted());
    // Port 0 in the address lets the system pick a free port, so the real one has to be asked for
    // afterwards.
    const std::string base = "http://127.0.0.1:" + std::to_string(HttpListenerTask::BoundPort());

    HttpClient client;
    std::optional<HttpResponse> plain;
    std::optional<HttpResponse> withQuery;
    // A request without a query, such as a browser asking for its icon, gets an answer but must
    // not use up the listener. The next request still has to find it waiting.
    client.Get(base + "/favicon.ico", 5.0f, [&](const HttpResponse& r) { plain = r; });
    ASSERT_TRUE(StepUntil([&] { return plain.has_value(); }));
    EXPECT_FALSE(received.has_value());
    client.Get(base + "/?code=abc%20d&state=1", 5.0f,
               [&](const HttpResponse& r) { withQuery = r; });
    // The client's response and the end of the listening task are separate events, so the wait
    // covers both rather than relying on their order.
    ASSERT_TRUE(StepUntil([&] { return withQuery.has_value() && listening.IsCompleted(); }));

    EXPECT_EQ(withQuery->body, "You can safely close this window now.");
    ASSERT_TRUE(received.has_value());
    EXPECT_EQ(*received, (HttpListenerTask::Parameters{{"code", "abc d"}, {"state", "1"}}));
    EXPECT_EQ(listening.Status(), TaskStatus::Succeeded);
}

TEST_F(HttpListenerTaskTest, CancellingStopsTheListener) {
    CancellationTokenSource source;
    bool called = false;
    const Task<> listening = HttpListenerTask::ListenAsync(
        "http://127.0.0.1:0/", [&](HttpListenerTask::Parameters) { called = true; },
        source.Token());
    // The task is canceled inside this call, before any frame. The thread ends later, which is why
    // the running count is only checked after stepping.
    source.Cancel();
    EXPECT_TRUE(listening.IsCanceled());
    // Its thread notices, hands back and is joined on the main loop.
    EXPECT_TRUE(StepUntil([] { return HttpListenerTask::RunningCount() == 0; }));
    EXPECT_FALSE(called);
}

// Whether something still accepts connections on the port.
bool Listens(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    // Connecting is enough to learn whether the port is open. No request is sent, so the probe
    // does not complete the listener, and the first task can still be canceled below.
    const bool connected =
        ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return connected;
}

TEST_F(HttpListenerTaskTest, TheKitsShutdownStopsAndJoinsItsListeners) {
    bool called = false;
    const Task<> first = HttpListenerTask::ListenAsync(
        "http://127.0.0.1:0/", [&](HttpListenerTask::Parameters) { called = true; });
    // Read before the second listener starts, so that it is certain to be the port of the first.
    const int port = HttpListenerTask::BoundPort();
    const Task<> second =
        HttpListenerTask::ListenAsync("http://127.0.0.1:0/", [](HttpListenerTask::Parameters) {});
    ASSERT_TRUE(Listens(port));

    // No frame is stepped before the checks that follow, so Shutdown itself must close the
    // sockets, join the threads and cancel both tasks.
    Vantrell::Shutdown();
    EXPECT_FALSE(Listens(port));  // the socket is closed and its thread is gone
    EXPECT_EQ(HttpListenerTask::RunningCount(), 0u);
    EXPECT_TRUE(first.IsCanceled());
    EXPECT_TRUE(second.IsCanceled());
    // Gives a callback that was already queued the chance to run, and so to fail the test.
    Engine::StepFrames(3);
    EXPECT_FALSE(called);
}

TEST_F(HttpListenerTaskTest, AnAddressWithoutAUsablePortIsRefused) {
    // These are a port above 65535, one that is not a number, an empty one and a negative one.
    // Refusal comes back as a faulted task, not as an exception from the call.
    for (const char* url : {"http://127.0.0.1:70000/", "http://127.0.0.1:abc/",
                            "http://127.0.0.1:/", "http://127.0.0.1:-1/"}) {
        EXPECT_TRUE(
            HttpListenerTask::ListenAsync(url, [](HttpListenerTask::Parameters) {}).IsFaulted())
            << url;
    }
}

TEST_F(HttpListenerTaskTest, QueryParsing) {
    EXPECT_TRUE(HttpListenerTask::ParseQuery("/path").empty());
    // The later a=2 replaces a=1. Both "b=" and a bare "c" give an empty value, and decoding
    // applies to keys as well: "x+y" becomes "x y", and %41 becomes "A".
    EXPECT_EQ(HttpListenerTask::ParseQuery("/?a=1&b=&c&a=2&x+y=%41"),
              (HttpListenerTask::Parameters{{"a", "2"}, {"b", ""}, {"c", ""}, {"x y", "A"}}));
}

}  // namespace
}  // namespace sv
