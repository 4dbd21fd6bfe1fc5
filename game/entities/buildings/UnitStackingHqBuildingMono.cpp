/*
 * Lays out standing places in a grid and fits a floor outline around the dots in use.
 * GetStandPointFor computes a place from its number alone, while UpdateAreaShader reads the world
 * positions of the dots, so the two agree only if the dots were placed to match. Setting or
 * updating the record redraws the dots for its unit count.
 */
#include "game/entities/buildings/UnitStackingHqBuildingMono.h"

#include <cmath>
#include <limits>

#include "platform/engine/GameObject.h"
#include "platform/engine/Gizmos.h"

namespace sv {

Vector3 UnitStackingHqBuildingMono::GetStandPointFor(int index) const {
    // With a width of 4, index 6 is row 1, column 2. A width of 0 or less puts all places in one
    // row and avoids dividing by zero.
    const int row = maxWidth > 0 ? index / maxWidth : 0;
    const int column = maxWidth > 0 ? index % maxWidth : index;
    const Vector3 local(startOffset.x + unitOffset.x * static_cast<float>(column), 0.0f,
                        startOffset.y - unitOffset.y * static_cast<float>(row));
    return transform()->TransformPoint(local);
}

void UnitStackingHqBuildingMono::UpdateAreaShader(int unitCount) {
    constexpr float kMax = std::numeric_limits<float>::max();
    // The bounds start inside out, so the first shown dot sets all four.
    float left = kMax;
    float right = -kMax;
    float bottom = kMax;
    float top = -kMax;
    for (std::size_t i = 0; i < dots.size(); ++i) {
        Transform* dot = dots[i].get();
        if (dot == nullptr) {
            continue;
        }
        const bool shown = static_cast<int>(i) < unitCount;
        dot->gameObject()->SetActive(shown);
        if (!shown) {
            continue;
        }
        // Each test compares the raw coordinate with the bound, margins already added: dots
        // closer than a margin do not move the bound.
        const Vector3 at = dot->position();
        // With a slot width of 1 and dots at x 0, 0.5 and 3, left stays at -1 while right goes to
        // 1, stays there, then becomes 4.
        if (at.x < left) {
            left = at.x - slotWidth;
        }
        if (at.x > right) {
            right = at.x + slotWidth;
        }
        if (at.z < bottom) {
            bottom = at.z - slotHeight;
        }
        if (at.z > top) {
            top = at.z + slotHeight;
        }
    }
    if (!rectangle) {
        return;
    }
    // With no dot shown the bounds are meaningless; the outline is hidden instead.
    rectangle->gameObject()->SetActive(unitCount > 0 && right >= left);
    if (!rectangle->gameObject()->activeSelf()) {
        return;
    }
    Transform* outline = rectangle->transform();
    const Vector3 current = outline->position();
    outline->SetPosition({(left + right) / 2.0f, current.y, (bottom + top) / 2.0f});
    // The corner radius is added on both sides: bounds of -1 and 4 with a radius of 0.5 give a
    // width of 6.
    rectangle->Width = std::fabs(right - left) + 2.0f * rectangle->CornerRadius;
    rectangle->Height = std::fabs(top - bottom) + 2.0f * rectangle->CornerRadius;
}

void UnitStackingHqBuildingMono::ShowCapacity() {
    if (const auto& vo = unitStackBuildingVo()) {
        UpdateAreaShader(vo->GetUnitCountLevelClamped());
    }
}

void UnitStackingHqBuildingMono::OnUnitVoSet(const std::shared_ptr<BaseGameEntityVo>& vo) {
    BaseHqBuildingMono::OnUnitVoSet(vo);
    ShowCapacity();
}

void UnitStackingHqBuildingMono::OnUnitVoUpdated() {
    BaseHqBuildingMono::OnUnitVoUpdated();
    ShowCapacity();
}

void UnitStackingHqBuildingMono::OnDrawGizmos() {
    Gizmos::SetColor(Color::red());
    for (int i = 0; i < gizmosUnitCount; ++i) {
        Gizmos::DrawSphere(GetStandPointFor(i), 0.25f);
    }
}

}  // namespace sv
