#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "kit/analytics/AnalyticsValue.h"
#include "kit/analytics/Experiment.h"
#include "kit/core/KitObject.h"
#include "platform/engine/Behaviour.h"
#include "platform/sdk/HttpResponse.h"
#include "platform/tasks/Task.h"

namespace sv {

class HttpClient;

struct RevenueEvent {
    std::string adType;
    float revenue = 0.0f;
};

// The kit's experiments ("VantrellML"): enrolment from the settings, ad revenue reports of
// enrolled players and predictions from the experiment server. Requests are form posts with
// one field "data" holding compact JSON; the server's host is a setting, empty by default,
// and nothing is sent while it is empty.
class MachineLearning : public Behaviour {
public:
    static constexpr const char* kFeaturesPath = "/ml_features";
    static constexpr const char* kRevenuePath = "/ml_revenue";
    static constexpr float kDefaultTimeoutSeconds = 10.0f;

    static void Register();
    static Task<> InitAfterSceneLoad(KitObject value);

    // "experiment_" + id with true for every enrolled experiment that is active.
    static AnalyticsParams GetExperimentParameters();
    static bool IsExperimentActive(const std::string& experimentId);
    static std::vector<std::string> EnrolledIds();

    using PredictionCallback = std::function<void(bool success, int prediction)>;
    static void PredictBooleanWithExperiment(const std::string& experimentId,
                                             const AnalyticsParams& features,
                                             PredictionCallback callback);
    // The server's answer to a prediction: success and the whole number it predicts; no
    // success for a failed request, an "err" answer or a prediction that is not a whole number.
    static std::pair<bool, int> ReadPrediction(const HttpResponse& response);

    // The ad mediation SDK's revenue-paid notification; any thread. Ignored unless an
    // enrolled experiment is active.
    static void RevenuePaid(const std::string& adType, float revenue);
    static void OnAdRevenue(const std::string& adType, float revenue);

    // The request object ("udid", "app_id", "version", "sid", "time", "os") and the entries.
    static std::string RequestJson(const AnalyticsParams& entries);
    static std::string FeatureEndpoint();
    static std::string RevenueEndpoint();
    // Uses this client for the kit's requests (tests); otherwise one on the main loop.
    static void SetHttpClient(std::shared_ptr<HttpClient> client);
    // How long a request may wait for its answer.
    static float timeoutSeconds();
    static void SetTimeoutSeconds(float seconds);
    static void Reset();

    void Update() override;

private:
    static HttpClient& Client();
    static void ReportRevenue(const AnalyticsParams& entries);
};

}  // namespace sv
