#include <benchmark/benchmark.h>

#include <memory>

#include "framework/update/UpdateProvider.h"
#include "game/core/app/ApplicationContext.h"
#include "game/core/app/ApplicationRoot.h"
#include "game/core/level/LevelRoot.h"
#include "game/data/models/IGameModel.h"
#include "game/entities/templates/DataPack.h"
#include "game/gameplay/level/InitializeLevelCommand.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/store/IClock.h"
#include "platform/store/MemoryPlayerPrefs.h"
#include "platform/store/MemorySaveStore.h"
#include "platform/store/Pcg32Random.h"
#include "bench/support/ShippedLevelBoot.h"

namespace sv {
namespace {

using bench::kStep;

// Shipped level 0 booted headless from the start scene, as a new player starts it, and left
// idle: nothing is paid, walked or fought, so a frame is the level-long commands' ticks plus
// the managers' idle work.
class IdleLevelFixture : public benchmark::Fixture {
public:
    void SetUp(benchmark::State& state) override {
        if (!bench::BootShippedLevel(state)) {
            return;
        }
        level_ = FindLevel();
        if (!level_) {
            state.SkipWithError("the level did not start");
            return;
        }
        Engine::Step(kStep);  // the level's first frame
        const auto provider = std::dynamic_pointer_cast<UpdateProvider>(
            level_->injectionBinder()->GetInstance<IUpdateProvider>());
        if (provider && provider->eventHandler()) {
            ticks_ = &provider->eventHandler()->onUpdate;
        }
        idle_ = level_->injectionBinder()->GetInstance<IGameModel>()->Status()->Value() ==
                GameStatus::ON_IDLE;
    }
    void TearDown(benchmark::State&) override {
        ticks_ = nullptr;
        level_.reset();
        bench::ShutDownShippedLevel();
    }

protected:
    // The per-frame callbacks of the level's update provider: one per level-long command.
    const UpdateCallbackList* ticks_ = nullptr;
    bool idle_ = false;

private:
    static std::shared_ptr<MVCContext> FindLevel() {
        for (int i = 0; i < SceneManager::sceneCount(); ++i) {
            for (GameObject* root : SceneManager::GetSceneAt(i).GetRootGameObjects()) {
                if (root->name() == "LevelRoot") {
                    if (auto* levelRoot = root->GetComponent<LevelRoot>()) {
                        return levelRoot->currentContext();
                    }
                }
            }
        }
        return nullptr;
    }

    std::shared_ptr<MVCContext> level_;
};

// The level-long commands' share of an idle frame: every one of them checks the gate (not
// blocked, not paused) and does its frame's work.
BENCHMARK_F(IdleLevelFixture, LevelLongTicksOfAnIdleFrame)(benchmark::State& state) {
    if (ticks_ == nullptr || !idle_) {
        state.SkipWithError("no idle level with an update provider");
        return;
    }
    for (auto _ : state) {
        ticks_->Invoke();
    }
    state.counters["ticks"] = static_cast<double>(ticks_->size());
}

// A whole idle frame of the level, for scale: the engine's step with every behaviour, the
// managers and the level-long commands.
BENCHMARK_F(IdleLevelFixture, WholeIdleFrame)(benchmark::State& state) {
    if (ticks_ == nullptr || !idle_) {
        state.SkipWithError("no idle level with an update provider");
        return;
    }
    for (auto _ : state) {
        Engine::Step(kStep);
    }
}

}  // namespace
}  // namespace sv
