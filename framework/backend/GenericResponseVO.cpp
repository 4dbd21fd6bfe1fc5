#include "framework/backend/GenericResponseVO.h"

namespace sv {

void to_json(nlohmann::json& j, const GenericResponseVO& vo) {
    j = nlohmann::json{{"success", vo.success},
                       {"errorMessage", vo.errorMessage},
                       {"responseCode", static_cast<int>(vo.responseCode)},
                       {"entity", vo.entity}};
}

void from_json(const nlohmann::json& j, GenericResponseVO& vo) {
    vo.success = j.value("success", false);
    vo.errorMessage = j.value("errorMessage", std::string());
    vo.responseCode = static_cast<ResponseCode>(j.value("responseCode", 1));
    vo.entity = j.value("entity", std::string());
}

}  // namespace sv
