/*
 * Registers a scene that builds one battle in code: an inactive root is given its scenario and
 * seed, then woken, and the managers and ground follow. The root later copies both values into its
 * context.
 */
#include "app/scenarios/SkirmishRoot.h"

#include "game/entities/managers/EnemyClusterManagerView.h"
#include "game/entities/managers/ProjectileManagerRig.h"
#include "game/entities/managers/UnitManagerView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/physics/BoxCollider.h"

namespace sv {

namespace {

constexpr float kFieldSize = 200.0f;

void BuildSkirmishScene(const std::shared_ptr<const SkirmishScenario>& scenario, std::uint64_t seed) {
    // The root learns its battle before it wakes and makes its context.
    GameObject* root = GameObject::Create("SkirmishRoot");
    root->SetActive(false);
    auto* skirmishRoot = root->AddComponent<SkirmishRoot>();
    skirmishRoot->scenario = scenario;
    skirmishRoot->seed = seed;
    root->SetActive(true);

    ObjectBuilder managers(*GameObject::Create(SkirmishRoot::kManagersName, root->transform()));
    managers.Child("UnitManager").Add<UnitManagerView>();
    ObjectBuilder projectiles = managers.Child("ProjectileManager");
    ProjectileManagerRig::Build(projectiles);
    managers.Child("EnemyClusterManager").Add<EnemyClusterManagerView>();

    // Its top at height 0.
    auto& ground = ObjectBuilder(*GameObject::Create("Ground")).Add<BoxCollider>();
    // A box 1 high centred at -0.5 spans heights -1 to 0.
    ground.SetSize({kFieldSize, 1.0f, kFieldSize});
    ground.SetCenter({0.0f, -0.5f, 0.0f});
}

}  // namespace

void SkirmishRoot::RegisterScene(std::shared_ptr<const SkirmishScenario> scenario, std::uint64_t seed) {
    // The name is freed first, so a new battle replaces the builder of the last one.
    SceneManager::UnregisterScene(kSceneName);
    // The builder keeps its own share of the scenario, which therefore outlives the caller's
    // pointer until the scene is loaded.
    SceneManager::RegisterScene(kSceneName, [scenario = std::move(scenario), seed](Scene) {
        BuildSkirmishScene(scenario, seed);
    });
}

void SkirmishRoot::AfterCreateBeforeStartContext() {
    _typedContext->scenario = scenario;
    _typedContext->seed = seed;
}

}  // namespace sv
