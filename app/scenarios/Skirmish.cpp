/*
 * Plays one battle by stepping the engine in fixed frames and polling for the state each phase
 * waits on. Begin must come first, since it finds the context that Fight and Settle read;
 * RunSkirmish tears the battle down once the shots have settled. The engine and its scenes are
 * shared, so beginning a battle resets whatever ran there before. The trace kept here is a copy,
 * refreshed by Fight, Settle and End.
 */
#include "app/scenarios/Skirmish.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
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

// Looks the root up afresh on every call; null while the scene is not loaded or none of its top
// objects carries the component.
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
    // The root may not be there after the first step, so it is looked for after each one;
    // launched() turns true once the context has its driver.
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

// Empty before the launch as well as while the fight is undecided.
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
    frameMilliseconds_.clear();
    // The winner is asked for before each step, so no frame runs once it is known; a win in the
    // last allowed frame still counts, because the return asks again.
    for (int frame = 0; frame < kMaxFightFrames && !winner(); ++frame) {
        // Measured only, never read by the battle, so the outcome stays the seed's.
        const auto start = std::chrono::steady_clock::now();
        Engine::Step(kFrame);
        frameMilliseconds_.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    trace_ = context_->trace();
    return winner().has_value();
}

bool Skirmish::Settle() {
    const ProjectileManagerView* view = projectiles();
    // Both lists must be empty, the one of shots still to be destroyed included. A missing manager
    // counts as settled.
    const auto settled = [view] {
        return view == nullptr ||
               (view->projectileList().empty() && view->projectileDestroyList().empty());
    };
    for (int frame = 0; frame < kMaxSettleFrames && !settled(); ++frame) {
        Engine::Step(kFrame);
    }
    // Taken again, because shots landing after the fight can still add to the recorder's trace.
    trace_ = context_->trace();
    return settled();
}

// Does its work once: the destructor calls it too, which covers a battle given up by an exception.
void Skirmish::End() {
    if (ended_ || !context_) {
        return;
    }
    ended_ = true;
    trace_ = context_->trace();
    IRuntimeUnitModel& units = *context_->unitModel();
    // A list of its own to walk, since RemoveUnit changes the model's units while the loop runs.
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
    std::vector<double> frames = skirmish.frameMilliseconds();
    skirmish.End();
    return {*skirmish.winner(), skirmish.trace(), std::move(frames)};
}

std::string DescribeSkirmish(const SkirmishOutcome& outcome) {
    return "skirmish: winner team " + std::to_string(outcome.winnerTeam) + ", deaths " +
           std::to_string(outcome.trace.deaths.size()) + ", last death frame " +
           std::to_string(outcome.trace.lastDeathFrame()) + ", shots " +
           std::to_string(outcome.trace.shotsSpawned);
}

// Sorts a copy, so the outcome keeps its frames in played order. An even count takes the upper
// middle: of 1, 2, 3 and 4 ms, index 4 / 2 = 2 gives 3 ms.
std::string DescribeFrameTimes(const SkirmishOutcome& outcome) {
    std::vector<double> frames = outcome.frameMilliseconds;
    if (frames.empty()) {
        return "frame time: no frames";
    }
    std::sort(frames.begin(), frames.end());
    char line[96];
    std::snprintf(line, sizeof(line), "frame time: median %.3f ms, worst %.3f ms",
                  frames[frames.size() / 2], frames.back());
    return line;
}

}  // namespace sv
