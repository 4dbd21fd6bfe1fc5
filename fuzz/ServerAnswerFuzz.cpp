// What a server answers, read by the functions the live code reads it with (the first byte
// picks which):
//   0  the experiment server's prediction answer
//   1  a back-end service answer, stored as a processor stores it and read as a response
//   2  the connectivity probe's answers (a ping and a web request to a named address)
//   3  the request target the kit's local listener is sent
// For 0 and 2 the text is an HTTP answer: its first line a status code (anything else is a
// transport error of that text), the rest the body. Every reader must answer; a crash, a
// sanitizer report or an escaping exception is a finding.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "framework/backend/BackendService.h"
#include "framework/backend/GenericResponseVO.h"
#include "fuzz/FuzzInput.h"
#include "kit/analytics/MachineLearning.h"
#include "kit/core/HttpListenerTask.h"
#include "platform/sdk/HttpResponse.h"
#include "platform/sdk/LocalNetworkProbe.h"

namespace {

sv::HttpResponse AnswerOf(std::string_view text) {
    const std::size_t end = text.find('\n');
    const std::string_view status = text.substr(0, end);
    sv::HttpResponse response;
    const auto [last, error] =
        std::from_chars(status.data(), status.data() + status.size(), response.statusCode);
    if (error != std::errc() || last != status.data() + status.size()) {
        response.statusCode = 0;
        response.error = std::string(status.empty() ? "no answer" : status);
    }
    response.body = end == std::string_view::npos ? std::string() : std::string(text.substr(end + 1));
    return response;
}

void ReadBackendAnswer(std::string_view text) {
    static const std::string command = "amazon-auth_login";
    const auto service = std::make_shared<sv::BackendService>();
    service->ResponseMap()[command] = std::string(text);
    const sv::GenericResponseVO response = service->GetData<sv::GenericResponseVO>(command);
    // What the response processor and its callers read of it.
    (void)nlohmann::json(response).dump();
    (void)response.GetData<nlohmann::json>();
    (void)response.GetData<std::string>();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    sv::fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    sv::fuzz::KindAndText input;
    if (!sv::fuzz::KindAndText::Split(data, size, 4, input)) {
        return 0;
    }
    switch (input.kind) {
        case 0:
            (void)sv::MachineLearning::ReadPrediction(AnswerOf(input.text));
            break;
        case 1:
            ReadBackendAnswer(input.text);
            break;
        case 2: {
            const sv::HttpResponse answer = AnswerOf(input.text);
            (void)sv::LocalNetworkProbe::PingReplyOf(answer, 20.0);
            (void)sv::LocalNetworkProbe::WebReplyOf(answer);
            break;
        }
        default:
            (void)sv::HttpListenerTask::ParseQuery(std::string(input.text));
            break;
    }
    return 0;
}
