#pragma once

#include <cstdint>
#include <memory>

#include "app/scenarios/SkirmishContext.h"
#include "framework/context/MVCContextRoot.h"

namespace sv {

// The root of the "Skirmish" scene: hands its context the battle to fight.
class SkirmishRoot : public MVCContextRoot<SkirmishContext> {
public:
    static constexpr const char* kSceneName = "Skirmish";
    static constexpr const char* kManagersName = "Managers";

    std::shared_ptr<const SkirmishScenario> scenario;
    std::uint64_t seed = 0;

    // The scene: this root above "Managers" (units, projectiles, enemy clusters) and the ground
    // the soldiers stand on. Registered again for every battle.
    static void RegisterScene(std::shared_ptr<const SkirmishScenario> scenario, std::uint64_t seed);

    const std::shared_ptr<SkirmishContext>& skirmishContext() const { return _typedContext; }

protected:
    void AfterCreateBeforeStartContext() override;
};

}  // namespace sv
