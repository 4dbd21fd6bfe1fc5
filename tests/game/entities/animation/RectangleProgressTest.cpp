/*
 * Checks how a progress ratio moves the gradient edge of a rectangle: the component finds the
 * rectangle on its own object, and each fill call places the edge along the rectangle's height.
 */
#include "platform/engine/effects/Shapes.h"

#include "game/entities/animation/EffectScripts.h"
#include "tests/game/entities/BattlefieldTest.h"

namespace sv {
namespace {

class RectangleProgressTest : public BattlefieldTest {};

TEST_F(RectangleProgressTest, FillEdgeRisesWithTheRatio) {
    GameObject* go = GameObject::Create("progress");
    auto* rectangle = go->AddComponent<Rectangle>();
    rectangle->Height = 4.0f;
    auto* progress = go->AddComponent<RectangleProgress>();  // finds the rectangle itself
    // The edge is (ratio - 0.5) * Height, measured from the centre: with Height 4, ratio 0.5 gives
    // 0 and ratio 1 gives 2.
    const struct {
        float ratio;
        float edge;
    } cases[] = {{0.0f, -2.0f}, {0.5f, 0.0f}, {1.0f, 2.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ratio);
        progress->Fill(c.ratio);
        EXPECT_FLOAT_EQ(rectangle->FillLinearStart.y, c.edge);
        EXPECT_FLOAT_EQ(rectangle->FillLinearEnd.y, c.edge + RectangleProgress::kEdgeWidth);
        EXPECT_FLOAT_EQ(rectangle->FillLinearStart.x, 0.0f);
    }
}

TEST_F(RectangleProgressTest, WithoutARectangleNothingHappens) {
    auto* progress = GameObject::Create("bare")->AddComponent<RectangleProgress>();
    // With no rectangle on the object, the call must return without touching one.
    progress->Fill(0.5f);
    EXPECT_FALSE(progress->rectangle);
}

}  // namespace
}  // namespace sv
