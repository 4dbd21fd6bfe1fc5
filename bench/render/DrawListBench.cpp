/*
 * Measures how long it takes to build the vertex lists of a crowded battlefield and of the open
 * screens, first together and then apart. The fixture boots a level, lets it run for a while, adds
 * units and buildings around the main camera and only then creates the world builder. Each
 * benchmark rebuilds its lists once per iteration without stepping the engine, so the scene stays
 * as the set-up left it. The world builder also marks a finished set-up: it is still null when the
 * boot or the camera lookup failed, and the benchmarks then return before their loop.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "game/core/app/ApplicationContext.h"
#include "game/core/app/ApplicationRoot.h"
#include "game/data/vo/HqBuildingVo.h"
#include "game/data/vo/UnitVo.h"
#include "game/entities/buildings/BaseHqBuildingMono.h"
#include "game/entities/templates/DataPack.h"
#include "game/entities/units/BaseUnitMono.h"
#include "game/gameplay/level/InitializeLevelCommand.h"
#include "game/ui/render/BattlefieldDrawSource.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/cameras/Camera.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/UiDrawListBuilder.h"
#include "platform/render/WorldDrawListBuilder.h"
#include "platform/store/IClock.h"
#include "platform/store/MemoryPlayerPrefs.h"
#include "platform/store/MemorySaveStore.h"
#include "platform/store/Pcg32Random.h"
#include "bench/support/ShippedLevelBoot.h"

namespace sv {
namespace {

using bench::kStep;
constexpr int kUnits = 300;
constexpr int kBuildings = 40;

// Shipped level 0 booted headless with its whole HUD, and a crowded battlefield around the
// camera: 300 units of two teams (every third one hurt) and 40 headquarters buildings.
class CrowdedLevelFixture : public benchmark::Fixture {
public:
    void SetUp(benchmark::State& state) override {
        if (!bench::BootShippedLevel(state)) {
            return;
        }
        // The boot returns before the level's first frame has run, so these frames let it get
        // going before the camera is looked up.
        Engine::StepFrames(30);
        const Camera* camera = Camera::main();
        if (camera == nullptr) {
            state.SkipWithError("the level has no main camera");
            return;
        }
        const Vector3 eye = camera->transform()->position();
        // Twenty units to a row, 1.5 apart, so 300 units make 15 rows reaching from 15 left to
        // 13.5 right of the camera and from 5 behind to 16 ahead in z. Unit 45, for example, is in
        // column 5 of row 2, at x - 7.5 and z - 2.
        for (int i = 0; i < kUnits; ++i) {
            AddUnit({eye.x + static_cast<float>(i % 20) * 1.5f - 15.0f, 0.0f,
                     eye.z + static_cast<float>(i / 20) * 1.5f - 5.0f},
                    i);
        }
        // Eight buildings to a row, 6 apart, in five rows from z + 20 to z + 44, which puts them
        // all beyond the last row of units.
        for (int i = 0; i < kBuildings; ++i) {
            AddBuilding({eye.x + static_cast<float>(i % 8) * 6.0f - 24.0f, 0.0f,
                         eye.z + static_cast<float>(i / 8) * 6.0f + 20.0f});
        }
        // The frame and the canvas pass that follow the new objects run here, so that their cost
        // stays out of the timed builds.
        Engine::Step(kStep);
        Canvas::ForceUpdateCanvases();
        world_ = std::make_unique<WorldDrawListBuilder>(RenderSettings::Load());
        world_->AddSource(std::make_shared<BattlefieldDrawSource>(world_->settings()));
    }
    void TearDown(benchmark::State&) override {
        // The builder goes before the engine is reset. The null it leaves also matters for the
        // next run on this fixture object: if that set-up fails, the benchmark sees no builder and
        // stops.
        world_.reset();
        bench::ShutDownShippedLevel();
    }

protected:
    std::unique_ptr<WorldDrawListBuilder> world_;
    UiDrawListBuilder ui_;

private:
    static void AddUnit(const Vector3& at, int index) {
        GameObject* go = GameObject::Create("BenchUnit");
        go->transform()->SetPosition(at);
        auto vo = std::make_shared<UnitVo>();
        // Teams alternate while every third unit has 40 of 100 health, so both teams get hurt
        // units: 0 and 6 are in team 0, 3 and 9 in team 1.
        vo->team = index % 2;
        vo->unitStatsVo.maxHealth = 100;
        vo->unitStatsVo.SetCurrentHealth(index % 3 == 0 ? 40 : 100);
        go->AddComponent<BaseUnitMono>()->SetVo(vo);
        // Set a second time so that the wanted health holds whatever SetVo did with the value.
        vo->unitStatsVo.SetCurrentHealth(index % 3 == 0 ? 40 : 100);
        go->AddComponent<CapsuleCollider>();
    }
    static void AddBuilding(const Vector3& at) {
        GameObject* go = GameObject::Create("BenchBuilding");
        go->transform()->SetPosition(at);
        auto vo = std::make_shared<HqBuildingVo>();
        vo->buildingStatsVo.buildingLevel = 2;
        go->AddComponent<HqBuildingKind<HqBuildingVo>>()->SetHqBuildingVo(vo);
        go->AddComponent<BoxCollider>()->SetSize({4, 3, 4});
    }
};

// One drawn frame's engine side: the battlefield's list and the screens' list.
BENCHMARK_F(CrowdedLevelFixture, BothListsOfACrowdedLevel)(benchmark::State& state) {
    if (!world_) {
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(world_->Build().vertices().size());
        benchmark::DoNotOptimize(ui_.Build().vertices().size());
    }
    // The counters are read after the loop through list(), so they add nothing to the measured
    // time.
    state.counters["world_vertices"] = static_cast<double>(world_->list().vertices().size());
    state.counters["ui_vertices"] = static_cast<double>(ui_.list().vertices().size());
    state.counters["texts"] = static_cast<double>(ui_.list().texts().size() +
                                                  world_->list().texts().size());
}

BENCHMARK_F(CrowdedLevelFixture, BattlefieldList)(benchmark::State& state) {
    if (!world_) {
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(world_->Build().vertices().size());
    }
}

BENCHMARK_F(CrowdedLevelFixture, ScreensList)(benchmark::State& state) {
    // The screens' builder does not depend on world_; the check is here because a null world_
    // means that the level was not set up.
    if (!world_) {
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(ui_.Build().vertices().size());
    }
}

}  // namespace
}  // namespace sv
