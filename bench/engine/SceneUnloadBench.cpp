#include <benchmark/benchmark.h>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/cameras/Camera.h"
#include "platform/engine/cameras/VirtualCamera.h"
#include "platform/engine/effects/ParticleSystem.h"
#include "platform/engine/ui/Canvas.h"

namespace sv {
namespace {

constexpr int kPerUnit = 8;  // objects under one root, one registered component each

// One object of a unit: its kind of component rotates through the kinds the engine keeps
// registries of.
void AddPart(GameObject& go, int kind) {
    switch (kind % 5) {
        case 0:
            go.AddComponent<ParticleSystem>()->main.playOnAwake = false;
            break;
        case 1:
            go.AddComponent<AudioSource>();
            break;
        case 2:
            go.AddComponent<Camera>();
            break;
        case 3:
            go.AddComponent<VirtualCamera>();
            break;
        default:
            go.AddComponent<Canvas>();
            break;
    }
}

// A level of `components` registered components in units of kPerUnit objects, unloaded
// and freed (the frame that follows frees the memory).
void BM_UnloadScene(benchmark::State& state) {
    Debug::SetConsoleEnabled(false);
    Engine::Reset();
    const int components = static_cast<int>(state.range(0));
    SceneManager::RegisterScene("Bench/Base", [](Scene) {});
    SceneManager::RegisterScene("Bench/Level", [components](Scene) {
        for (int unit = 0; unit * kPerUnit < components; ++unit) {
            GameObject* root = GameObject::Create("Unit");
            AddPart(*root, unit);
            for (int part = 1; part < kPerUnit; ++part) {
                AddPart(*GameObject::Create("Part", root->transform()), unit + part);
            }
        }
    });
    SceneManager::LoadScene("Bench/Base");
    Engine::Step(0.001f);
    for (auto _ : state) {
        state.PauseTiming();
        SceneManager::LoadScene("Bench/Level", LoadSceneMode::Additive);
        Engine::Step(0.001f);
        state.ResumeTiming();
        SceneManager::UnloadScene("Bench/Level");
        Engine::Step(0.001f);
    }
    state.SetItemsProcessed(state.iterations() * components);
    SceneManager::UnregisterScene("Bench/Level");
    SceneManager::UnregisterScene("Bench/Base");
    Engine::Reset();
}
BENCHMARK(BM_UnloadScene)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace sv
