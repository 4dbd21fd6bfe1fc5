#include "app/scenarios/Skirmish.h"

#include <utility>

#include "app/scenarios/SkirmishContext.h"
#include "app/scenarios/SkirmishRoot.h"
#include "game/entities/managers/ProjectileManagerView.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace sv {

namespace {

SkirmishRoot* FindRoot() {
    const Scene scene = SceneManager::GetSceneByName(SkirmishRoot::kSceneName);
    if (!scene.IsValid()) {
        return nullptr;
    }
    for (GameObject* object : scene.GetRootGameObjects()) {
        if (auto* root = object->GetComponent<SkirmishRoot>()) {
            return root;
        }
    }
    return nullptr;
}

}  // namespace

Skirmish::Skirmish(std::shared_ptr<const SkirmishScenario> scenario, std::uint64_t seed)
    : scenario_(std::move(scenario)), seed_(seed) {}

Skirmish::~Skirmish() {
    End();
}

// A fresh world, clocks at zero: game time is kept in floats, so a battle begun later in a run
// would round its timings differently.
void Skirmish::Begin() {
    Engine::Reset();
    Time::SetFixedDeltaTime(kFrame);
    SkirmishRoot::RegisterScene(scenario_, seed_);
    SceneManager::LoadScene(SkirmishRoot::kSceneName, LoadSceneMode::Additive);
    for (int frame = 0; frame < kMaxLaunchFrames && !(context_ && context_->launched()); ++frame) {
        Engine::Step(kFrame);
        if (const SkirmishRoot* root = FindRoot()) {
            context_ = root->skirmishContext();
        }
    }
    if (!context_ || !context_->launched()) {
        throw SkirmishError("the skirmish scene did not start");
    }
    pools_ = context_->pools();
}

std::optional<std::int32_t> Skirmish::winner() const {
    const SkirmishDriver* driver = context_ ? context_->driver() : nullptr;
    return driver != nullptr ? driver->winner() : std::nullopt;
}

ProjectileManagerView* Skirmish::projectiles() const {
    const SkirmishRoot* root = FindRoot();
    Transform* manager =
        root != nullptr ? root->transform()->Find("Managers/ProjectileManager") : nullptr;
    return manager != nullptr ? manager->gameObject()->GetComponent<ProjectileManagerView>() : nullptr;
}

bool Skirmish::Fight() {
    for (int frame = 0; frame < kMaxFightFrames && !winner(); ++frame) {
        Engine::Step(kFrame);
    }
    trace_ = context_->trace();
    return winner().has_value();
}

bool Skirmish::Settle() {
    const ProjectileManagerView* view = projectiles();
    const auto settled = [view] {
        return view == nullptr ||
               (view->projectileList().empty() && view->projectileDestroyList().empty());
    };
    for (int frame = 0; frame < kMaxSettleFrames && !settled(); ++frame) {
        Engine::Step(kFrame);
    }
    trace_ = context_->trace();
    return settled();
}

void Skirmish::End() {
    if (ended_ || !context_) {
        return;
    }
    ended_ = true;
    trace_ = context_->trace();
    IRuntimeUnitModel& units = *context_->unitModel();
    const UnitList placed = units.AllUnits();
    for (const std::shared_ptr<UnitVo>& unit : placed) {
        units.RemoveUnit(unit);
    }
    SceneManager::UnloadScene(SkirmishRoot::kSceneName);
    SceneManager::UnregisterScene(SkirmishRoot::kSceneName);
    // The objects of the scene go at the end of a frame.
    Engine::Step(kFrame);
}

SkirmishOutcome RunSkirmish(std::shared_ptr<const SkirmishScenario> scenario, std::uint64_t seed) {
    Skirmish skirmish(std::move(scenario), seed);
    skirmish.Begin();
    if (!skirmish.Fight()) {
        throw SkirmishError("no side was wiped out within " +
                            std::to_string(Skirmish::kMaxFightFrames / 60) + " s");
    }
    if (!skirmish.Settle()) {
        throw SkirmishError("shots were still in flight " +
                            std::to_string(Skirmish::kMaxSettleFrames / 60) + " s after the fight");
    }
    skirmish.End();
    return {*skirmish.winner(), skirmish.trace()};
}

std::string DescribeSkirmish(const SkirmishOutcome& outcome) {
    return "skirmish: winner team " + std::to_string(outcome.winnerTeam) + ", deaths " +
           std::to_string(outcome.trace.deaths.size()) + ", last death frame " +
           std::to_string(outcome.trace.lastDeathFrame()) + ", shots " +
           std::to_string(outcome.trace.shotsSpawned);
}

}  // namespace sv
