/*
 * Mirrors an airport's data object in the scene: plane or wreck, stored bombs, the slot now
 * filling and the repair countdown. Awake builds the bomb models once, and later updates merely
 * switch them on and off by bombCount. Data changes refresh everything through UpdateAllVisuals,
 * while LateUpdate refreshes just the running values, the fill and the countdown. The bomb index
 * ties the lists together: entry i of bombVisuals belongs to entry i of bombProgressRenderers.
 */
#include "game/entities/buildings/AirportHqBuildingMono.h"

#include "game/entities/buildings/CountdownText.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/effects/TextLabel.h"
#include "platform/engine/rendering/Material.h"
#include "platform/engine/rendering/MeshRenderer.h"
#include "platform/engine/rendering/Shader.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace sv {

namespace {

constexpr float kBombFlightSeconds = 0.2f;
constexpr float kPlanePunch = 0.2f;

void SetActive(const Ref<GameObject>& object, bool active) {
    if (GameObject* o = object.get()) {
        o->SetActive(active);
    }
}

}  // namespace

int AirportHqBuildingMono::Fill() {
    // The shader property is looked up on the first call and the id kept for the later ones.
    static const int id = Shader::PropertyToID("_Filling");
    return id;
}

Transform* AirportHqBuildingMono::planeTransform() const {
    GameObject* plane = aircraftFullRoot.get();
    return plane != nullptr ? plane->transform() : nullptr;
}

// Falls back to the building's own position when no plane is assigned; planeSpawnRot does the same
// for rotation.
Vector3 AirportHqBuildingMono::planeSpawnPos() const {
    const Transform* plane = planeTransform();
    return plane != nullptr ? plane->position() : transform()->position();
}

Quaternion AirportHqBuildingMono::planeSpawnRot() const {
    const Transform* plane = planeTransform();
    return plane != nullptr ? plane->rotation() : transform()->rotation();
}

void AirportHqBuildingMono::Awake() { CacheBombVisuals(); }

// The bombs of the highest level, one on each progress slot.
void AirportHqBuildingMono::CacheBombVisuals() {
    Transform* root = bombRoot.get();
    const GameObject* prefab = pfBombVisual.get();
    if (root == nullptr || prefab == nullptr) {
        return;
    }
    // Children already under the root are removed first, so the models made below are not mixed
    // with others placed there.
    for (Transform* child : root->children()) {
        Object::Destroy(child->gameObject());
    }
    bombVisuals.clear();
    // Assumes the last level holds the most bombs. With {2, 4, 6} six models are made, and lower
    // levels just leave the rest hidden.
    const int count = maxBombsPerLevel.empty() ? 0 : maxBombsPerLevel.back();
    for (int i = 0; i < count; ++i) {
        GameObject* bomb = Object::Instantiate(prefab, root);
        bomb->SetActive(true);
        // A bomb without a matching slot stays where instantiation put it.
        if (static_cast<std::size_t>(i) < bombProgressRenderers.size() && bombProgressRenderers[i]) {
            bomb->transform()->SetPosition(bombProgressRenderers[i]->transform()->position());
        }
        bombVisuals.emplace_back(bomb);
    }
}

void AirportHqBuildingMono::OnUnitVoSet(const std::shared_ptr<BaseGameEntityVo>& vo) {
    HqBuildingKind::OnUnitVoSet(vo);
    const auto& airport = airportHqBuildingVo();
    // The flag lives in the data object, so binding the same object to a building again does not
    // restart a repair that is under way.
    if (airport != nullptr && !airport->hasSetLevelInitialValues) {
        // Every level starts with the plane under repair.
        airport->hasSetLevelInitialValues = true;
        airport->planeRemainingTimeToRepair = airport->planeRepairTime;
        airport->isPlaneDestroyed = true;
    }
    UpdateAllVisuals();
}

void AirportHqBuildingMono::OnUnitVoUpdated() {
    HqBuildingKind::OnUnitVoUpdated();
    UpdateAllVisuals();
}

void AirportHqBuildingMono::LateUpdate() {
    const auto& airport = airportHqBuildingVo();
    // The fill and the countdown are refreshed each frame, without waiting for OnUnitVoUpdated.
    // Level 0 is skipped, as UpdateAllVisuals hides the variable parts there.
    if (airport != nullptr && airport->buildingStatsVo.buildingLevel != 0) {
        UpdateProgressVisuals();
    }
}

void AirportHqBuildingMono::UpdateAllVisuals() {
    const auto& airport = airportHqBuildingVo();
    // The helpers called below dereference the data object without a test of their own, so this
    // check has to stay ahead of them.
    if (airport == nullptr) {
        return;
    }
    SetActive(variablesRoot,
              airport->buildingStatsVo.buildingLevel != 0 && airport->buildingStatsVo.shouldBeVisible);
    UpdateAircraftVisuals();
    UpdateBombVisuals();
    UpdateProgressVisuals();
    UpdateRepairVisuals();
    ProgressSpriteUpdate();
}

void AirportHqBuildingMono::UpdateAircraftVisuals() {
    const auto& airport = *airportHqBuildingVo();
    // While the player has the plane, both the intact model and the wreck are hidden; otherwise
    // isPlaneDestroyed picks one of them.
    const bool parked = !airport.hasPlayerGrabbedPlane;
    SetActive(aircraftFullRoot, parked && !airport.isPlaneDestroyed);
    SetActive(aircraftDamagedRoot, parked && airport.isPlaneDestroyed);
}

void AirportHqBuildingMono::UpdateBombVisuals() {
    const int bombs = airportHqBuildingVo()->bombCount;
    for (std::size_t i = 0; i < bombVisuals.size(); ++i) {
        SetActive(bombVisuals[i], static_cast<int>(i) < bombs);
    }
}

void AirportHqBuildingMono::UpdateProgressVisuals() {
    const auto& airport = *airportHqBuildingVo();
    // Bombs fill their slots in order, so with 2 stored the one being made is at index 2. When
    // bombCount reaches the number of renderers there is nothing left to fill.
    const int next = airport.bombCount;
    if (next >= 0 && static_cast<std::size_t>(next) < bombProgressRenderers.size()) {
        // The fill grows as the remaining time shrinks: 10 s per bomb with 4 s left gives 0.6.
        if (MeshRenderer* slot = bombProgressRenderers[static_cast<std::size_t>(next)].get()) {
            // A slot that fills in no time is full.
            const float filled = airport.bombSpawnTimePerItem > 0.0f
                                     ? 1.0f - airport.bombNextSpawnRemainingTime / airport.bombSpawnTimePerItem
                                     : 1.0f;
            slot->material()->SetFloat(Fill(), filled);
        }
    }
    const GameObject* timer = repairTimerRoot.get();
    // The label is left alone while its timer is hidden, which saves building a string every
    // frame.
    if (timer != nullptr && timer->activeInHierarchy()) {
        if (TextLabel* label = repairTimerLeft.get()) {
            label->text = CountdownText(airport.planeRemainingTimeToRepair);
        }
    }
}

void AirportHqBuildingMono::UpdateRepairVisuals() {
    SetActive(repairTimerRoot, airportHqBuildingVo()->isPlaneDestroyed);
}

void AirportHqBuildingMono::ProgressSpriteUpdate() {
    const auto& airport = *airportHqBuildingVo();
    // Two separate switches: the renderer is on just for the slot being filled, its parent for
    // every slot the level offers. With 2 bombs and 4 slots, renderer 2 is on and parents 0 to 3
    // are shown. At 4 bombs, renderer 4 is switched on but its own parent is hidden.
    const int slots = airport.GetCurrentLevelMaxBombClamped();
    for (std::size_t i = 0; i < bombProgressRenderers.size(); ++i) {
        MeshRenderer* slot = bombProgressRenderers[i].get();
        if (slot == nullptr) {
            continue;
        }
        slot->gameObject()->SetActive(static_cast<int>(i) == airport.bombCount);
        if (Transform* parent = slot->transform()->parent()) {
            parent->gameObject()->SetActive(static_cast<int>(i) < slots);
        }
    }
}

// Sends the bombs off one after another and returns at once with the loading time. bombCount is
// not changed here, and with no data or no bomb models the slots are just reset and the result is
// 0.
float AirportHqBuildingMono::PlayBombLoadAnimation() {
    const auto& airport = airportHqBuildingVo();
    const std::size_t made = bombVisuals.size();
    Transform* plane = planeTransform();
    if (airport == nullptr || made == 0) {
        ResetBombProgressVisuals();
        return 0.0f;
    }
    // Starts are spread over one second by the number of models made, not by the number flying:
    // with 5 models, bomb 3 leaves at 0.6 s and lands at 0.8 s.
    const float step = 1.0f / static_cast<float>(made);
    // Through bombCount itself: the slot that was filling goes along too.
    for (int i = 0; i <= airport->bombCount && static_cast<std::size_t>(i) < made; ++i) {
        GameObject* bomb = bombVisuals[static_cast<std::size_t>(i)].get();
        if (bomb == nullptr) {
            continue;
        }
        Transform* t = bomb->transform();
        // Without a plane the bomb stays where it is for the length of the flight and is then
        // hidden.
        const Vector3 target = plane != nullptr ? plane->position() : t->position();
        const MeshRenderer* slot =
            static_cast<std::size_t>(i) < bombProgressRenderers.size() ? bombProgressRenderers[i].get() : nullptr;
        // The models are reused for the next load, so each must return to its slot after landing
        // in the plane.
        const Vector3 home = slot != nullptr ? slot->transform()->position() : t->position();
        TransformTweens::Move(t, target, kBombFlightSeconds)
            .SetDelay(step * static_cast<float>(i))
            .OnComplete([plane, t, home] {
                if (plane != nullptr) {
                    // Landings can come closer together than a punch lasts. Ending the previous
                    // punch and resetting the scale keeps the plane from growing or shrinking bit
                    // by bit.
                    Tweens::Kill(plane);
                    plane->SetLocalScale(Vector3::one());
                    TransformTweens::PunchScale(plane, Vector3::one() * kPlanePunch, kBombFlightSeconds, 1, 1.0f);
                }
                t->SetPosition(home);
                t->gameObject()->SetActive(false);
            });
    }
    ResetBombProgressVisuals();
    // This sums to step times made, so about one second for any number of models.
    return step + step * static_cast<float>(made - 1);
}

void AirportHqBuildingMono::ResetBombProgressVisuals() {
    for (const auto& slot : bombProgressRenderers) {
        if (MeshRenderer* renderer = slot.get()) {
            renderer->gameObject()->SetActive(false);
        }
    }
    // The first slot is the next to fill once the stock is empty, so its old fill is wiped now.
    if (!bombProgressRenderers.empty() && bombProgressRenderers.front()) {
        bombProgressRenderers.front()->material()->SetFloat(Fill(), 0.0f);
    }
}

void AirportHqBuildingMono::AutoFindBombProgressRenderers(Transform& root) {
    bombProgressRenderers.clear();
    // Inactive renderers are included, since slots are switched off in normal play. The order
    // returned here becomes the slot index.
    for (MeshRenderer* renderer : root.gameObject()->GetComponentsInChildren<MeshRenderer>(true)) {
        bombProgressRenderers.emplace_back(renderer);
    }
}

}  // namespace sv
