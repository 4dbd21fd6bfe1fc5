#pragma once

#include <nlohmann/json.hpp>

#include <string>

#include "framework/backend/ResponseCode.h"
#include "platform/engine/Debug.h"

namespace sv {

// A backend answer: whether it worked, a code, and its payload as JSON text.
struct GenericResponseVO {
    bool success = false;
    std::string errorMessage;
    ResponseCode responseCode = ResponseCode::New;
    std::string entity;

    GenericResponseVO() = default;
    explicit GenericResponseVO(bool succeeded)
        : success(succeeded), responseCode(succeeded ? ResponseCode::Success : ResponseCode::New) {}

    void SetData(std::string text) { entity = std::move(text); }
    template <class T>
    void SetData(const T& value) {
        entity = nlohmann::json(value).dump();
    }
    // The payload as a T; T's empty value when there is none or it does not read as a T.
    template <class T>
    T GetData() const {
        if (entity.empty()) {
            return T{};
        }
        try {
            return nlohmann::json::parse(entity).get<T>();
        } catch (const nlohmann::json::exception& e) {
            Debug::LogError(std::string("Response data could not be read: ") + e.what());
            return T{};
        }
    }
};

void to_json(nlohmann::json& j, const GenericResponseVO& vo);
void from_json(const nlohmann::json& j, GenericResponseVO& vo);

}  // namespace sv
