#include <benchmark/benchmark.h>

#include "framework/context/MVCContextRoot.h"
#include "framework/screen/BaseUIContext.h"
#include "framework/screen/ScreenManager.h"
#include "framework/view/MVCScreenView.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/ioc/Mediator.h"

namespace sv {
namespace {

class BenchScreenView : public MVCScreenView<> {};
class BenchScreenMediator : public Mediator {};

class BenchUIContext : public BaseUIContext {
protected:
    void mapBindings() override {
        BaseUIContext::mapBindings();
        screenBinder->Bind<BenchScreenView>("Bench/Screen").To<BenchScreenMediator>();
    }
};
class BenchUIRoot : public MVCContextRoot<BenchUIContext> {
public:
    BenchUIContext& uiContext() const { return *_typedContext; }
};

// The screen root of the game: 20 layers under a manager, one small screen template with a
// few children, as a HUD element has.
std::shared_ptr<ScreenSignals> BuildScreenRoot() {
    Engine::Reset();
    Debug::SetConsoleEnabled(false);
    Resources::RegisterTemplate("Screens/Bench/Screen", [](ObjectBuilder& t) {
        t.Add<BenchScreenView>();
        for (const char* child : {"Background", "Title", "Icon", "Button"}) {
            t.Child(child);
        }
    });
    auto* root = GameObject::Create("UIRoot")->AddComponent<BenchUIRoot>();
    GameObject* canvas = GameObject::Create("Canvas", root->transform());
    for (int i = 0; i < 20; ++i) {
        GameObject::Create("Layer" + std::to_string(i), canvas->transform())
            ->AddComponent<ScreenLayer>();
    }
    canvas->AddComponent<ScreenManager>();
    Engine::Step(1.0f / 60);
    return root->uiContext().ScreenSignals;
}

// Opening a screen synchronously on a layer that shows one: close, build, register, place;
// the frame step frees the closed screen.
void BM_SyncOpenReplacingTheLayersScreen(benchmark::State& state) {
    const auto signals = BuildScreenRoot();
    OpenNormalPanelArgs args("Bench/Screen", 3, false);
    args.LoadSync = true;
    for (auto _ : state) {
        signals->OpenPanel.Dispatch(args);
        Engine::Step(1.0f / 60);
    }
    Engine::Reset();
}
BENCHMARK(BM_SyncOpenReplacingTheLayersScreen);

// The same over a frame through a pooled loading process.
void BM_AsyncOpenReplacingTheLayersScreen(benchmark::State& state) {
    const auto signals = BuildScreenRoot();
    const OpenNormalPanelArgs args("Bench/Screen", 3, false);
    for (auto _ : state) {
        signals->OpenPanel.Dispatch(args);
        Engine::Step(1.0f / 60);
        Engine::Step(1.0f / 60);
    }
    Engine::Reset();
}
BENCHMARK(BM_AsyncOpenReplacingTheLayersScreen);

}  // namespace
}  // namespace sv
