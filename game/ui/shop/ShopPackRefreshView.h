#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Text.h"

namespace sv {

class IClock;
class ShopPackUsesView;

// A timed tile's countdown to its next claim window. It counts in whole seconds of scaled game
// time, so it stands still in the paused in-level shop, and turns the tile claimable once the
// local now reaches the moment.
class ShopPackRefreshView : public Behaviour {
public:
    Ref<Text> refreshTime;
    Ref<GameObject> activeButton;
    Ref<GameObject> inactiveButton;
    std::int64_t refresh = 0;  // local seconds since 1970
    bool active = false;
    std::int32_t lastSecond = 0;
    std::int32_t maxUses = 0;
    Ref<ShopPackUsesView> usesView;
    // The wall clock the moments are read against; without it the countdown stands still.
    std::shared_ptr<const IClock> clock;

    void Awake() override;
    void Update() override;
    void SetUp(std::int64_t refreshMoment, bool isActive, std::int32_t uses);

private:
    void ShowRemaining();
};

}  // namespace sv
