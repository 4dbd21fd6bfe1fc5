// A stand-in for a battle frame before any game logic: units that walk toward targets as
// kinematic bodies with a hit capsule and a sensing sphere, capture zones that count who
// enters, one physics step, and each unit looking around (a 15 m overlap) and ahead (a
// sphere cast) every frame.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <random>
#include <utility>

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

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kZones = 40;
constexpr int kWalls = 20;

// Counts who comes and goes, as a capture zone does.
class Zone : public Behaviour {
public:
    void OnTriggerEnter(Collider& /*other*/) override { ++inside; }
    void OnTriggerExit(Collider& /*other*/) override { --inside; }
    int inside = 0;
};

// Walks to its target and back, and every frame looks for what is near and what is ahead.
class Marcher : public Behaviour {
public:
    Marcher(const Vector3& from, const Vector3& to) : home_(from), target_(to) {}

    void Awake() override { body_ = GetComponent<Rigidbody>(); }

    void Update() override {
        const Vector3 at = transform()->position();
        Vector3 ahead = target_ - at;
        ahead.y = 0.0f;
        if (ahead.sqrMagnitude() < 1.0f) {
            std::swap(home_, target_);
            return;
        }
        ahead = ahead.normalized();
        body_->MovePosition(at + ahead * (kSpeed * Time::deltaTime()));
        seen += Physics::OverlapSphereNonAlloc(at, 15.0f, near_);
        RaycastHit hit;
        if (Physics::SphereCast(at + Vector3{0, 1, 0}, 0.5f, ahead, hit, 15.0f)) {
            ++seen;
        }
    }
    void OnTriggerEnter(Collider& /*other*/) override { ++met; }
    void OnTriggerExit(Collider& /*other*/) override { --met; }

    int seen = 0;
    int met = 0;

private:
    static constexpr float kSpeed = 3.0f;
    Vector3 home_;
    Vector3 target_;
    Rigidbody* body_ = nullptr;
    std::array<Collider*, 256> near_{};
};

void BuildBattle(int unitCount) {
    std::mt19937 random(11);
    const float side = std::sqrt(static_cast<float>(unitCount)) * 4.5f;
    std::uniform_real_distribution<float> across(0.0f, side);
    for (int i = 0; i < kWalls; ++i) {
        auto* wall = GameObject::Create("wall")->AddComponent<BoxCollider>();
        wall->SetSize({0.5f, 2.0f, 6.0f});
        wall->transform()->SetPosition({across(random), 1.0f, across(random)});
    }
    for (int i = 0; i < kZones; ++i) {
        GameObject* go = GameObject::Create("zone");
        go->transform()->SetPosition({across(random), 0.0f, across(random)});
        auto* sphere = go->AddComponent<SphereCollider>();
        sphere->SetRadius(4.0f);
        sphere->SetIsTrigger(true);
        go->AddComponent<Zone>();
    }
    for (int i = 0; i < unitCount; ++i) {
        const Vector3 from{across(random), 0.0f, across(random)};
        const Vector3 to{across(random), 0.0f, across(random)};
        GameObject* go = GameObject::Create("unit");
        go->transform()->SetPosition(from);
        go->AddComponent<Rigidbody>()->SetIsKinematic(true);
        go->AddComponent<CapsuleCollider>()->SetCenter({0, 1, 0});
        auto* sense = go->AddComponent<SphereCollider>();
        sense->SetCenter({0, 1, 0});
        sense->SetRadius(1.5f);
        sense->SetIsTrigger(true);
        go->AddComponent<Marcher>(from, to);
    }
}

// One frame per iteration, with exactly one physics step in each.
void BM_BattleStandIn(benchmark::State& state) {
    Debug::SetConsoleEnabled(false);
    Engine::Reset();
    const float fixedStep = Time::fixedDeltaTime();
    Time::SetFixedDeltaTime(kFrame);
    const int units = static_cast<int>(state.range(0));
    BuildBattle(units);
    Engine::StepFrames(10, 60.0f);  // starts, and the first enters are told
    for (auto _ : state) {
        Engine::Step(kFrame);
    }
    state.counters["per_unit"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * units,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["pairs"] = static_cast<double>(PhysicsWorld::Get().pairCount());
    Engine::Reset();
    Time::SetFixedDeltaTime(fixedStep);
}
BENCHMARK(BM_BattleStandIn)->Arg(300)->Arg(1200)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sv
