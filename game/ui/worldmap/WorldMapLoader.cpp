/*
 * Builds the lobby planet and drives what is seen on it. Spawn turns the level into a world and an
 * area, loads that planet, builds its area meshes, and then either draws the flags at the saved
 * section or runs UnlockAnimation. SetAndInstantiatePlanet has to come first, because DrawFlags
 * and the material changes read the mapData_ and areaMeshes_ it fills. Update runs beside all this
 * and pulls the planet towards initialRotation_ unless a drag is active, so scripted turns go
 * through SetRotation, which moves that rest pose too.
 */
#include "game/ui/worldmap/WorldMapLoader.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

#include "game/data/utils/TransformExtensions.h"
#include "game/data/vo/RuntimeLevelDataVo.h"
#include "game/worldmap/PlanetFileError.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/engine/rendering/MeshFilter.h"
#include "platform/tasks/Async.h"

namespace sv {
namespace {

// The waits of the hand-over, in milliseconds of game time.
constexpr int kShowLastFlagMs = 1000;
constexpr int kBeforeFriendlyMs = 500;
constexpr float kFlagsShrinkSeconds = 0.6f;
constexpr int kBeforeNewFlagsMs = 200;
constexpr float kTurnToNewAreaSeconds = 0.4f;
constexpr float kFlagsGrowSeconds = 0.6f;
constexpr int kBeforeLinesMs = 400;

// A drag step of this length or shorter no longer turns the planet.
constexpr float kLeastDrag = 0.1f;
// Easing back stops once the planet is this close to its rest rotation.
constexpr float kRestDegrees = 1.0f;

// A quaternion and its negative describe the same rotation, hence the absolute value. The
// threshold lets through differences of up to about 0.16 degrees.
bool SameRotation(const Quaternion& a, const Quaternion& b) {
    return std::fabs(Quaternion::Dot(a, b)) > 0.999999f;
}

}  // namespace

std::pair<std::int32_t, std::int32_t> WorldMapLoader::GetCurrentWorldAndArea(
    std::int32_t levelIdx) const {
    if (!worldMapConfig) {
        throw std::runtime_error("WorldMapLoader has no world-map configuration");
    }
    return worldMapConfig->GetCurrentWorldAndArea(levelIdx);
}

// Resource names count from 1: index 0 gives "Planets/Planet1".
std::string WorldMapLoader::PlanetResource(std::int32_t planetIdx) {
    return fmt::format("Planets/Planet{0}", planetIdx + 1);
}

void WorldMapLoader::SetAndInstantiatePlanet(const SerializedWorldMap& planetData,
                                             const std::set<std::int32_t>& friendlyAreas,
                                             std::int32_t activeArea) {
    if (!worldMapConfig || !worldMapConfig->AreaPrefab || !worldContainer) {
        throw std::runtime_error("WorldMapLoader is missing its area template or container");
    }
    mapData_ = std::make_shared<const RuntimePlanetData>(SerializedWorldMap::ToRuntimeData(planetData));
    if (flagSpawner) {
        flagSpawner->Reset();
        flagSpawner->ForgetDrawings();
    }
    // The container also holds the water, so this removes the old areas and the old water
    // together. The renderer list is emptied with them, as its entries belong to the deleted
    // areas.
    TransformExtensions::DeleteChildren(*worldContainer);
    areaMeshes_.clear();
    const std::vector<MeshData> meshes = SerializedWorldMap::ToAreaMeshes(*mapData_);
    for (std::size_t i = 0; i < meshes.size(); ++i) {
        GameObject* area = Object::Instantiate(worldMapConfig->AreaPrefab.get(), worldContainer.get());
        area->SetName("Area" + std::to_string(i));
        if (MeshFilter* filter = area->GetComponentInChildren<MeshFilter>(true)) {
            filter->SetSharedMesh(std::make_shared<Mesh>(meshes[i].ToMesh(area->name())));
        }
        // The area's own renderer wins, then one on a parent, then one on a child.
        Renderer* renderer = area->GetComponent<Renderer>();
        if (renderer == nullptr) {
            renderer = area->GetComponentInParent<Renderer>(true);
        }
        if (renderer == nullptr) {
            renderer = area->GetComponentInChildren<Renderer>(true);
        }
        // Added even when no renderer was found, so that a position in areaMeshes_ stays equal to
        // the area index. SetAreaMaterialParams relies on this and skips the null entries.
        areaMeshes_.emplace_back(renderer);
        const std::int32_t index = static_cast<std::int32_t>(i);
        if (renderer != nullptr) {
            renderer->SetSharedMaterial(worldMapConfig->GetMaterial(
                mapData_->areas[i].color, friendlyAreas.contains(index), index == activeArea));
        }
    }
    if (waterPrefab) {
        Object::Instantiate(waterPrefab.get(), worldContainer.get());
    }
}

// Does nothing before a planet is built or for an index outside its areas. The area's own colour
// is kept; only the friendly and active state choose another material.
void WorldMapLoader::SetAreaMaterialParams(std::int32_t areaIdx, bool friendly, bool active) {
    if (!mapData_ || areaIdx < 0 || static_cast<std::size_t>(areaIdx) >= areaMeshes_.size()) {
        return;
    }
    if (const Ref<Renderer>& renderer = areaMeshes_[static_cast<std::size_t>(areaIdx)]; renderer) {
        renderer->SetSharedMaterial(worldMapConfig->GetMaterial(
            mapData_->areas[static_cast<std::size_t>(areaIdx)].color, friendly, active));
    }
}

void WorldMapLoader::SetRotation(const Quaternion& rotation) {
    // Turning the transform alone would not last: Update would ease the planet back to the earlier
    // rest rotation.
    initialRotation_ = rotation;
    transform()->SetRotation(rotation);
}

// Each step moves the rest rotation as well, so Update has nothing to pull back during the turn. A
// duration of zero or less skips the loop, and with it the division, and lands on `to` at once.
// The closing wait gives the end pose a frame before the caller goes on.
Task<> WorldMapLoader::TweenToRotation(Quaternion from, Quaternion to, float duration,
                                       CancellationToken token) {
    const float start = Time::time();
    while (Time::time() - start < duration) {
        SetRotation(Quaternion::Slerp(from, to, (Time::time() - start) / duration));
        const Task<> frame = Async::NextFrame(FramePhase::Update, token);
        co_await frame;
    }
    SetRotation(to);
    const Task<> last = Async::NextFrame(FramePhase::Update, token);
    co_await last;
}

void WorldMapLoader::RandomSeed(IRandom& random) {
    noiseSeed = random.Range(0, 1000000);
}

// Reads a comma-separated list, so "0, 1, 2" gives {0, 1, 2}. An entry that is not wholly a number
// becomes -1, which matches no area; repeated entries merge in the set.
std::set<std::int32_t> WorldMapLoader::DebugFriendlyAreas() const {
    std::set<std::int32_t> areas;
    std::stringstream parts(debugFriendlyAreas);
    for (std::string part; std::getline(parts, part, ',');) {
        const auto first = part.find_first_not_of(" \t");
        const auto last = part.find_last_not_of(" \t");
        const std::string trimmed =
            first == std::string::npos ? std::string() : part.substr(first, last - first + 1);
        std::int32_t value = -1;
        std::size_t used = 0;
        try {
            value = std::stoi(trimmed, &used);
        } catch (const std::exception&) {
            used = 0;
        }
        // std::stoi accepts a leading number, so the count of characters used must cover the
        // entry: "3x" uses 1 of 2 and yields -1.
        areas.insert(used == trimmed.size() && used > 0 ? value : -1);
    }
    return areas;
}

// Counts sections, not flags. Callers add one for the flag at the end, so 3 sections give 4 flags
// with indices 0 to 3.
std::int32_t WorldMapLoader::SectionCount(std::int32_t level) const {
    return static_cast<std::int32_t>(
        levelConfigDataModel->GetLevelSetup(level).sectionStartPositions.size());
}

// Leaves the planet, and its rest rotation, at identity. Each caller therefore sets the wanted
// rotation right after, before its next wait, so that the identity pose does not stay for a frame.
void WorldMapLoader::DrawFlags(std::int32_t area, std::int32_t flags, std::int32_t current,
                               float progress, bool lines) {
    SetRotation(Quaternion::identity());
    flagSpawner->Reset();
    flagContainer->SetFlags(
        flagSpawner->DrawFlags(*mapData_, area, noiseSeed, flags, current, progress, lines));
}

Task<> WorldMapLoader::Spawn(ICampaignProgressBar& progressBar, CancellationToken token) {
    // Linked here so that both the caller and the loader's end stop the run.
    const auto linked = std::make_shared<CancellationTokenSource>(
        CancellationTokenSource::CreateLinkedTokenSource({alive_->Token(), token}));
    const CancellationToken stop = linked->Token();
    if (!worldMapConfig || !flagSpawner || !flagContainer) {
        throw std::runtime_error("WorldMapLoader is missing its configuration, spawner or flags");
    }
    const RuntimeLevelDataVo saved =
        saveStore->Load(kRuntimeLevelData, RuntimeLevelDataVo());
    const std::int32_t level = playerModel->loadLevelIndex();
    const auto [world, area] = GetCurrentWorldAndArea(level);
    const std::string resource = PlanetResource(world);
    const std::optional<SerializedWorldMap> planet = SerializedWorldMap::LoadFromResource(resource);
    if (!planet || !planet->triangleAreas) {
        throw PlanetFileError("No planet in " + resource);
    }
    const std::int32_t areaCount = static_cast<std::int32_t>(planet->triangleAreas->size());
    // Areas count from 0: with 5 areas, 4 is the last one accepted. Throwing here, before anything
    // is rebuilt, leaves the previous planet standing.
    if (area >= areaCount) {
        throw std::out_of_range(fmt::format("{0} has {1} areas, not an area {2}", resource,
                                            areaCount, area));
    }
    // The areas before the current one are conquered: area 2 gives {0, 1}.
    std::set<std::int32_t> friendly;
    for (std::int32_t i = 0; i < area && i < areaCount; ++i) {
        friendly.insert(i);
    }
    SetAndInstantiatePlanet(*planet, friendly, area);
    loadedPlanet_ = resource;
    // The request is cleared only after the planet was built, so a failed load keeps it, but
    // before the animation starts, so one that is cut short is not asked for again.
    const bool unlock = saveStore->Load(kNeedsToPlayMapAnimation, false);
    saveStore->Save(kNeedsToPlayMapAnimation, false);
    // Area 0 has no earlier area on this planet to hand over from, so it is drawn directly even
    // when an unlock was requested.
    if (!unlock || area == 0) {
        const std::int32_t flags = SectionCount(level) + 1;
        std::int32_t current = saved.currentSectionIndex;
        if (current < 0 || current >= flags) {
            Debug::LogError(fmt::format("Saved section {0} is outside the level's {1} flags",
                                        current, flags));
            // With 4 flags, a saved section of 6 is logged and shown as flag 3.
            current = std::clamp(current, 0, flags - 1);
        }
        DrawFlags(area, flags, current, std::clamp(saved.GetLevelProgress(), 0.0f, 1.0f), true);
        SetRotation(flagContainer->GetRotationToFlag(static_cast<std::size_t>(current)));
    } else {
        // The bar stays on the finished level and area while the animation plays; the call at the
        // end moves it to the new one.
        progressBar.SetProgress(area - 1, areaCount,
                                levelConfigDataModel->GetLevelCycled(level - 1).levelVisualName,
                                world);
        const Task<> unlock = UnlockAnimation(level, area, stop);
        co_await unlock;
        stop.ThrowIfCancellationRequested();
    }
    progressBar.SetProgress(area, areaCount,
                            levelConfigDataModel->GetLevelCycled(level).levelVisualName, world);
}

// Needs an area of at least 1, since it works on area - 1 as the finished one. With 3 sections
// won, it shows flag 2 of the old area as current, moves on to end flag 3, shrinks the flags,
// turns to the new area's first flag, grows the new flags and adds the lines last.
Task<> WorldMapLoader::UnlockAnimation(std::int32_t level, std::int32_t area,
                                       CancellationToken token) {
    const std::int32_t won = SectionCount(level - 1);
    const std::int32_t next = SectionCount(level);
    SetAreaMaterialParams(area, false, false);
    SetAreaMaterialParams(area - 1, false, true);
    DrawFlags(area - 1, won + 1, won - 1, 1.0f, false);
    // Taken while the old area's flags are in the container; it is used again after the new area's
    // flags have replaced them.
    const Quaternion lastFlag = flagContainer->GetRotationToFlag(
        static_cast<std::size_t>(std::max(won - 1, 0)));
    SetRotation(lastFlag);
    const Task<> showLast = Async::Delay(kShowLastFlagMs, token);
    co_await showLast;
    DrawFlags(area - 1, won + 1, won, 1.0f, false);
    SetRotation(lastFlag);
    const Task<> beforeFriendly = Async::Delay(kBeforeFriendlyMs, token);
    co_await beforeFriendly;
    SetAreaMaterialParams(area - 1, true, false);
    const Task<> shrink = flagContainer->PlayFlagDisappearAnimation(kFlagsShrinkSeconds);
    co_await shrink;
    // The shrink animation takes no token, so a cancellation during it is picked up here.
    token.ThrowIfCancellationRequested();
    const Task<> beforeNew = Async::Delay(kBeforeNewFlagsMs, token);
    co_await beforeNew;
    DrawFlags(area, next + 1, 0, 0.0f, false);
    // The new flags are already in place, but the view returns to the old spot and they are
    // hidden, so the turn starts without a jump.
    SetRotation(lastFlag);
    const Quaternion firstFlag = flagContainer->GetRotationToFlag(0);
    flagContainer->HideFlags();
    const Task<> turn = TweenToRotation(lastFlag, firstFlag, kTurnToNewAreaSeconds, token);
    co_await turn;
    SetAreaMaterialParams(area, false, true);
    // Not awaited: the wait for the lines is 400 ms, while the growth is given 600 ms.
    flagContainer->PlayFlagAppearAnimation(kFlagsGrowSeconds).Forget();
    const Task<> beforeLines = Async::Delay(kBeforeLinesMs, token);
    co_await beforeLines;
    DrawFlags(area, next + 1, 0, 0.0f, true);
    SetRotation(firstFlag);
}

// Swaps the axes: a sideways drag turns about Y and an upright one about X, so (10, 0) is stored
// as (0, -10). A second step before the next Update replaces the first instead of adding to it.
void WorldMapLoader::ManualRotate(float deltaX, float deltaY) {
    manuallyRotating_ = true;
    manualRotationDelta_ = {deltaY, -deltaX};
}

void WorldMapLoader::ManualRotationEnded() {
    manuallyRotating_ = false;
}

// Dragging sets the transform directly and leaves initialRotation_ alone, which is why the planet
// can find its way back after release. The early return keeps the easing from working against the
// hand.
void WorldMapLoader::Update() {
    Transform& planet = *transform();
    if (manuallyRotating_) {
        const float length =
            std::sqrt(manualRotationDelta_.x * manualRotationDelta_.x +
                      manualRotationDelta_.y * manualRotationDelta_.y);
        if (length > kLeastDrag) {
            // Capped at 1, so a long frame turns by no more than the stored step. At speed 1, a
            // 0.016 s frame applies 0.16 of a step of 10.
            const float scale = std::min(1.0f, Time::deltaTime() * manualRotationSpeed);
            // The new turn is multiplied on the left, so it acts about fixed axes however far the
            // planet has already turned.
            planet.SetRotation(Quaternion::Euler(manualRotationDelta_.x * scale,
                                                 manualRotationDelta_.y * scale, 0.0f) *
                               planet.rotation());
            // Fades per frame, not per second: with 0.9, a step of 10 becomes 9, then 8.1, until
            // it is too short to count.
            manualRotationDelta_ = {manualRotationDelta_.x * manualRotationSlowDown,
                                    manualRotationDelta_.y * manualRotationSlowDown};
        }
        return;
    }
    const Quaternion current = planet.rotation();
    if (!SameRotation(current, initialRotation_) &&
        Quaternion::Angle(current, initialRotation_) > kRestDegrees) {
        // Covers a share of the remaining angle, so the return slows as it nears rest: speed 2 and
        // a 0.016 s frame give 3.2 percent.
        planet.SetRotation(Quaternion::Slerp(current, initialRotation_,
                                             std::min(1.0f, Time::deltaTime() * autoRotateSpeed)));
    }
}

void WorldMapLoader::OnDestroy() {
    // Reaches a running Spawn through its linked token, so its waits end with the loader.
    alive_->Cancel();
    Behaviour::OnDestroy();
}

}  // namespace sv
