#include "framework/backend/GenericResponseVO.h"

#include <cmath>
#include <limits>

namespace sv {

namespace {

// A server may send any number here; one that is no whole number of the code's range (1e40,
// 2.5) has no code and makes the answer unreadable.
int ReadResponseCode(const nlohmann::json& j) {
    const auto code = j.find("responseCode");
    if (code == j.end()) {
        return static_cast<int>(ResponseCode::New);
    }
    if (code->is_number()) {
        const double number = code->get<double>();
        if (std::trunc(number) == number && number >= std::numeric_limits<int>::min() &&
            number <= std::numeric_limits<int>::max()) {
            return static_cast<int>(number);
        }
    }
    throw nlohmann::json::type_error::create(
        302, "responseCode must be a whole number of the int range, found " + code->dump(), &j);
}

}  // namespace

void to_json(nlohmann::json& j, const GenericResponseVO& vo) {
    j = nlohmann::json{{"success", vo.success},
                       {"errorMessage", vo.errorMessage},
                       {"responseCode", static_cast<int>(vo.responseCode)},
                       {"entity", vo.entity}};
}

void from_json(const nlohmann::json& j, GenericResponseVO& vo) {
    vo.success = j.value("success", false);
    vo.errorMessage = j.value("errorMessage", std::string());
    vo.responseCode = static_cast<ResponseCode>(ReadResponseCode(j));
    vo.entity = j.value("entity", std::string());
}

}  // namespace sv
