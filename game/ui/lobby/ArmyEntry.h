#pragma once

#include <cstdint>
#include <functional>

#include "game/data/enums/PoolKey.h"
#include "game/data/vo/UnitVo.h"
#include "game/ui/ButtonHooks.h"
#include "game/ui/core/ButtonBase.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace sv {

// One unit of the army list: open, or locked with the rank or level that opens it.
class ArmyEntry : public Behaviour {
public:
    enum class LockedState : std::int32_t { Unlocked = 0, LowRank = 1, LowLevel = 2 };

    struct Data {
        LockedState State = LockedState::Unlocked;
        std::int32_t Level = 0;
        std::int32_t Rank = 0;
    };

    static constexpr float kLockedIconAlpha = 0.5f;

    Ref<Image> entryIcon;
    Ref<Text> entryName;
    Ref<GameObject> lockedContainer;
    Ref<Text> lockedText;
    Ref<ButtonBase> button;

    // Only an open entry hands its unit's key to `action` when tapped.
    void SetUp(const UnitVo& unit, const Data& data, std::function<void(PoolKey)> action);

    void OnDestroy() override;

private:
    void ShowLocked(const std::string& text);

    ButtonHook tap_;
};

}  // namespace sv
