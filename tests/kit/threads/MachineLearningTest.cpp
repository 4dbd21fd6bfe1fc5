/*
 * Checks the prediction and revenue requests of MachineLearning against a local server. The
 * fixture points the experiment host at that server and starts the kit, and the server hands out
 * queued replies in request order. Predict wraps the callback interface into one blocking call by
 * stepping frames until an answer arrives. The tests compare both the answers and the form bodies
 * the server recorded, including cases where nothing may be sent. The reply queue is shared
 * between the test and the server, so a mutex guards it.
 */
#include "kit/analytics/MachineLearning.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "kit/core/DevicePrefs.h"
#include "platform/sdk/HttpClient.h"
#include "tests/kit/KitFixture.h"
#include "tests/platform/sdk/LocalHttpServer.h"

namespace sv {
namespace {

using testing::CannedResponse;
using testing::LocalHttpServer;
using testing::RecordedRequest;

class MachineLearningTest : public testing::KitFixture {
protected:
    // The settings are filled in before FreshProcess and StartKit, so the kit starts with the
    // experiment and host in place. The timeout of 1.5 seconds stays well below the five seconds
    // of StepUntil, so an unanswered request times out before the test gives up.
    void SetUp() override {
        KitFixture::SetUp();
        settings.ExperimentElements = {{"A", 1.0f}};
        settings.experimentHost = server.BaseUrl();
        FreshProcess();
        StartKit();
        MachineLearning::SetTimeoutSeconds(1.5f);
    }
    void TearDown() override {
        KitFixture::TearDown();  // the kit's client goes first
        server.Stop();
    }

    template <class Done>
    bool StepUntil(Done done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done() && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            Frame();
        }
        return done();
    }

    // Starts one prediction and waits for its answer. The fallback of -1 differs from the 0 of a
    // failed prediction, so a callback that never came cannot pass for one.
    std::pair<bool, int> Predict(const AnalyticsParams& features = {{"level", 3}}) {
        std::optional<std::pair<bool, int>> answer;
        MachineLearning::PredictBooleanWithExperiment(
            "A", features, [&](bool ok, int value) { answer.emplace(ok, value); });
        // An ASSERT would not compile here, since it returns without a value and this function has
        // to return one.
        EXPECT_TRUE(StepUntil([&] { return answer.has_value(); }));
        return answer.value_or(std::pair{false, -1});
    }

    // Checks for the five characters of "data=" and decodes the rest.
    static std::string Data(const RecordedRequest& request) {
        EXPECT_EQ(request.body.rfind("data=", 0), 0u);
        return HttpClient::UrlDecode(request.body.substr(5));
    }

    // Replies by the order of the requests.
    std::vector<CannedResponse> replies;
    std::mutex repliesMutex;
    // Declared last because its handler uses the queue and the mutex: it is built after them and
    // destroyed before them.
    LocalHttpServer server{[this](const RecordedRequest&) {
                               std::lock_guard lock(repliesMutex);
                               // With an empty queue the server still answers with an empty
                               // object, so a test that does not look at replies need not prepare
                               // any.
                               if (replies.empty()) {
                                   return CannedResponse{200, "{}"};
                               }
                               CannedResponse next = replies.front();
                               replies.erase(replies.begin());
                               return next;
                           },
                           8};
};

TEST_F(MachineLearningTest, PredictionRequestAndItsAnswers) {
    {
        // The block ends before the first prediction so that the lock is free again. If it were
        // still held, the handler would wait for it and no reply would ever go out.
        std::lock_guard lock(repliesMutex);
        replies = {
            {200, R"({"err": false, "prediction": "3"})"},
            {200, R"({"err": true, "prediction": "3"})"},
            {200, "not json"},
            {500, R"({"err": false, "prediction": "3"})"},
        };
        CannedResponse silent;
        silent.neverAnswer = true;
        replies.push_back(silent);
    }
    // The prediction arrives as the string "3" and is handed on as the number 3. The list value
    // has no place in the request, and the body checked below has no "skip" field.
    EXPECT_EQ(Predict({{"level", 3}, {"rate", 0.5f}, {"skip", AnalyticsValue::List()}}),
              (std::pair{true, 3}));
    // The next three replies fail in different ways: the err flag is set, the body is not JSON,
    // and the status is 500. A usable prediction in the body does not help in the first and last
    // case.
    EXPECT_EQ(Predict(), (std::pair{false, 0}));
    EXPECT_EQ(Predict(), (std::pair{false, 0}));
    EXPECT_EQ(Predict(), (std::pair{false, 0}));
    EXPECT_EQ(Predict(), (std::pair{false, 0}));  // no answer within the timeout

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 5u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, "/ml_features");
    EXPECT_EQ(requests[0].Header("content-type"), "application/x-www-form-urlencoded");
    // Compared as plain text, so the order of the fields counts: the common ones first, then the
    // caller's features, then the experiment id.
    EXPECT_EQ(Data(requests[0]),
              R"({"udid":")" + DevicePrefs::DeviceId() +
                  R"(","app_id":"com.stormvale.game","version":"1.0.0","sid":")" +
                  Analytics::SESSION_ID() +
                  R"(","time":1767225600123,"os":"editor","level":3,)"
                  R"("rate":0.5,"experiment_id":"A"})");
}

TEST_F(MachineLearningTest, UnknownExperimentAnswersAtOnce) {
    LogCapture capture;
    std::optional<std::pair<bool, int>> answer;
    MachineLearning::PredictBooleanWithExperiment("Z", {},
                                                  [&](bool ok, int v) { answer.emplace(ok, v); });
    // No frame has been stepped, so the callback must have run inside the call.
    EXPECT_EQ(answer, (std::pair{false, 0}));
    EXPECT_TRUE(capture->Contains(LogType::Warning, "Experiment not found"));
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(MachineLearningTest, RevenueFromAnotherThreadGoesOutInTheNextReport) {
    std::thread sdk([] { MachineLearning::RevenuePaid("rewarded", 0.5f); });
    // The thread is gone before the first frame, so the report can only come from what RevenuePaid
    // left behind.
    sdk.join();
    ASSERT_TRUE(StepUntil([&] { return server.Requests().size() == 1; }));
    const RecordedRequest request = server.Requests()[0];
    EXPECT_EQ(request.path, "/ml_revenue");
    const std::string data = Data(request);
    // Only the tail is searched. The closing brace in the pattern makes ad type and revenue the
    // last fields of the object.
    EXPECT_NE(data.find(R"("os":"editor","ad_type":"rewarded","revenue":0.5})"), std::string::npos)
        << data;
}

TEST_F(MachineLearningTest, NothingLeavesWithoutAHost) {
    settings.experimentHost.clear();
    // SetUp already started the kit with a host, so it is restarted after the host is cleared.
    Restart();
    MachineLearning::RevenuePaid("banner", 1.0f);
    std::optional<std::pair<bool, int>> answer;
    MachineLearning::PredictBooleanWithExperiment("A", {},
                                                  [&](bool ok, int v) { answer.emplace(ok, v); });
    // A few frames give an unwanted request the chance to go out before the server is checked.
    Engine::StepFrames(5);
    EXPECT_EQ(answer, (std::pair{false, 0}));
    EXPECT_TRUE(server.Requests().empty());
}

}  // namespace
}  // namespace sv
