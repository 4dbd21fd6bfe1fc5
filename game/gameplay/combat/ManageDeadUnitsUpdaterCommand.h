#pragma once

#include <deque>
#include <memory>

#include "game/data/models/IRuntimeLevelDataModel.h"
#include "game/data/models/IRuntimeUnitModel.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/gameplay/level/BaseUpdaterCommand.h"

namespace sv {

// What a death leaves behind: an enemy fighter's kill counts towards the section, every
// fighter drops a tag, and the body goes from the battlefield five seconds of game time
// later, unless it waits for the stretcher bearers or was a mount.
class ManageDeadUnitsUpdaterCommand : public BaseUpdaterCommand {
public:
    static constexpr float kRemoveAfterSeconds = 5.0f;
    static constexpr float kTagFlightSeconds = 1.0f;
    static constexpr Vector3 kTagDropOffset{0.0f, 0.1f, 0.0f};

    struct DeadUnitContainer {
        std::shared_ptr<UnitVo> deadUnit;
        float deathTime = 0.0f;  // game time
    };

    Inject<IRuntimeUnitModel> runtimeUnitModel{this};
    Inject<GameplaySignals> gameplaySignals{this};
    Inject<IRuntimeLevelDataModel> runtimeLevelData{this};

    std::size_t waitingCount() const { return _unitsWaitingToBeRemoved.size(); }

protected:
    void OnInit() override;
    void OnUpdate() override;
    void OnRemove() override;

private:
    void OnUnitDied(const std::shared_ptr<UnitVo>& unit);
    void CountKill();
    void DropTag(const UnitVo& unit);
    void OnSectionComplete() { _unitsWaitingToBeRemoved.clear(); }

    std::deque<DeadUnitContainer> _unitsWaitingToBeRemoved;
};

}  // namespace sv
