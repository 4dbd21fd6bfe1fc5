/*
 * Lays out the battlefield scenes and registers one builder for each row of a fixed table. A
 * builder makes the ground, then the section markers at equal spacing, then the drop markers,
 * whose radius and tag count come from the first level setup that names the scene. The same table
 * gives the list of scene names, so names and registrations can't drift apart.
 */
#include "game/entities/templates/LevelScenes.h"

#include <string>
#include <string_view>

#include "game/data/config/CD_LevelSetupConfig.h"
#include "game/data/config/ConfigAssets.h"
#include "game/data/markers/DropPoint.h"
#include "game/data/markers/SectionStart.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/Transform.h"

namespace sv {

namespace {

// `sections` sets both the number of markers and the length of the ground.
struct BattlefieldRow {
    const char* sceneName;
    int sections;
    int dropPoints;
};

constexpr BattlefieldRow kBattlefields[] = {
    {"Battlefield_Farmland", 4, 3}, {"Battlefield_Forest", 4, 3}, {"Battlefield_Desert", 4, 3},
    {"Battlefield_Snow", 4, 3},     {"Battlefield_Canyon", 4, 3},
};

GameObject* Place(const std::string& name, const Vector3& position) {
    GameObject* marker = GameObject::Create(name);
    marker->transform()->SetLocalPosition(position);
    return marker;
}

// The drops of the first setup laid out on the scene, for its markers; none when no setup
// loads.
std::vector<DropPlacement> DropsOfScene(std::string_view sceneName) {
    // Paths outside the setup folder are skipped without loading them. The first match wins, so a
    // later setup with the same scene has no effect on the markers.
    for (const std::string& path : ConfigAssetPaths()) {
        if (!path.starts_with(CD_LevelSetupConfig::kFolder)) {
            continue;
        }
        const auto* setup = Resources::Load<CD_LevelSetupConfig>(path);
        if (setup != nullptr && setup->levelSetup.sceneName == sceneName) {
            return setup->levelSetup.dropPlacements;
        }
    }
    return {};
}

void BuildBattlefield(const BattlefieldRow& row) {
    // Four sections give a length of 240 centred on z 90, so the ground runs from -30 to 210. That
    // leaves 30 in front of the first start at 0 and 30 behind the last section's middle at 180.
    const float length = kSectionSpacing * static_cast<float>(row.sections);
    GameObject* ground = GameObject::Create("Ground");
    ground->transform()->SetLocalPosition({0.0f, 0.0f, length * 0.5f - kSectionSpacing * 0.5f});
    ground->transform()->SetLocalScale({40.0f, 1.0f, length});
    // Its top at height 0: soldiers and vehicles walk on it instead of sinking.
    ground->AddComponent<BoxCollider>()->SetCenter({0.0f, -0.5f, 0.0f});
    for (int i = 0; i < row.sections; ++i) {
        Place("Section_" + std::to_string(i), {0.0f, 0.0f, kSectionSpacing * static_cast<float>(i)})
            ->AddComponent<SectionStart>()
            ->sectionIndex = i;
    }
    const std::vector<DropPlacement> drops = DropsOfScene(row.sceneName);
    // Crate drops sit off the road, between the first sections.
    for (int i = 0; i < row.dropPoints; ++i) {
        // Sides alternate: drop 0 is at x -8, z 20, drop 1 at x 8, z 80 and drop 2 at x -8, z 140.
        const float side = i % 2 == 0 ? -8.0f : 8.0f;
        auto* marker = Place("DropPoint_" + std::to_string(i),
                             {side, 0.0f, kSectionSpacing * static_cast<float>(i) + 20.0f})
                           ->AddComponent<DropPoint>();
        // Markers beyond the setup's list keep their default values, and drops beyond the row's
        // count are ignored.
        if (static_cast<std::size_t>(i) < drops.size()) {
            marker->radius = drops[static_cast<std::size_t>(i)].radius;
            marker->greyTagCount = drops[static_cast<std::size_t>(i)].greyTagCount;
        }
    }
}

}  // namespace

std::vector<std::string> LevelSceneNames() {
    std::vector<std::string> names;
    for (const BattlefieldRow& row : kBattlefields) {
        names.emplace_back(row.sceneName);
    }
    return names;
}

void RegisterLevelScenes() {
    for (const BattlefieldRow& row : kBattlefields) {
        // The row is copied into the builder; its name points to a string literal, which lives as
        // long as the program.
        SceneManager::RegisterScene(row.sceneName, [row](Scene) { BuildBattlefield(row); });
    }
}

}  // namespace sv
