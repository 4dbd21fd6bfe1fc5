/*
 * Points the indicator at the flag once the level's checks pass, polls the distance to the player
 * and records the tutorial as completed on arrival. Steps relies on Begin having found both
 * targets.
 */
#include "game/gameplay/tutorials/ShowFlagTutorialCommand.h"

#include "game/entities/vehicles/FlagPole.h"
#include "platform/engine/GameObject.h"

namespace sv {

bool ShowFlagTutorialCommand::Begin() {
    if (LevelIndex() > kLastTutorialLevelIndex ||
        IsCompleted(TutorialType::SHOW_FLAG, LevelIndex())) {
        return false;
    }
    player_ = runtimeUnitModel->GetPlayer();
    flag_ = FindFlag();
    return player_ && player_->gameObjectRef && flag_;
}

std::shared_ptr<UnitVo> ShowFlagTutorialCommand::FindFlag() const {
    // The first static unit whose object carries a FlagPole is taken; units without an object are
    // passed over.
    for (const auto& unit : runtimeUnitModel->AllUnits()) {
        if (unit && unit->unitType == UnitType::STATIC && unit->gameObjectRef &&
            unit->gameObjectRef->GetComponent<FlagPole>() != nullptr) {
            return unit;
        }
    }
    return nullptr;
}

// A target that went with its scene counts as reached: nothing is left to point at.
bool ShowFlagTutorialCommand::NearFlag() const {
    if (!player_->gameObjectRef || !flag_->gameObjectRef) {
        return true;
    }
    // The limit itself is outside: offsets of 3 and 4 on two axes give 5 and end the step, while
    // exactly 6 does not.
    return Vector3::Distance(player_->gameObjectRef->transform()->position(),
                             flag_->gameObjectRef->transform()->position()) < kReachedDistance;
}

Routine ShowFlagTutorialCommand::Steps() {
    // QueueKey is not overridden, so there is no turn to wait for.
    PointAt(Ref<Transform>(flag_->gameObjectRef->transform()), kMessage, kUntilCleared);
    co_await WaitUntil([this] { return NearFlag(); });
    ClearIndicator();
    co_await NextFrame();
    tutorialModel->SetTutorialCompleted(TutorialType::SHOW_FLAG, LevelIndex());
    Remove();
}

}  // namespace sv
