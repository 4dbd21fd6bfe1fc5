#include <benchmark/benchmark.h>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"

namespace sv {
namespace {

class Unit : public Behaviour {
public:
    float speed = 3.0f;
    Ref<Transform> muzzle;
    void Update() override { speed += 0.0f; }
};

class Marker : public Behaviour {};

// Filling an object pool: clones of a small unit template (six objects, two behaviours and
// one handle into itself), woken as they are made, destroyed at the end of each batch.
void BM_InstantiateUnitTemplate(benchmark::State& state) {
    Debug::SetConsoleEnabled(false);
    Engine::Reset();
    Resources::RegisterTemplate("Bench/Unit", [](ObjectBuilder& t) {
        ObjectBuilder body = t.Child("Body");
        Transform* muzzle = body.Child("WeaponPos").At({0, 1, 0.5f}).transform();
        body.Child("Disc").Add<Marker>();
        t.Child("Shadow");
        t.Child("Hit");
        t.Add<Unit>().muzzle = muzzle;
    });
    const GameObject* unit = Resources::Load<GameObject>("Bench/Unit");
    constexpr int kBatch = 100;
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i) {
            benchmark::DoNotOptimize(Object::Instantiate(unit));
        }
        state.PauseTiming();
        for (GameObject* root : SceneManager::GetActiveScene().GetRootGameObjects()) {
            Object::Destroy(root);
        }
        Engine::Step(0.001f);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
    Resources::Unregister("Bench/Unit");
    Engine::Reset();
}
BENCHMARK(BM_InstantiateUnitTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sv
