#include "platform/store/Serializer.h"

namespace sv {

Json Serializer::Parse(std::string_view text, std::string_view source) {
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& e) {
        throw StoreError(std::string(source) + ": malformed JSON: " + e.what());
    }
}

}  // namespace sv
