#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/data/models/ILevelConfigDataModel.h"
#include "game/data/models/IPlayerModel.h"
#include "game/ui/worldmap/CD_WorldMapConfig.h"
#include "game/ui/worldmap/FlagContainer.h"
#include "game/ui/worldmap/FlagSpawner.h"
#include "game/ui/worldmap/ICampaignProgressBar.h"
#include "game/worldmap/RuntimePlanetData.h"
#include "game/worldmap/SerializedWorldMap.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/rendering/Renderer.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injectable.h"
#include "platform/store/IRandom.h"
#include "platform/store/ISaveStore.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "platform/tasks/Task.h"

namespace sv {

// The planet of the "WorldMap" scene, published to every context while its scene is loaded:
// the current planet with its conquered, current and enemy areas, the current area's flags
// and progress lines, and after a won level the hand-over of the finished area to the next.
// Each frame the player may spin it by dragging; it eases back to its rest rotation after.
class WorldMapLoader : public Behaviour, public Injectable {
public:
    static constexpr const char* kNeedsToPlayMapAnimation = "needsToPlayMapAnimation";
    static constexpr const char* kRuntimeLevelData = "runtime_level_data";

    Inject<IPlayerModel> playerModel{this};
    Inject<ILevelConfigDataModel> levelConfigDataModel{this};
    Inject<ISaveStore> saveStore{this};

    Ref<GameObject> waterPrefab;
    Ref<CD_WorldMapConfig> worldMapConfig;
    Ref<FlagSpawner> flagSpawner;
    Ref<FlagContainer> flagContainer;
    Ref<Transform> worldContainer;
    float manualRotationSpeed = 1.0f;
    float manualRotationSlowDown = 0.9f;
    float autoRotateSpeed = 2.0f;
    std::int32_t noiseSeed = 953177;
    std::string debugFriendlyAreas = "0, 1, 2";
    std::string debugLastLoadedPlanet = "Planets/Planet0";
    std::int32_t debugActiveArea = 0;

    // Builds the planet of the level to load and fills the bar; after a won level it plays
    // the next area's unlock animation. Ends with the first error, and as cancelled when the
    // loader goes or `token` is cancelled (the bar is not touched after either).
    virtual Task<> Spawn(ICampaignProgressBar& progressBar, CancellationToken token = {});
    // One drag step, in screen pixels, turns the planet by hand.
    virtual void ManualRotate(float deltaX, float deltaY);
    virtual void ManualRotationEnded();

    std::pair<std::int32_t, std::int32_t> GetCurrentWorldAndArea(std::int32_t levelIdx) const;
    static std::string PlanetResource(std::int32_t planetIdx);
    void SetAndInstantiatePlanet(const SerializedWorldMap& planetData,
                                 const std::set<std::int32_t>& friendlyAreas,
                                 std::int32_t activeArea);
    void SetAreaMaterialParams(std::int32_t areaIdx, bool friendly, bool active);
    // Turns the planet at once and makes that its rest rotation.
    void SetRotation(const Quaternion& rotation);
    Task<> TweenToRotation(Quaternion from, Quaternion to, float duration,
                           CancellationToken token = {});
    // Authoring: a new flag seed below 1,000,000.
    void RandomSeed(IRandom& random);
    std::set<std::int32_t> DebugFriendlyAreas() const;

    const Quaternion& initialRotation() const { return initialRotation_; }
    bool manuallyRotating() const { return manuallyRotating_; }
    const std::shared_ptr<const RuntimePlanetData>& mapData() const { return mapData_; }
    const std::vector<Ref<Renderer>>& areaMeshes() const { return areaMeshes_; }
    // The resource of the planet built last; empty before the first.
    const std::string& loadedPlanet() const { return loadedPlanet_; }

    void Update() override;
    void OnDestroy() override;

private:
    // Clears the old flags at the rest pose the spawner places them in, then draws.
    void DrawFlags(std::int32_t area, std::int32_t flags, std::int32_t current, float progress,
                   bool lines);
    Task<> UnlockAnimation(std::int32_t level, std::int32_t area, CancellationToken token);
    std::int32_t SectionCount(std::int32_t level) const;

    bool manuallyRotating_ = false;
    Vector2 manualRotationDelta_;
    Quaternion initialRotation_ = Quaternion::identity();
    std::shared_ptr<const RuntimePlanetData> mapData_;
    std::vector<Ref<Renderer>> areaMeshes_;
    std::string loadedPlanet_;
    // Cancelled when the loader goes, which ends its spawn.
    std::shared_ptr<CancellationTokenSource> alive_ = std::make_shared<CancellationTokenSource>();
};

}  // namespace sv
