#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/context/MVCContext.h"
#include "framework/screen/IScreenModel.h"
#include "game/core/app/ApplicationContext.h"
#include "game/core/app/ApplicationRoot.h"
#include "game/core/contexts/UIContext.h"
#include "game/core/contexts/UIRoot.h"
#include "game/entities/templates/DataPack.h"
#include "game/gameplay/level/InitializeLevelCommand.h"
#include "game/gameplay/level/LevelStartCommand.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/store/IClock.h"
#include "platform/store/MemoryPlayerPrefs.h"
#include "platform/store/MemorySaveStore.h"
#include "platform/store/Pcg32Random.h"
#include "bench/support/ShippedLevelBoot.h"

namespace sv {
namespace {

using bench::kStep;

// Shipped level 0 booted as a new player starts it, with its HUD open; then every scene but
// the UI root is switched off, so a frame is the UI root's alone: the HUD's screens, their
// mediators and the screen manager.
class LevelHudFixture : public benchmark::Fixture {
public:
    void SetUp(benchmark::State& state) override {
        if (!bench::BootShippedLevel(state)) {
            return;
        }
        for (int frame = 0; frame < 10; ++frame) {
            Engine::Step(kStep);  // the HUD's templates load
        }
        hudScreens_ = OpenHudScreens();
        if (hudScreens_ < LevelStartCommand::kHudScreens.size() - 1) {
            state.SkipWithError("the level's HUD did not open");
            return;
        }
        SwitchOffTheBattlefield();
        Engine::Step(kStep);
    }
    void TearDown(benchmark::State&) override { bench::ShutDownShippedLevel(); }

protected:
    std::size_t hudScreens_ = 0;

private:
    // The scenes loaded now and the one of the objects that survive scene loads.
    static std::vector<Scene> Scenes() {
        std::vector<Scene> scenes{MVCContext::firstContext()->RootObject()->scene()};
        for (int i = 0; i < SceneManager::sceneCount(); ++i) {
            scenes.push_back(SceneManager::GetSceneAt(i));
        }
        return scenes;
    }
    static std::shared_ptr<UIContext> Ui() {
        for (const Scene& scene : Scenes()) {
            for (GameObject* root : scene.GetRootGameObjects()) {
                if (auto* uiRoot = root->GetComponent<UIRoot>()) {
                    return std::dynamic_pointer_cast<UIContext>(uiRoot->currentContext());
                }
            }
        }
        return nullptr;
    }
    // The level's HUD keys on screen now (the plane counter gives its layer to the offers).
    static std::size_t OpenHudScreens() {
        const auto ui = Ui();
        if (!ui) {
            return 0;
        }
        std::size_t open = 0;
        for (const PanelRef& panel : ui->screenModel->CurrentPanels()) {
            for (const std::string_view key : LevelStartCommand::kHudScreens) {
                open += panel && panel->vo() != nullptr && panel->vo()->Key() == key;
            }
        }
        return open;
    }
    static void SwitchOffTheBattlefield() {
        for (int i = 0; i < SceneManager::sceneCount(); ++i) {
            const Scene scene = SceneManager::GetSceneAt(i);
            if (scene.name() == ApplicationContext::kUiScene || scene.name() == ApplicationRoot::kStartScene) {
                continue;
            }
            for (GameObject* root : scene.GetRootGameObjects()) {
                if (root->GetComponent<UIRoot>() == nullptr) {
                    root->SetActive(false);
                }
            }
        }
    }
};

BENCHMARK_F(LevelHudFixture, BM_UiRootFrameWithTheLevelHud)(benchmark::State& state) {
    for (auto _ : state) {
        Engine::Step(kStep);
    }
    state.counters["screens"] = static_cast<double>(hudScreens_);
}

}  // namespace
}  // namespace sv
