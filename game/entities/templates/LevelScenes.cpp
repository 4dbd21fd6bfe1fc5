#include "game/entities/templates/LevelScenes.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"

namespace sv {

namespace {

struct BattlefieldRow {
    const char* sceneName;
    int sections;
    int dropPoints;
};

constexpr BattlefieldRow kBattlefields[] = {
    {"Battlefield_Farmland", 4, 3}, {"Battlefield_Forest", 4, 3}, {"Battlefield_Desert", 4, 3},
    {"Battlefield_Snow", 4, 3},     {"Battlefield_Canyon", 4, 3},
};

void Place(const std::string& name, const Vector3& position) {
    GameObject::Create(name)->transform()->SetLocalPosition(position);
}

void BuildBattlefield(const BattlefieldRow& row) {
    const float length = kSectionSpacing * static_cast<float>(row.sections);
    GameObject* ground = GameObject::Create("Ground");
    ground->transform()->SetLocalPosition({0.0f, 0.0f, length * 0.5f - kSectionSpacing * 0.5f});
    ground->transform()->SetLocalScale({40.0f, 1.0f, length});
    for (int i = 0; i < row.sections; ++i) {
        Place("Section_" + std::to_string(i),
              {0.0f, 0.0f, kSectionSpacing * static_cast<float>(i)});
    }
    // Crate drops sit off the road, between the first sections.
    for (int i = 0; i < row.dropPoints; ++i) {
        const float side = i % 2 == 0 ? -8.0f : 8.0f;
        Place("DropPoint_" + std::to_string(i),
              {side, 0.0f, kSectionSpacing * static_cast<float>(i) + 20.0f});
    }
}

}  // namespace

void RegisterLevelScenes() {
    for (const BattlefieldRow& row : kBattlefields) {
        SceneManager::RegisterScene(row.sceneName, [row](Scene) { BuildBattlefield(row); });
    }
}

}  // namespace sv
