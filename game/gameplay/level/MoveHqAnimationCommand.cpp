/*
 * Plays the move of the base from one section to the next as a single timed coroutine. Play is the
 * timeline and the other methods are its steps, sharing the truck references and the travel
 * direction. The section index must already point at the new section when it starts, because the
 * destination is read from it. The models and objects jump halfway through, and EndMove hands the
 * game back and releases the command; Cancel ends it early without either.
 */
#include "game/gameplay/level/MoveHqAnimationCommand.h"

#include "game/entities/vehicles/VehicleAnimations.h"
#include "game/gameplay/combat/CombatStatus.h"
#include "game/gameplay/combat/SetEnemyIdleStateCommand.h"
#include "game/gameplay/combat/TeleportWoundedSoldiersToCorrectPositionCommand.h"
#include "game/gameplay/level/ApplyHqBuildingSectionPositionsCommand.h"
#include "game/gameplay/level/SetPlayerPositionOnHqCommand.h"
#include "game/gameplay/level/TeleportStackedUnitsToCorrectPositionsCommand.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace sv {

void MoveHqAnimationCommand::Execute() {
    Retain();
    routine_ = updateProvider->StartCoroutine(Play());
}

Routine MoveHqAnimationCommand::Play() {
    gameplaySignals->OnHqTransferAnimStarted.Dispatch();
    CreateHiddenTrucks();
    cameraSignals->PanToObject.Dispatch(Ref<Transform>(FirstBuilding()));
    co_await WaitForSeconds(1.0f);

    ScaleBuildings(0.0f, 0.5f);
    // Half of the 0.5 second shrink: the trucks pop up while the buildings are still getting
    // smaller.
    co_await WaitForSeconds(0.25f);

    const Transform* first = FirstBuilding();
    LineUpTrucks(first != nullptr ? first->position() : Vector3::zero());
    co_await WaitForSeconds(1.0f);

    // Must be worked out before MoveBaseToNewSection, while the first building still stands at the
    // old place. With the base at (0, 0, 0) and the next start at (0, 4, 60), dropping the height
    // leaves (0, 0, 60), which normalizes to (0, 0, 1). The result stays in a member because the
    // arrival needs it after the old position is gone.
    Vector3 toNext = GetNextHqLocationPosition() - (first != nullptr ? first->position() : Vector3::zero());
    toNext.y = 0.0f;
    direction_ = Vector3::Normalize(toNext);
    DriveTrucksOff(direction_);
    cameraSignals->PanToObject.Dispatch(Ref<Transform>());
    MoveBaseToNewSection();
    co_await WaitForSeconds(1.5f);

    cameraSignals->FadeIn.Dispatch(kFadeSeconds);
    // The wait equals the fade, so the camera cuts and the trucks jump only when the fade has run
    // its course.
    co_await WaitForSeconds(kFadeSeconds);

    cameraSignals->CutToObject.Dispatch(Ref<Transform>(FirstBuilding()));
    cameraSignals->FadeOut.Dispatch(kFadeSeconds);
    DriveTrucksIn(direction_);
    // The drive in takes 30 / 15 = 2 seconds, which leaves the trucks standing for about one
    // second before they are removed.
    co_await WaitForSeconds(3.0f);

    RemoveTrucks();
    co_await WaitForSeconds(0.25f);

    ScaleBuildings(1.0f, 0.25f);
    co_await WaitForSeconds(1.0f);

    cameraSignals->SwitchToPlayerCamera.Dispatch();
    co_await NextFrame();

    EndMove();
}

Vector3 MoveHqAnimationCommand::GetNextHqLocationPosition() {
    const LevelSetupVo& layout = levelConfig->GetLevelSetup(playerModel->GetIndexDynamic());
    // A negative index turns into a huge unsigned value, so the range check below catches it as
    // well. Out of range falls back to the last section start, or to the origin when the layout
    // has none.
    const auto index = static_cast<std::size_t>(levelDataModel->runtimeLevelDataVo()->currentSectionIndex);
    if (index >= layout.sectionStartPositions.size()) {
        Debug::LogError("The layout has no start for section " + std::to_string(index));
        return layout.sectionStartPositions.empty() ? Vector3::zero()
                                                    : layout.sectionStartPositions.back().ToVector3();
    }
    return layout.sectionStartPositions[index].ToVector3();
}

// A missing template costs the trucks, not the move.
void MoveHqAnimationCommand::CreateHiddenTrucks() {
    const CargoTruck* truck = prefabModel->FindPrefabOfType<CargoTruck>();
    if (truck == nullptr) {
        Debug::LogError("No CargoTruck template: the base moves without its trucks");
        return;
    }
    GameObject* root = context.get().get();
    for (int i = 0; i < kTruckCount; ++i) {
        GameObject* copy = Object::Instantiate(truck->gameObject(),
                                               root != nullptr ? root->transform() : nullptr, false);
        // The copies stay inactive until LineUpTrucks has placed them.
        copy->SetActive(false);
        trucks_.emplace_back(copy);
    }
}

void MoveHqAnimationCommand::LineUpTrucks(const Vector3& from) {
    for (std::size_t i = 0; i < trucks_.size(); ++i) {
        if (GameObject* truck = trucks_[i].get()) {
            Transform* at = truck->transform();
            // The four trucks stand at 0, 5, 10 and 15 units along the world x axis from the given
            // point.
            at->SetPosition(from + Vector3::right() * (kTruckSpacing * static_cast<float>(i)));
            // Scale goes to zero before activation, otherwise a truck would show at full size
            // before the tween grows it.
            at->SetLocalScale(Vector3::zero());
            truck->SetActive(true);
            TransformTweens::Scale(at, 1.0f, 0.25f);
        }
    }
}

void MoveHqAnimationCommand::DriveTrucksOff(const Vector3& direction) {
    for (const Ref<GameObject>& ref : trucks_) {
        if (GameObject* truck = ref.get()) {
            Transform* at = truck->transform();
            // With a speed-based tween the third argument is a speed, not a duration: 30 units at
            // 15 per second make 2 seconds.
            TransformTweens::Move(at, at->position() + Vector3::forward() * kTruckDriveDistance,
                                  kTruckSpeed)
                .SetSpeedBased()
                .SetEase(Ease::InCubic);
            // A zero vector has no heading to look along, so the truck then keeps its rotation.
            if (direction != Vector3::zero()) {
                TransformTweens::RotateQuaternion(at, Quaternion::LookRotation(direction),
                                                  kTruckTurnSeconds);
            }
        }
    }
}

void MoveHqAnimationCommand::DriveTrucksIn(const Vector3& direction) {
    const Transform* first = FirstBuilding();
    const Vector3 arrival = first != nullptr ? first->position() : Vector3::zero();
    // A quarter turn about the vertical axis, so the trucks arrive side by side across the road:
    // direction (0, 0, 1) gives side (1, 0, 0).
    const Vector3 side = Quaternion::AngleAxis(90.0f, Vector3::up()) * direction;
    for (std::size_t i = 0; i < trucks_.size(); ++i) {
        if (GameObject* truck = trucks_[i].get()) {
            Transform* at = truck->transform();
            // The drive off lasts 2 seconds but only 1.5 + 0.15 have passed by now, so its tween
            // is still running and would fight the new position.
            Tweens::Kill(at);
            const Vector3 lane = side * (kTruckSpacing * static_cast<float>(i));
            // For an arrival at (0, 0, 60) and direction (0, 0, 1), truck 1 starts at (5, 0, 30)
            // and stops at (5, 0, 60).
            at->SetPosition(arrival - direction * kTruckDriveDistance + lane);
            TransformTweens::Move(at, arrival + lane, kTruckSpeed).SetSpeedBased().SetEase(Ease::Linear);
        }
    }
}

void MoveHqAnimationCommand::RemoveTrucks() {
    for (const Ref<GameObject>& ref : trucks_) {
        if (GameObject* truck = ref.get()) {
            // Tweens go before the object, so that none is left driving the transform of a
            // destroyed truck.
            Tweens::Kill(truck->transform());
            Object::Destroy(truck);
        }
    }
    // An empty list makes a second call do nothing, as when Cancel follows a removal that already
    // took place.
    trucks_.clear();
}

void MoveHqAnimationCommand::ScaleBuildings(float scale, float seconds) {
    for (const auto& building : hqModel->AllHqBuildings()) {
        if (GameObject* object = building->gameObjectRef.get()) {
            if (seconds > 0.0f) {
                TransformTweens::Scale(object->transform(), scale, seconds);
            } else {
                // The immediate form ends a running scale tween first; otherwise its next step
                // would overwrite the value set here.
                Tweens::Kill(object->transform());
                object->transform()->SetLocalScale(Vector3::one() * scale);
            }
        }
    }
}

// Out of sight: the base, the stacked and wounded soldiers and the player jump to the new
// section, the buildings at scale 0 until they grow back.
void MoveHqAnimationCommand::MoveBaseToNewSection() {
    commandBinder->RunCommand<ApplyHqBuildingSectionPositionsCommand>();
    ScaleBuildings(0.0f, 0.0f);
    commandBinder->RunCommand<TeleportStackedUnitsToCorrectPositionsCommand>();
    commandBinder->RunCommand<TeleportWoundedSoldiersToCorrectPositionCommand>();
    commandBinder->RunCommand<SetPlayerPositionOnHqCommand>();
}

void MoveHqAnimationCommand::EndMove() {
    // SectionCompletedCommand leaves the game Blocked when it starts this move, and this line
    // lifts that. The end signal follows, so its listeners already find the idle state.
    CombatStatus::SetExactly(*gameModel, GameStatus::ON_IDLE);
    commandBinder->RunCommand<SetEnemyIdleStateCommand>();
    gameplaySignals->OnHqTransferAnimEnded.Dispatch();
    Release();
}

Transform* MoveHqAnimationCommand::FirstBuilding() {
    const HqBuildingList& buildings = hqModel->AllHqBuildings();
    // Null when the base is empty or its first building has no live object. Play and DriveTrucksIn
    // then use the origin, and the camera signals get an empty reference.
    if (buildings.empty() || !buildings.front()->gameObjectRef) {
        return nullptr;
    }
    return buildings.front()->gameObjectRef->transform();
}

void MoveHqAnimationCommand::Cancel() {
    // The routine stops first, so it cannot wake later and go on with a list that has been
    // emptied.
    updateProvider->StopCoroutine(routine_);
    RemoveTrucks();
}

}  // namespace sv
