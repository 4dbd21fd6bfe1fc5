/*
 * Shows statues being built one after another as the building level rises, one piece per level.
 * CalcStatueMeshIndex finds the statue a level falls in and how many of its pieces are in place.
 * Rebuild then shows earlier statues whole, hides later ones and merges the current one's pieces
 * into a single mesh. It runs when a record is set or updated and skips a level it has just
 * handled. AutoFindAll fills the statue list from fixed child positions.
 */
#include "game/entities/buildings/StatueBuildingMono.h"

#include <fmt/format.h>

#include <memory>
#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/rendering/Mesh.h"

namespace sv {

namespace {

// Callers pass false for the pieces in each case: the separate pieces are only the source of the
// combined mesh and stay hidden.
void SetShown(const StatueMeshes& statue, bool full, bool pieces, bool combined) {
    if (statue.fullRoot) {
        statue.fullRoot->gameObject()->SetActive(full);
    }
    if (statue.piecesRoot) {
        statue.piecesRoot->gameObject()->SetActive(pieces);
    }
    if (statue.combinedMeshHolder) {
        statue.combinedMeshHolder->gameObject()->SetActive(combined);
    }
}

Transform* ChildAt(const Transform& parent, std::size_t index) {
    return index < parent.children().size() ? parent.children()[index] : nullptr;
}

}  // namespace

void StatueBuildingMono::OnUnitVoSet(const std::shared_ptr<BaseGameEntityVo>& vo) {
    BaseHqBuildingMono::OnUnitVoSet(vo);
    // The new record may have the same level as the old one; forgetting the level makes Rebuild
    // draw it anyway.
    _lastLevelIndex = -1;
    Rebuild();
}

void StatueBuildingMono::OnUnitVoUpdated() {
    BaseHqBuildingMono::OnUnitVoUpdated();
    Rebuild();
}

// With statues of 5 and 4 pieces, level 5 gives statue 0 with 5 pieces, level 6 gives statue 1
// with 1 piece, and level 10 gives none.
StatueBuildingMono::StatueIndex StatueBuildingMono::CalcStatueMeshIndex(int level) const {
    int before = 0;
    for (std::size_t i = 0; i < statueMeshesArray.size(); ++i) {
        const int total = before + static_cast<int>(statueMeshesArray[i].piecesInOrder.size());
        if (total >= level) {
            return {static_cast<int>(i), level - before};
        }
        before = total;
    }
    return {};
}

void StatueBuildingMono::Rebuild() {
    const auto vo = hqBuildingVo();
    if (vo == nullptr) {
        return;
    }
    const int level = vo->buildingStatsVo.buildingLevel;
    if (level == _lastLevelIndex) {
        return;
    }
    _lastLevelIndex = level;
    const StatueIndex found = CalcStatueMeshIndex(level);
    if (found.statue < 0) {
        return;
    }
    Debug::Log("Mesh Index " + std::to_string(found.pieces));
    for (std::size_t i = 0; i < statueMeshesArray.size(); ++i) {
        const StatueMeshes& statue = statueMeshesArray[i];
        const int at = static_cast<int>(i);
        if (at < found.statue) {
            SetShown(statue, true, false, false);
        } else if (at > found.statue) {
            SetShown(statue, false, false, false);
        } else {
            // A statue with all its pieces in still shows the combined mesh; it changes to the
            // full model when a later level moves on to the next statue.
            SetShown(statue, false, false, true);
            // Level 0 selects the first statue with 0 pieces, and the holder then keeps the mesh
            // it has.
            if (found.pieces > 0) {
                CombinePieces(statue, found.pieces);
            }
        }
    }
}

void StatueBuildingMono::CombinePieces(const StatueMeshes& statue, int count) {
    if (!statue.combinedMeshHolder) {
        return;
    }
    // The pieces are placed in the holder's space from their world poses, so the combined
    // mesh sits where the pieces stand whatever lies between the two.
    const Matrix4x4 toHolder = statue.combinedMeshHolder->transform()->worldToLocalMatrix();
    std::vector<CombineInstance> parts;
    std::vector<std::shared_ptr<Mesh>> keepAlive;
    for (int i = 0; i < count && static_cast<std::size_t>(i) < statue.piecesInOrder.size(); ++i) {
        MeshFilter* piece = statue.piecesInOrder[static_cast<std::size_t>(i)].get();
        // A missing piece is skipped without taking a later one in its place, so the mesh can hold
        // fewer than `count` pieces.
        if (piece == nullptr || !piece->sharedMesh()) {
            continue;
        }
        Debug::Log(fmt::format("Setting mesh {0}", i));
        const Transform* at = piece->transform();
        // The combine entry holds a bare pointer, so ownership is kept here until CombineMeshes
        // has read the meshes.
        keepAlive.push_back(piece->sharedMesh());
        // The product applies from right to left: piece space to world space, then world space to
        // holder space.
        parts.push_back({piece->sharedMesh().get(),
                         toHolder * Matrix4x4::TRS(at->position(), at->rotation(), at->lossyScale())});
    }
    statue.combinedMeshHolder->SetSharedMesh(std::make_shared<Mesh>(CombineMeshes(parts)));
}

void StatueBuildingMono::AutoFindAll(const Transform& root) {
    statueMeshesArray.clear();
    for (const Transform* child : root.children()) {
        const Transform* body = ChildAt(*child, 0);
        if (body == nullptr) {
            continue;
        }
        StatueMeshes statue;
        if (const Transform* full = ChildAt(*body, 2)) {
            statue.fullRoot = full->GetComponent<MeshRenderer>();
        }
        if (Transform* pieces = ChildAt(*body, 1)) {
            statue.piecesRoot = pieces;
            // Inactive pieces are included, and the order returned here is the order in which the
            // pieces appear.
            for (MeshFilter* filter : pieces->GetComponentsInChildren<MeshFilter>(true)) {
                statue.piecesInOrder.emplace_back(filter);
            }
        }
        if (const Transform* holder = ChildAt(*body, 3)) {
            statue.combinedMeshHolder = holder->GetComponent<MeshFilter>();
        }
        statueMeshesArray.push_back(std::move(statue));
    }
}

}  // namespace sv
