/*
 * Supplies the level scene's builder and completes the start-up of each level. Loading the scene
 * runs the builder, which creates a root object carrying LevelRoot and hangs the battlefield
 * managers beneath it under one shared parent. After the context has launched, the root resets the
 * safe area and then settles whether the banner ad is shown.
 */
#include "game/core/level/LevelRoot.h"

#include <algorithm>

#include "game/entities/managers/BuildingManagerView.h"
#include "game/entities/managers/CameraManagerRig.h"
#include "game/entities/managers/CurrencyVisualManagerView.h"
#include "game/entities/managers/EnemyClusterManagerView.h"
#include "game/entities/managers/HqBuildingManagerView.h"
#include "game/entities/managers/PlayerView.h"
#include "game/entities/managers/ProjectileManagerRig.h"
#include "game/entities/managers/ProjectileManagerView.h"
#include "game/entities/managers/SoundManagerView.h"
#include "game/entities/managers/UnitManagerView.h"
#include "game/services/frontends/AdManager.h"
#include "game/services/frontends/RemoteConfigVars.h"
#include "game/services/frontends/ZelOfflineDetection.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/engine/SceneManager.h"

namespace sv {
namespace {

// Fits managers that need just one component on their object; the camera and projectile managers
// are assembled by their own rigs instead.
template <class TView>
void AddManager(Transform* managers, const char* name) {
    GameObject::Create(name, managers)->AddComponent<TView>();
}

void BuildLevelContextScene() {
    GameObject* root = GameObject::Create("LevelRoot");
    root->AddComponent<LevelRoot>();
    Transform* managers = GameObject::Create(LevelRoot::kManagersName, root->transform())->transform();
    AddManager<UnitManagerView>(managers, "UnitManager");
    AddManager<HqBuildingManagerView>(managers, "HqBuildingManager");
    AddManager<BuildingManagerView>(managers, "BuildingManager");
    AddManager<PlayerView>(managers, "Player");
    ObjectBuilder cameras(*GameObject::Create("CameraManager", managers));
    CameraManagerRig::Build(cameras);
    AddManager<CurrencyVisualManagerView>(managers, "CurrencyVisualManager");
    ObjectBuilder projectiles(*GameObject::Create("ProjectileManager", managers));
    ProjectileManagerRig::Build(projectiles);
    AddManager<EnemyClusterManagerView>(managers, "EnemyClusterManager");
    AddManager<SoundManagerView>(managers, "SoundManager");
}

}  // namespace

void LevelRoot::RegisterScene() {
    // Only the builder is handed over here, so no object exists until the scene is loaded.
    SceneManager::RegisterScene(kSceneName, [](Scene) { BuildLevelContextScene(); });
}

void LevelRoot::AfterLaunchContext() {
    MVCContextRoot<LevelContext>::AfterLaunchContext();
    screenSignals->SafeAreaChanged.Dispatch(SafeAreaBannerPosition::NoSafeArea);
    // Either a no-ads purchase or a lost connection is enough to hide the banner.
    const bool showBanner = !iapModel->HasNoAdsPurchased() && !ZelOfflineDetection::ConnectionLost();
    // Taking the larger value lets remote config lengthen the wait but never cut it below the
    // fade-in: with a fade of 1, a remote 0 passes 1 and a remote 3 passes 3.
    AdManager::SetBannerVisible(showBanner,
                                std::max(RemoteConfigVars::inter_OpenDelay, GameplayFadeInDuration));
}

}  // namespace sv
