#pragma once

#include <vector>

#include "game/data/vo/UnitStackBuildingVo.h"
#include "game/entities/buildings/BaseHqBuildingMono.h"
#include "platform/engine/effects/Shapes.h"
#include "platform/engine/math/Vector2.h"

namespace sv {

// Where produced soldiers and tanks stand: slots in rows of `maxWidth`, a dot per slot, and
// a floor outline around the dots in use.
class UnitStackingHqBuildingMono : public HqBuildingKind<UnitStackBuildingVo> {
public:
    std::vector<Ref<Transform>> dots;
    // x across a row, y between rows.
    Vector2 unitOffset;
    // Slot 0; y is the local z.
    Vector2 startOffset;
    int maxWidth = 0;
    float slotWidth = 1.0f;
    float slotHeight = 1.0f;
    int gizmosUnitCount = 40;
    Ref<Rectangle> rectangle;

    const std::shared_ptr<UnitStackBuildingVo>& unitStackBuildingVo() const { return typedVo(); }

    // Rows run towards the building's local -z.
    Vector3 GetStandPointFor(int index) const;
    // Shows the first `unitCount` dots and fits the outline around them.
    void UpdateAreaShader(int unitCount);

    void OnUnitVoSet(const std::shared_ptr<BaseGameEntityVo>& vo) override;
    void OnUnitVoUpdated() override;
    void OnDrawGizmos() override;

private:
    void ShowCapacity();
};

}  // namespace sv
