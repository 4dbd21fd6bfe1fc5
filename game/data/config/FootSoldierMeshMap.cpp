/*
 * Fills a map's mesh list from a game object's mesh filters, and finds the list for a team and
 * level by linear search.
 */
#include "game/data/config/FootSoldierMeshMap.h"

#include <algorithm>

#include "platform/engine/rendering/MeshFilter.h"

namespace sv {

// Replaces the earlier list; unitTeam and unitLevel stay as authored.
void MeshMap::AutoGenerateFrom(const GameObject& source) {
    sourceObjectName = source.name();
    meshList.clear();
    for (const MeshFilter* filter : source.GetComponentsInChildren<MeshFilter>(true)) {
        const auto& mesh = filter->sharedMesh();
        // A filter without a mesh has no name to build a path from.
        if (!mesh) {
            continue;
        }
        AssetRef<MeshAsset> ref;
        ref.path = "Meshes/" + mesh->name;
        ref.asset = Resources::Load<MeshAsset>(ref.path);
        meshList.push_back(std::move(ref));
    }
}

const std::vector<AssetRef<MeshAsset>>* FootSoldierMeshMap::GetMeshList(std::int32_t team,
                                                                        std::int32_t level) const {
    const auto it = std::find_if(meshMaps.begin(), meshMaps.end(), [&](const MeshMap& map) {
        return map.unitTeam == team && map.unitLevel == level;
    });
    // The pointer refers into meshMaps, so changing that vector can invalidate it.
    return it == meshMaps.end() ? nullptr : &it->meshList;
}

}  // namespace sv
