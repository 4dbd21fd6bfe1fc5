// A battlefield: kinematic units walking among trigger zones on a level ground box, with a
// few walls. Measures one physics step and sphere casts like the projectile manager's.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <random>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/physics/SphereCollider.h"

namespace sv {
namespace {

constexpr int kZones = 100;

struct Battlefield {
    std::vector<Rigidbody*> units;
    std::vector<Vector3> headings;
    float side = 0.0f;

    explicit Battlefield(int unitCount) {
        Engine::Reset();
        Debug::SetConsoleEnabled(false);
        std::mt19937 random(7);
        side = std::sqrt(static_cast<float>(unitCount)) * 4.5f;
        std::uniform_real_distribution<float> across(0.0f, side);
        std::uniform_real_distribution<float> turn(0.0f, 6.2831853f);

        auto* ground = GameObject::Create("ground")->AddComponent<BoxCollider>();
        ground->SetSize({side * 2.0f, 1.0f, side * 2.0f});
        ground->transform()->SetPosition({side * 0.5f, -0.5f, side * 0.5f});
        for (int i = 0; i < 20; ++i) {
            auto* wall = GameObject::Create("wall")->AddComponent<BoxCollider>();
            wall->SetSize({0.5f, 2.0f, 6.0f});
            wall->transform()->SetPosition({across(random), 1.0f, across(random)});
        }
        for (int i = 0; i < kZones; ++i) {
            auto* zone = GameObject::Create("zone")->AddComponent<SphereCollider>();
            zone->SetRadius(3.0f);
            zone->SetIsTrigger(true);
            zone->transform()->SetPosition({across(random), 0.0f, across(random)});
        }
        for (int i = 0; i < unitCount; ++i) {
            GameObject* go = GameObject::Create("unit");
            go->transform()->SetPosition({across(random), 0.0f, across(random)});
            go->AddComponent<CapsuleCollider>()->SetCenter({0, 1, 0});
            auto* body = go->AddComponent<Rigidbody>();
            body->SetIsKinematic(true);
            units.push_back(body);
            const float a = turn(random);
            headings.push_back({std::cos(a), 0.0f, std::sin(a)});
        }
        PhysicsWorld::Get().Step(Time::fixedDeltaTime());
    }

    void Walk() {
        const float dt = Time::fixedDeltaTime();
        for (std::size_t i = 0; i < units.size(); ++i) {
            Vector3 p = units[i]->position() + headings[i] * (3.0f * dt) + Vector3::down() * dt;
            if (p.x < 0.0f || p.x > side || p.z < 0.0f || p.z > side) {
                headings[i] = -headings[i];
            }
            units[i]->MovePosition(p);
        }
    }
};

void BM_PhysicsStep(benchmark::State& state) {
    Battlefield field(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        field.Walk();
        PhysicsWorld::Get().Step(Time::fixedDeltaTime());
    }
    state.counters["pairs"] = static_cast<double>(PhysicsWorld::Get().pairCount());
}
BENCHMARK(BM_PhysicsStep)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

// 1,000 casts of a 0.5 radius over 15 units from unit positions, after one step; with the
// default automatic transform sync (each cast checks every collider's transform) and without.
void BM_SphereCasts(benchmark::State& state) {
    Battlefield field(static_cast<int>(state.range(0)));
    Physics::SetAutoSyncTransforms(state.range(1) != 0);
    std::array<RaycastHit, 32> hits{};
    std::int64_t found = 0;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            const Rigidbody* from = field.units[static_cast<std::size_t>(i) % field.units.size()];
            const Vector3 origin = from->position() + Vector3{0, 1, 0};
            found += Physics::SphereCastNonAlloc(
                origin, 0.5f, field.headings[static_cast<std::size_t>(i) % field.headings.size()],
                hits, 15.0f, LayerMask::Everything);
        }
    }
    benchmark::DoNotOptimize(found);
    state.SetItemsProcessed(state.iterations() * 1000);
    Physics::SetAutoSyncTransforms(true);
}
BENCHMARK(BM_SphereCasts)
    ->Args({500, 1})
    ->Args({500, 0})
    ->Args({2000, 1})
    ->Args({2000, 0})
    ->ArgNames({"bodies", "autoSync"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sv
