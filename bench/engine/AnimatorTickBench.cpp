/*
 * Times one engine frame over 300 or 1200 objects that each carry an Animator and an Animation.
 * All animators are given one controller and all clip players one clip, both built before the
 * objects. The engine is reset at the start and at the end, so soldiers from one run are not
 * ticked in the next.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/animation/Animator.h"

namespace sv {
namespace {

std::shared_ptr<RuntimeAnimatorController> MarchController() {
    auto c = std::make_shared<RuntimeAnimatorController>();
    c->parameters = {{"IsRunning", AnimatorControllerParameterType::Bool}};
    AnimatorLayerDef base;
    AnimatorStateDef idle;
    idle.name = "Idle";
    AnimatorStateDef run;
    run.name = "Run";
    run.length = 0.5f;
    base.states = {idle, run};
    // Nothing here sets IsRunning, so no soldier is told to leave Idle while frames are timed.
    base.transitions = {{"Idle", "Run", {{AnimatorCondition::Mode::If, "IsRunning"}}}};
    c->layers = {base};
    return c;
}

// A battle's worth of soldiers, each with an animator and a legacy clip player, all ticking
// one frame.
void BM_AnimatorsTickOneFrame(benchmark::State& state) {
    Debug::SetConsoleEnabled(false);
    Engine::Reset();
    const auto controller = MarchController();
    const auto clip = std::make_shared<AnimationClip>(AnimationClip{"sway", 1.0f, WrapMode::Loop});
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        GameObject* soldier = GameObject::Create("Soldier");
        soldier->AddComponent<Animator>()->SetController(controller);
        soldier->AddComponent<Animation>()->clip = clip;
    }
    // Runs once outside the timed loop, to keep first-frame work out of the result.
    Engine::Step(1.0f / 60.0f);
    for (auto _ : state) {
        Engine::Step(1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations() * count);
    Engine::Reset();
}
BENCHMARK(BM_AnimatorsTickOneFrame)->Arg(300)->Arg(1200)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sv
