#include "game/ui/lobby/FooterItemLockedVisuals.h"

#include <fmt/format.h>

#include "platform/engine/Debug.h"

namespace sv {
namespace {

// The template's pattern never throws: a broken one is logged and shown as it stands.
std::string FormatLevel(const std::string& pattern, std::int32_t level) {
    try {
        return fmt::vformat(pattern, fmt::make_format_args(level));
    } catch (const fmt::format_error& e) {
        Debug::LogError(fmt::format("Bad text pattern \"{0}\": {1}", pattern, e.what()));
        return pattern;
    }
}

void ShowAll(const std::vector<Ref<GameObject>>& objects, bool shown) {
    for (const Ref<GameObject>& object : objects) {
        if (object) {
            object->SetActive(shown);
        }
    }
}

}  // namespace

void FooterItemLockedVisuals::SetUp(bool locked, std::int32_t unlockLevel) {
    ShowAll(lockedIcons, locked);
    ShowAll(unlockedIcons, !locked);
    const std::string text = locked ? FormatLevel(lockedText, unlockLevel) : title;
    const Color& colour = locked ? disabledColor : activeColor;
    for (const Ref<Text>& label : itemTitle) {
        if (label) {
            label->SetText(text);
            label->SetColor(colour);
        }
    }
}

}  // namespace sv
