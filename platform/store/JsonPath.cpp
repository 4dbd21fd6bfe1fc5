/*
 * Joins the segments of a path into one line of text for messages.
 */
#include "platform/store/JsonPath.h"

namespace sv {

std::string JsonPath::ToString() const {
    std::string text;
    for (const auto& segment : segments_) {
        if (const auto* key = std::get_if<std::string_view>(&segment)) {
            // Indexes take no dot: a, 0, b gives a[0].b.
            if (!text.empty()) {
                text += '.';
            }
            text += *key;
        } else {
            text += '[' + std::to_string(std::get<std::size_t>(segment)) + ']';
        }
    }
    return text.empty() ? "(root)" : text;
}

}  // namespace sv
