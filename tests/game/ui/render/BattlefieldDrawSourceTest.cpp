/*
 * Builds draw lists from a few game objects and checks what BattlefieldDrawSource puts into them.
 * Objects are created in a freshly reset engine, Build turns them into vertices and texts, and the
 * tests then pick vertices by exact colour and compare their horizontal extents in pixels. This
 * needs a different colour for each kind of thing that is looked up. Engine, screen and debug
 * settings are static, so they are set before each test and put back after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/data/vo/HqBuildingVo.h"
#include "game/data/vo/UnitVo.h"
#include "game/entities/buildings/BaseHqBuildingMono.h"
#include "game/entities/currency/StackableCurrency.h"
#include "game/entities/units/BaseUnitMono.h"
#include "game/ui/render/BattlefieldDrawSource.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/cameras/Camera.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/render/WorldDrawListBuilder.h"

namespace sv {
namespace {

// The bounds start inverted, so the first matching vertex sets both. With no match they stay that
// way and mean nothing, which is why tests check the vertex count before they use them.
struct Extent {
    float xMin = 1e9f, xMax = -1e9f;
    std::size_t vertices = 0;
};

// A 200 x 200 screen under a camera looking straight down on the origin from 30 units up,
// 20 units across. Shading is off so each solid keeps its colour exactly.
class BattlefieldDrawSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Clears objects left by earlier tests, which would otherwise be drawn into the list as
        // well.
        Engine::Reset();
        Debug::SetConsoleEnabled(false);
        Screen::SetResolution(200, 200);
        GameObject* eye = GameObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->transform()->SetPosition({0, 30, 0});
        eye->transform()->SetLocalEulerAngles({90, 0, 0});
        auto* camera = eye->AddComponent<Camera>();
        camera->orthographic = true;
        // The size is half the view's height, so 20 units fill 200 pixels, 10 pixels to the unit.
        // World x = 0 lands at 100, -5 at 50 and 5 at 150.
        camera->orthographicSize = 10.0f;
        settings.ambient = 1.0f;
        // Blue, red, yellow, green and magenta are told apart by exact comparison in ExtentOf, so
        // no two of them may be made equal.
        settings.teams = {{0, 0, 1, 1}, {1, 0, 0, 1}};
        settings.player = {1, 1, 0, 1};
        settings.healthFill = {0, 1, 0, 1};
        settings.solid = {1, 0, 1, 1};
        world = std::make_unique<WorldDrawListBuilder>(settings);
        world->AddSource(std::make_shared<BattlefieldDrawSource>(settings));
    }
    void TearDown() override {
        // The builder and its source go before the engine state they draw from.
        world.reset();
        Engine::Reset();
        Screen::Reset();
        Debug::SetConsoleEnabled(true);
    }

    static std::shared_ptr<UnitVo> AddUnit(const Vector3& at, int team, int health,
                                           bool player = false) {
        GameObject* go = GameObject::Create("Unit");
        go->transform()->SetPosition(at);
        auto vo = std::make_shared<UnitVo>();
        vo->team = team;
        vo->unitStatsVo.isControlledByPlayer = player;
        vo->unitStatsVo.maxHealth = 100;
        go->AddComponent<BaseUnitMono>()->SetVo(vo);
        // Set once the maximum of 100 is in place and the component has its vo, so a health of 25
        // stands for a quarter.
        vo->unitStatsVo.SetCurrentHealth(health);
        go->AddComponent<CapsuleCollider>();
        // The caller can keep the vo and change the unit's health after it has been placed.
        return vo;
    }
    Extent ExtentOf(const Color& color) const {
        // The colour goes through the engine's own conversion, so it can be compared exactly with
        // the stored vertex colours. The list is the one from the last Build, so call this after
        // it.
        const DrawColor wanted = ToDrawColor(color);
        Extent e;
        for (const DrawVertex& v : world->list().vertices()) {
            if (v.color == wanted) {
                e.xMin = std::min(e.xMin, v.position.x);
                e.xMax = std::max(e.xMax, v.position.x);
                ++e.vertices;
            }
        }
        return e;
    }

    RenderSettings settings;
    std::unique_ptr<WorldDrawListBuilder> world;
};

TEST_F(BattlefieldDrawSourceTest, UnitsShowTheirTeamThePlayerStandsOutAndTheHurtCarryABar) {
    // The centres fall at 50, 150 and 100 pixels across. Only the second unit is below full
    // health.
    AddUnit({-5, 0, 0}, 0, 100);
    AddUnit({5, 0, 0}, 1, 25);
    AddUnit({0, 0, -5}, 0, 100, true);
    world->Build();

    const Extent friendly = ExtentOf(settings.teams[0]);
    const Extent enemy = ExtentOf(settings.teams[1]);
    const Extent player = ExtentOf(settings.player);
    ASSERT_GT(friendly.vertices, 0u);
    ASSERT_GT(enemy.vertices, 0u);
    ASSERT_GT(player.vertices, 0u);
    EXPECT_LT(friendly.xMax, 100.0f);  // left of the centre
    EXPECT_GT(enemy.xMin, 100.0f);
    // The player must be drawn more than a fifth wider than a team mate.
    EXPECT_GT(player.xMax - player.xMin, (friendly.xMax - friendly.xMin) * 1.2f);
    // Their capsules are not drawn a second time as plain solids.
    EXPECT_EQ(ExtentOf(settings.solid).vertices, 0u);

    // One bar, over the hurt enemy, filled a quarter of its width.
    const Extent fill = ExtentOf(settings.healthFill);
    const Extent back = ExtentOf(settings.healthBack);
    // Six vertices are the two triangles of one rectangle, so exactly one bar is filled and the
    // units at full health have none.
    ASSERT_EQ(fill.vertices, 6u);
    // 25 of 100 health gives a fill a quarter as wide as its background.
    EXPECT_NEAR((fill.xMax - fill.xMin) / (back.xMax - back.xMin), 0.25f, 1e-3f);
    EXPECT_GT(fill.xMin, 100.0f);
}

TEST_F(BattlefieldDrawSourceTest, DeadUnitsGoBuildingsShowTheirLevelAndTagsTheirColour) {
    const auto dead = AddUnit({0, 0, 0}, 1, 100);
    // The unit stays in the scene with its collider, so it is the zero health that keeps it out of
    // the list.
    dead->unitStatsVo.SetCurrentHealth(0);

    GameObject* building = GameObject::Create("Barracks");
    building->transform()->SetPosition({0, 0, 6});
    auto vo = std::make_shared<HqBuildingVo>();
    vo->buildingStatsVo.buildingLevel = 3;
    building->AddComponent<HqBuildingKind<HqBuildingVo>>()->SetHqBuildingVo(vo);
    building->AddComponent<BoxCollider>()->SetSize({3, 3, 3});

    GameObject* tag = GameObject::Create("Tag");
    tag->transform()->SetPosition({-6, 0, 0});
    tag->AddComponent<StackableCurrency>()->currencyType = CurrencyType::DOG_TAG_YELLOW;
    tag->AddComponent<BoxCollider>();

    world->Build();
    EXPECT_EQ(ExtentOf(settings.teams[1]).vertices, 0u);
    std::vector<std::string> labels;
    for (const DrawText& text : world->list().texts()) {
        labels.push_back(text.utf8);
    }
    // The whole list is compared, so the dead unit and the tag must add no text of their own.
    EXPECT_EQ(labels, std::vector<std::string>{"Lv 3"});
    EXPECT_GT(ExtentOf(settings.solid).vertices, 0u);  // the building's own box
    EXPECT_GT(ExtentOf(settings.tagYellow).vertices, 0u);
}

}  // namespace
}  // namespace sv
