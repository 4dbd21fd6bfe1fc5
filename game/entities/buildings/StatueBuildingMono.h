#pragma once

#include <vector>

#include "game/entities/buildings/BaseHqBuildingMono.h"
#include "platform/engine/rendering/MeshFilter.h"
#include "platform/engine/rendering/MeshRenderer.h"

namespace sv {

// One statue: its finished model, and the pieces that appear one per building level into a
// combined mesh.
struct StatueMeshes {
    Ref<MeshRenderer> fullRoot;
    Ref<MeshFilter> combinedMeshHolder;
    Ref<Transform> piecesRoot;
    std::vector<Ref<MeshFilter>> piecesInOrder;
};

// The statue: built piece by piece, one statue after another, as the building levels up.
class StatueBuildingMono : public HqBuildingKind<HqBuildingVo> {
public:
    // The statue a level falls in and how many of its pieces show.
    struct StatueIndex {
        int statue = -1;
        int pieces = 0;
    };

    std::vector<StatueMeshes> statueMeshesArray;

    void OnUnitVoSet(const std::shared_ptr<BaseGameEntityVo>& vo) override;
    void OnUnitVoUpdated() override;

    // None (statue -1) past the last piece of the last statue.
    StatueIndex CalcStatueMeshIndex(int level) const;
    // One statue per child of `root`, from its first child: child 2 the full model, child 1
    // the pieces, child 3 the combined holder.
    void AutoFindAll(const Transform& root);

private:
    void Rebuild();
    void CombinePieces(const StatueMeshes& statue, int count);

    int _lastLevelIndex = -1;
};

}  // namespace sv
