/*
 * Checks the probe in its two modes: answers made up on the device when no address is named, and
 * real traffic to a LocalHttpServer when one is. The first mode needs only simulated frames
 * through Run. The second waits on real sockets and threads, so its tests step the engine in step
 * with the wall clock. Callbacks write into optionals of the test body, which must therefore stay
 * alive until the answers are in.
 */
#include "platform/sdk/LocalNetworkProbe.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "tests/platform/sdk/LocalHttpServer.h"
#include "tests/platform/sdk/SdkFixture.h"

namespace sv {
namespace {

using testing::CannedResponse;
using testing::LocalHttpServer;
using testing::RecordedRequest;

class NetworkProbeTest : public test::SdkFixture {
protected:
    // Frames of real time, for answers that come over the loopback.
    static bool RealFramesUntil(const std::function<bool()>& done) {
        // An upper bound that turns a lost answer into a failed assertion instead of a hang. The
        // steady clock is used because it does not jump with the system time.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) {
                return false;
            }
            // The sleep matches the 0.005 s given to Step, so engine time and real time advance at
            // about the same rate and time limits counted in either stay comparable.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            Engine::Step(0.005f);
        }
        return true;
    }
};

TEST_F(NetworkProbeTest, WithoutAnAddressProbesAreAnsweredOnTheDevice) {
    struct Case {
        const char* name;
        bool online;
        std::optional<PingReply> scriptedPing;
        std::optional<WebReply> scriptedRequest;
        bool replied;
        int roundTripMs;
        // Seconds from the call to the callback. A ping that gets no reply takes its full limit of
        // 1000 ms, a request without an answer its 2.0 s, and an outright error comes at about 0.
        double pingAnsweredAfter;
        long code;
        double requestAnsweredAfter;
    };
    // The slow ping is scripted at 1200 ms, over the limit of 1000, so it counts as no reply at
    // 1.0 s. The quick one at 50 ms is delivered after 0.05 s.
    const Case cases[] = {
        {"online", true, std::nullopt, std::nullopt, true, 20, 0.02, 200, 0.05},
        {"switched off", false, std::nullopt, std::nullopt, false, PingReply::kNoReply, 1.0, 0,
         2.0},
        {"slow ping, redirect", true, PingReply{1200, ""}, WebReply{302, ""}, false,
         PingReply::kNoReply, 1.0, 302, 0.05},
        {"quick ping, request error", true, PingReply{50, ""}, WebReply{0, "no route"}, true, 50,
         0.05, 0, 0.0},
        {"ping error", true, PingReply{PingReply::kNoReply, "socket refused"}, std::nullopt, false,
         PingReply::kNoReply, 0.0, 200, 0.05},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LocalNetworkProbe probe;
        probe.SetOnline(c.online);
        if (c.scriptedPing) {
            probe.ScriptPing(*c.scriptedPing);
        }
        if (c.scriptedRequest) {
            probe.ScriptRequest(*c.scriptedRequest);
        }
        EXPECT_EQ(probe.Reachability() != NetworkReachability::NotReachable, c.online);
        std::optional<PingReply> ping;
        std::optional<WebReply> web;
        double pingAt = 0, webAt = 0;
        // Engine time runs on from case to case, so the delays are measured from here.
        const double start = Time::unscaledTimeAsDouble();
        probe.Ping("", 1000, [&](const PingReply& r) {
            ping = r;
            pingAt = Time::unscaledTimeAsDouble() - start;
        });
        probe.Get("", 2.0f, [&](const WebReply& r) {
            web = r;
            webAt = Time::unscaledTimeAsDouble() - start;
        });
        EXPECT_FALSE(ping || web);  // never inside the call
        // Longer than the longest limit, 2.0 s, so both callbacks have run by the end whatever the
        // case.
        Run(3.0);
        ASSERT_TRUE(ping && web);
        EXPECT_EQ(ping->replied(), c.replied);
        EXPECT_EQ(ping->roundTripMs, c.roundTripMs);
        // Answers are delivered on frames, so they can land slightly off the exact time; two
        // frames are allowed.
        EXPECT_NEAR(pingAt, c.pingAnsweredAfter, 2 * kFrame);
        EXPECT_EQ(web->responseCode, c.code);
        EXPECT_NEAR(webAt, c.requestAnsweredAfter, 2 * kFrame);
    }
}

TEST_F(NetworkProbeTest, ANamedLoopbackAddressIsProbedOverTheNetwork) {
    LocalHttpServer server([](const RecordedRequest& r) {
        // The path picks the status, so reading 204 below shows that the request went out with its
        // path intact.
        return CannedResponse{r.path == "/generate_204" ? 204 : 200, ""};
    });
    LocalNetworkProbe probe;
    std::optional<PingReply> ping;
    std::optional<WebReply> web;
    probe.Ping("127.0.0.1:" + std::to_string(server.port()), 1000,
               [&](const PingReply& r) { ping = r; });
    probe.Get(server.BaseUrl() + "/generate_204", 2.0f, [&](const WebReply& r) { web = r; });
    EXPECT_FALSE(ping || web);
    ASSERT_TRUE(RealFramesUntil([&] { return ping && web; }));
    EXPECT_TRUE(ping->replied());
    EXPECT_LT(ping->roundTripMs, 1000);
    EXPECT_EQ(web->responseCode, 204);
    // The server records complete requests, so a count of two means that the ping, too, sent a
    // full request and not just a connection.
    EXPECT_EQ(server.Requests().size(), 2u);
}

TEST_F(NetworkProbeTest, AnAddressThatDoesNotAnswerFailsWithoutHoldingAFrame) {
    // The third value is neverAnswer: the connection is accepted and read but stays silent until
    // the server stops, so the limits of 200 ms and 0.2 s have to end the wait.
    LocalHttpServer server([](const RecordedRequest&) { return CannedResponse{200, "", true}; });
    const int port = server.port();
    LocalNetworkProbe probe;
    std::optional<PingReply> ping;
    std::optional<WebReply> web;
    probe.Ping("127.0.0.1:" + std::to_string(port), 200, [&](const PingReply& r) { ping = r; });
    probe.Get(server.BaseUrl() + "/", 0.2f, [&](const WebReply& r) { web = r; });
    const auto before = std::chrono::steady_clock::now();
    Engine::Step(kFrame);
    // The bound is below both limits of 200 ms, so a step that waited for either answer to time
    // out would fail here.
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(150));
    ASSERT_TRUE(RealFramesUntil([&] { return ping && web; }));
    EXPECT_FALSE(ping->replied());
    EXPECT_EQ(web->responseCode, 0);
    // Running out of time gives code 0 with no error text, unlike the scripted "no route" reply,
    // which carries one.
    EXPECT_TRUE(web->error.empty());
}

TEST_F(NetworkProbeTest, SwitchedOffANamedAddressIsNotContacted) {
    LocalHttpServer server([](const RecordedRequest&) { return CannedResponse{200, ""}; });
    LocalNetworkProbe probe;
    probe.SetOnline(false);
    std::optional<WebReply> web;
    probe.Get(server.BaseUrl() + "/", 0.5f, [&](const WebReply& r) { web = r; });
    // Twice the limit of 0.5 s: the caller still gets its callback, with code 0, though nothing is
    // sent.
    Run(1.0);
    ASSERT_TRUE(web);
    EXPECT_EQ(web->responseCode, 0);
    EXPECT_TRUE(server.Requests().empty());
}

}  // namespace
}  // namespace sv
