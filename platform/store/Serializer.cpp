#include "platform/store/Serializer.h"

namespace sv {

Json Serializer::Parse(std::string_view text, std::string_view source) {
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        // Syntax errors, and numbers too large for any number type (out_of_range).
        throw StoreError(std::string(source) + ": malformed JSON: " + e.what());
    }
}

}  // namespace sv
