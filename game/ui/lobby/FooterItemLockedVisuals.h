#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/enums/SectionType.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/ui/Text.h"

namespace sv {

// The lock dressing of one footer tab: its icons, and its titles naming the level that opens it.
class FooterItemLockedVisuals : public Behaviour {
public:
    static constexpr const char* kDefaultLockedText = "Unlock at LVL{0}";

    std::vector<Ref<GameObject>> lockedIcons;
    std::vector<Ref<GameObject>> unlockedIcons;
    std::vector<Ref<Text>> itemTitle;
    Color activeColor = Color::white();
    Color disabledColor = Color::white();
    std::string title;
    std::string lockedText = kDefaultLockedText;
    SectionType Section = SectionType::Equipment;

    void SetUp(bool locked, std::int32_t unlockLevel);
};

}  // namespace sv
