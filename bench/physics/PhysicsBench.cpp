// A battlefield: kinematic units walking among trigger zones on a level ground box, with a
// few walls. Measures one physics step, sphere casts like the projectile manager's and the
// battle's pattern of units that move and look around in turn.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <random>
#include <vector>

#include "platform/engine/Behaviour.h"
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

// Hears what a unit or a zone hears, as the game's units and capture zones do.
class Listener : public Behaviour {
public:
    void OnTriggerEnter(Collider& /*other*/) override { ++heard; }
    void OnTriggerExit(Collider& /*other*/) override { ++heard; }
    void OnCollisionEnter(Collision& /*collision*/) override { ++heard; }
    int heard = 0;
};

struct Battlefield {
    std::vector<Rigidbody*> units;
    std::vector<Vector3> headings;
    float side = 0.0f;

    explicit Battlefield(int unitCount, bool listeners = false) {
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
            if (listeners) {
                zone->AddComponent<Listener>();
            }
        }
        for (int i = 0; i < unitCount; ++i) {
            GameObject* go = GameObject::Create("unit");
            go->transform()->SetPosition({across(random), 0.0f, across(random)});
            go->AddComponent<CapsuleCollider>()->SetCenter({0, 1, 0});
            auto* body = go->AddComponent<Rigidbody>();
            body->SetIsKinematic(true);
            if (listeners) {
                go->AddComponent<Listener>();
            }
            units.push_back(body);
            const float a = turn(random);
            headings.push_back({std::cos(a), 0.0f, std::sin(a)});
        }
        PhysicsWorld::Get().Step(Time::fixedDeltaTime());
    }

    // Where unit `i` goes next, turning back at the edge of the field.
    Vector3 NextStep(std::size_t i) {
        const float dt = Time::fixedDeltaTime();
        Vector3 p = units[i]->position() + headings[i] * (3.0f * dt) + Vector3::down() * dt;
        if (p.x < 0.0f || p.x > side || p.z < 0.0f || p.z > side) {
            headings[i] = -headings[i];
        }
        return p;
    }

    void Walk() {
        for (std::size_t i = 0; i < units.size(); ++i) {
            units[i]->MovePosition(NextStep(i));
        }
    }

    // Moves the unit's transform at once, as a unit's own script does between steps.
    void Shift(std::size_t i) {
        Vector3 p = NextStep(i);
        p.y = 0.0f;
        units[i]->transform()->SetPosition(p);
    }
};

void BM_PhysicsStep(benchmark::State& state) {
    Battlefield field(static_cast<int>(state.range(0)), state.range(1) != 0);
    for (auto _ : state) {
        field.Walk();
        PhysicsWorld::Get().Step(Time::fixedDeltaTime());
    }
    state.counters["pairs"] = static_cast<double>(PhysicsWorld::Get().pairCount());
}
BENCHMARK(BM_PhysicsStep)
    ->Args({500, 0})
    ->Args({500, 1})
    ->Args({2000, 0})
    ->Args({2000, 1})
    ->ArgNames({"units", "listeners"})
    ->Unit(benchmark::kMicrosecond);

// 1,000 casts of a 0.5 radius over 15 units from unit positions, each after its unit moved;
// with the default automatic transform sync (each cast sees the move) and without (the casts
// see the colliders where the last step left them).
void BM_SphereCasts(benchmark::State& state) {
    Battlefield field(static_cast<int>(state.range(0)));
    Physics::SetAutoSyncTransforms(state.range(1) != 0);
    std::array<RaycastHit, 32> hits{};
    std::int64_t found = 0;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            const std::size_t unit = static_cast<std::size_t>(i) % field.units.size();
            field.Shift(unit);
            const Rigidbody* from = field.units[unit];
            const Vector3 origin = from->position() + Vector3{0, 1, 0};
            found += Physics::SphereCastNonAlloc(
                origin, 0.5f, field.headings[unit], hits, 15.0f, LayerMask::Everything);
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

// The battle's query pattern: each unit in turn moves, then looks around itself (a 15 m
// overlap) and casts ahead (a 0.5 sphere over 15 m). Cost per unit should stay flat as the
// battle grows at the same density.
void BM_BattleQueries(benchmark::State& state) {
    Battlefield field(static_cast<int>(state.range(0)));
    std::array<Collider*, 256> near{};
    std::array<RaycastHit, 32> hits{};
    std::int64_t found = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < field.units.size(); ++i) {
            field.Shift(i);
            const Vector3 at = field.units[i]->transform()->position();
            found += Physics::OverlapSphereNonAlloc(at, 15.0f, near);
            found += Physics::SphereCastNonAlloc(at + Vector3{0, 1, 0}, 0.5f, field.headings[i],
                                                 hits, 15.0f, LayerMask::Everything);
        }
    }
    benchmark::DoNotOptimize(found);
    const auto units = static_cast<double>(field.units.size());
    state.counters["per_unit"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * units,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["found_per_unit"] =
        static_cast<double>(found) / (static_cast<double>(state.iterations()) * units);
}
BENCHMARK(BM_BattleQueries)->Arg(300)->Arg(1200)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sv
