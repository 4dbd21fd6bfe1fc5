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

constexpr int kKinds = 5;
constexpr int kObjectsPerUnit = 8;  // a root and its parts

// One of the kinds of component the engine keeps registries of.
void AddPart(GameObject& go, int kind) {
    switch (kind % kKinds) {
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

// A level of `components` registered components on objects in units of kObjectsPerUnit,
// each object carrying `perObject` of them (the kinds taken in turn), unloaded and freed
// (the frame that follows frees the memory).
void BM_UnloadScene(benchmark::State& state) {
    Debug::SetConsoleEnabled(false);
    Engine::Reset();
    const int components = static_cast<int>(state.range(0));
    const int perObject = static_cast<int>(state.range(1));
    SceneManager::RegisterScene("Bench/Base", [](Scene) {});
    SceneManager::RegisterScene("Bench/Level", [components, perObject](Scene) {
        int kind = 0;
        auto fill = [&](GameObject& go) {
            for (int k = 0; k < perObject; ++k) {
                AddPart(go, kind++);
            }
        };
        while (kind < components) {
            GameObject* root = GameObject::Create("Unit");
            fill(*root);
            for (int part = 1; part < kObjectsPerUnit && kind < components; ++part) {
                fill(*GameObject::Create("Part", root->transform()));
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
// Objects carrying every kind (the registries' own cost), then one kind to an object (as
// many objects as components: the engine's per-object cost shows too).
BENCHMARK(BM_UnloadScene)
    ->ArgNames({"components", "perObject"})
    ->Args({10000, kKinds})
    ->Args({40000, kKinds})
    ->Args({10000, 1})
    ->Args({40000, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace
}  // namespace sv
