#include "game/services/frontends/TarnOfflineDetectionCloudflare.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "game/services/frontends/ConnectivitySettings.h"
#include "game/services/frontends/ZelMaxInitializer.h"
#include "game/services/frontends/ZelOfflineDetection.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/sdk/LocalNetworkProbe.h"
#include "platform/sdk/Sdk.h"
#include "tests/platform/sdk/LocalHttpServer.h"
#include "tests/platform/sdk/SdkFixture.h"

namespace sv {
namespace {

using Monitor = TarnOfflineDetectionCloudflare;

class ConnectivityMonitorTest : public test::SdkFixture {
protected:
    void SetUp() override {
        SdkFixture::SetUp();
        Sdk::SetNetwork(probe);
    }
    void TearDown() override {
        Monitor::SetEndpoints("", "");
        SdkFixture::TearDown();
    }

    // Starts the monitor and follows its events.
    void Start() {
        ZelOfflineDetection::AddOnConnectionLost([this] {
            EXPECT_TRUE(ZelOfflineDetection::ConnectionLost());  // set before the event
            events.push_back("lost");
        });
        ZelOfflineDetection::AddOnConnectionRestored([this] {
            EXPECT_FALSE(ZelOfflineDetection::ConnectionLost());
            events.push_back("restored");
        });
    }

    static PingReply NoReply() { return {}; }
    static PingReply Reply(int ms) { return {ms, ""}; }

    std::shared_ptr<LocalNetworkProbe> probe = std::make_shared<LocalNetworkProbe>();
    std::vector<std::string> events;
};

TEST_F(ConnectivityMonitorTest, WithoutReachabilityTheSecondProbeMarksItLostWithoutANetworkCall) {
    probe->SetOnline(false);
    // The first probe that goes out takes these: none may while the device is unreachable.
    probe->ScriptPing(NoReply());
    probe->ScriptRequest({0, ""});
    LogCapture log;
    Start();
    EXPECT_TRUE(log->Contains("Tarn Core offline Monitoring started"));
    EXPECT_EQ(Monitor::failedConnectionCount(), 1);  // the first probe fails at once
    Run(1.45);
    EXPECT_FALSE(ZelOfflineDetection::ConnectionLost());
    Run(0.1);
    EXPECT_TRUE(ZelOfflineDetection::ConnectionLost());
    EXPECT_EQ(events, std::vector<std::string>{"lost"});
    EXPECT_TRUE(log->Contains("Tarn Core: Internet disconnect detected"));
    Run(10.0);
    EXPECT_EQ(events, std::vector<std::string>{"lost"});

    // Back online: the first probe gets the scripted failures, the next restores it, once.
    probe->SetOnline(true);
    Run(4.4);
    EXPECT_EQ(events, std::vector<std::string>{"lost"});
    Run(1.8);
    EXPECT_EQ(events, (std::vector<std::string>{"lost", "restored"}));
    EXPECT_TRUE(log->Contains("Tarn Core: Internet connection restored"));
    Run(5.0);
    EXPECT_EQ(events, (std::vector<std::string>{"lost", "restored"}));
    EXPECT_EQ(Monitor::failedConnectionCount(), 0);
}

TEST_F(ConnectivityMonitorTest, ProbeOutcomes) {
    struct Case {
        const char* name;
        std::vector<PingReply> pings;
        std::vector<WebReply> requests;
        double seconds;  // before the next probe, which would find the device online again
        std::vector<std::string> events;
        int failedAfter;
        const char* logged;
    };
    const Case cases[] = {
        {"a slow ping with the page answering 200 succeeds",
         {Reply(1200)},
         {{200, ""}},
         3.0,
         {},
         0,
         nullptr},
        {"one failure then a quick ping raises nothing",
         {NoReply(), Reply(50)},
         {{0, ""}},
         6.0,
         {},
         0,
         nullptr},
        {"a redirect fails",
         {NoReply(), NoReply()},
         {{302, ""}, {302, ""}},
         4.5,
         {"lost"},
         2,
         nullptr},
        {"a request that cannot be sent counts as online",
         {NoReply(), NoReply()},
         {{0, "bad address"}, {0, "bad address"}},
         3.0,
         {},
         0,
         "Tarn Core: Issue with send request in internet connection check - bad address"},
        {"a ping that cannot be sent falls back to the page",
         {{PingReply::kNoReply, "no socket"}},
         {{0, ""}},
         3.0,
         {},
         1,
         "Tarn Core: Issue with send ping in internet connection check - no socket"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Reset();
        probe = std::make_shared<LocalNetworkProbe>();
        Sdk::SetNetwork(probe);
        events.clear();
        for (const auto& p : c.pings) {
            probe->ScriptPing(p);
        }
        for (const auto& r : c.requests) {
            probe->ScriptRequest(r);
        }
        LogCapture log;
        Start();
        // Probes are 1.5 s apart plus their own time: an unanswered ping waits its 1 s
        // timeout, an unanswered request its 2 s.
        Run(c.seconds);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(Monitor::failedConnectionCount(), c.failedAfter);
        if (c.logged != nullptr) {
            EXPECT_TRUE(log->Contains(c.logged));
        }
    }
}

TEST_F(ConnectivityMonitorTest, ProbesEveryOneAndAHalfUnscaledSecondsAtTimeScaleZero) {
    probe->SetOnline(false);  // every probe fails at once, so the count is the probe count
    Time::SetTimeScale(0.0f);
    ZelOfflineDetection::Start();
    Start();  // a second and third listener start no second loop
    EXPECT_TRUE(Monitor::isMonitoringRunning());
    for (int probes = 1; probes <= 5; ++probes) {
        EXPECT_EQ(Monitor::failedConnectionCount(), probes);
        Run(1.5 + 1.0 / 60.0);
    }
    EXPECT_EQ(events, std::vector<std::string>{"lost"});
}

TEST_F(ConnectivityMonitorTest, AFrameNeverWaitsForAProbe) {
    testing::LocalHttpServer server(
        [](const testing::RecordedRequest&) {
            return testing::CannedResponse{200, "", true};
        },
        64);
    Monitor::SetEndpoints("127.0.0.1:" + std::to_string(server.port()),
                          server.BaseUrl() + "/generate_204");
    Start();
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    auto slowest = std::chrono::steady_clock::duration::zero();
    while (!ZelOfflineDetection::ConnectionLost() && std::chrono::steady_clock::now() < end) {
        const auto before = std::chrono::steady_clock::now();
        Engine::Step(0.01f);
        slowest = std::max(slowest, std::chrono::steady_clock::now() - before);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Two probes of a server that never answers: each ping and request runs to its timeout
    // (about 8 s in all; the wait leaves room for a loaded machine).
    EXPECT_TRUE(ZelOfflineDetection::ConnectionLost());
    // A frame that waited would take a whole 1 s ping timeout; half of it leaves room for a
    // sanitizer build on a loaded machine.
    EXPECT_LT(slowest, std::chrono::milliseconds(500));
    EXPECT_EQ(events, std::vector<std::string>{"lost"});
}

// The probes' addresses come from "Settings/connectivity" unless the code named its own; the
// shipped file names none, so nothing leaves the machine.
TEST_F(ConnectivityMonitorTest, TheProbeAddressesComeFromTheSettingFile) {
    testing::LocalHttpServer server(
        [](const testing::RecordedRequest&) { return testing::CannedResponse{200, "", false}; },
        64);
    const auto requestsAfterStarting = [&](const std::string& settings, int waitSeconds = 2) {
        Engine::Reset();
        Sdk::SetNetwork(probe);
        if (!settings.empty()) {
            folder.Write("assets/Settings/connectivity.json", settings);
            Resources::SetAssetsRoot(folder.path() / "assets");
        }
        const std::size_t before = server.Requests().size();
        ZelOfflineDetection::Start();
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(waitSeconds);
        while (server.Requests().size() == before && std::chrono::steady_clock::now() < end) {
            Engine::Step(0.01f);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return server.Requests().size() - before;
    };

    EXPECT_EQ(ConnectivitySettings::Read().pingHost, "") << "the shipped file";
    EXPECT_EQ(ConnectivitySettings::Read().requestUrl, "");
    EXPECT_EQ(requestsAfterStarting(""), 0u);

    const std::string address = "127.0.0.1:" + std::to_string(server.port());
    EXPECT_GE(requestsAfterStarting(R"({"pingHost": ")" + address + R"(", "requestUrl": ")" +
                                    server.BaseUrl() + R"("})", 10),
              1u);
    EXPECT_FALSE(ZelOfflineDetection::ConnectionLost());

    LogCapture log;
    EXPECT_EQ(requestsAfterStarting(R"({"pingHost": 7})"), 0u) << "a broken file names none";
    EXPECT_TRUE(log->Contains("connectivity.json")) << "the error names the file";
}

TEST(ZelMaxInitializerTest, IsReadyFromTheStart) {
    EXPECT_TRUE(ZelMaxInitializer::Initialized());
    ZelMaxInitializer::SetInitialized(false);
    ZelMaxInitializer::OnAppLaunch();
    EXPECT_TRUE(ZelMaxInitializer::Initialized());
}

}  // namespace
}  // namespace sv
