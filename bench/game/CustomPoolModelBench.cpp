/*
 * Times taking one object from a filled pool and giving it back. The fixture resets the engine,
 * registers a template, gets the pool model from an injection binder and fills it before the timed
 * loop starts. Both benchmarks share that fixture and differ only in whether Get is handed a
 * parent transform.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "framework/pool/BasePoolObject.h"
#include "game/data/models/CustomPoolModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/ioc/InjectionBinder.h"

namespace sv {
namespace {

// A pool of 1,000 idle tags under one key: one Get and one Return each iteration, with and
// without a parent, as the battlefield takes tags and gives them back.
class PoolFixture {
public:
    explicit PoolFixture(int idle) {
        Debug::SetConsoleEnabled(false);
        Engine::Reset();
        // Registered before the Load below, which asks for the template by the same path.
        Resources::RegisterTemplate("Bench/DogTag",
                                    [](ObjectBuilder& t) { t.Add<BasePoolObject>(); });
        binder.Bind<IObjectPoolModel>().To<CustomPoolModel>().ToSingleton();
        pool = binder.GetInstance<IObjectPoolModel>();
        pool->Pool("DogTag", Resources::Load<GameObject>("Bench/DogTag"), idle);
        level = GameObject::Create("Level");
    }
    ~PoolFixture() {
        pool.reset();
        Engine::Reset();
    }

    InjectionBinder binder;
    std::shared_ptr<IObjectPoolModel> pool;
    // Not owned by the fixture; the pointer must not be used once the destructor has reset the
    // engine.
    GameObject* level = nullptr;
};

void BM_GetThenReturn(benchmark::State& state) {
    PoolFixture fixture(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        GameObject* tag = fixture.pool->Get("DogTag");
        benchmark::DoNotOptimize(tag);
        // Giving the tag back in the same iteration keeps repeated runs from draining the pool.
        fixture.pool->Return(tag);
    }
}
BENCHMARK(BM_GetThenReturn)->Arg(1000);

void BM_GetUnderParentThenReturn(benchmark::State& state) {
    PoolFixture fixture(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        GameObject* tag = fixture.pool->Get("DogTag", fixture.level->transform());
        benchmark::DoNotOptimize(tag);
        fixture.pool->Return(tag);
    }
}
BENCHMARK(BM_GetUnderParentThenReturn)->Arg(1000);

}  // namespace
}  // namespace sv
