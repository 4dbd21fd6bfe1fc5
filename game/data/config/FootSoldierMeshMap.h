#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/config/AssetRef.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/rendering/MeshAsset.h"

namespace sv {

// The body meshes a soldier wears for one team and unit level.
struct MeshMap {
    std::int32_t unitTeam = 0;
    std::int32_t unitLevel = 0;
    std::string sourceObjectName;
    std::vector<AssetRef<MeshAsset>> meshList;

    // Authoring: takes the name of `source` and the shared meshes of every mesh filter in it
    // and its children, in hierarchy order, each as the mesh asset "Meshes/<mesh name>".
    void AutoGenerateFrom(const GameObject& source);

    template <class V>
    void Visit(V& v) {
        v("unitTeam", unitTeam);
        v("unitLevel", unitLevel);
        v("sourceObjectName", sourceObjectName);
        v("meshList", meshList);
    }
};

class FootSoldierMeshMap : public Object {
public:
    static constexpr const char* kPath = "Data/Config/FootSoldierMeshMap";

    std::vector<MeshMap> meshMaps;

    // The meshes of the first map of that team and level; null when none matches.
    const std::vector<AssetRef<MeshAsset>>* GetMeshList(std::int32_t team,
                                                        std::int32_t level) const;

    template <class V>
    void Visit(V& v) {
        v("meshMaps", meshMaps);
    }
};

}  // namespace sv
