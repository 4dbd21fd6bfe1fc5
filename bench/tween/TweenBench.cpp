/*
 * Times one update of the tween list while it holds many endless tweens, once moving transforms
 * and once writing plain floats through a getter and a setter. The loops call TweenManager::Update
 * directly instead of stepping the engine, which keeps other frame work out of the figure. The
 * engine is reset before the tweens are made and again at the end.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace sv {
namespace {

// Position tweens on live transforms, each advanced by one frame per iteration.
void BM_PositionTweensOneFrame(benchmark::State& state) {
    Debug::SetConsoleEnabled(false);
    Engine::Reset();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        Transform* t = GameObject::Create("unit")->transform();
        t->SetPosition({static_cast<float>(i), 0, 0});
        // Endless loops keep the number of live tweens constant. A single 3-second run would be
        // over after 180 updates at 60 frames a second, and later iterations would have nothing to
        // move.
        TransformTweens::Move(t, {static_cast<float>(i), 0, 50}, 3.0f).SetLoops(-1, LoopType::Yoyo);
    }
    Engine::Step(1.0f / 60.0f);  // sets the frame delta the tween list reads
    for (auto _ : state) {
        TweenManager::Update(UpdateType::Normal);
    }
    state.SetItemsProcessed(state.iterations() * count);
    Engine::Reset();
}
BENCHMARK(BM_PositionTweensOneFrame)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The generic getter/setter path without the transform.
void BM_ValueTweensOneFrame(benchmark::State& state) {
    Engine::Reset();
    const int count = static_cast<int>(state.range(0));
    std::vector<float> values(static_cast<std::size_t>(count));
    for (auto& v : values) {
        // The lambdas keep raw pointers into `values`, so the vector must not grow after this and
        // must outlive the tweens; the reset at the end runs while it still exists.
        float* p = &v;
        Tweens::To<float>([p] { return *p; }, [p](float x) { *p = x; }, 1.0f, 3.0f)
            .SetLoops(-1, LoopType::Yoyo);
    }
    Engine::Step(1.0f / 60.0f);
    for (auto _ : state) {
        TweenManager::Update(UpdateType::Normal);
    }
    state.SetItemsProcessed(state.iterations() * count);
    Engine::Reset();
}
BENCHMARK(BM_ValueTweensOneFrame)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sv
