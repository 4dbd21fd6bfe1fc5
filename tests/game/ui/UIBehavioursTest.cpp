/*
 * Runs small UI behaviours, each on objects its test builds, and checks what they leave on images,
 * texts, transforms and meshes. The tests move time with Engine::Step and Engine::StepFrames, so
 * expected values can be worked out from the step lengths. Fields are filled in after
 * AddComponent; where a behaviour acts on being enabled, the object is built inactive and
 * activated last. The random stream and the time scale are static state, so the tests that depend
 * on them set them first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/data/vo/UnitVo.h"
#include "game/entities/units/CombatUnit.h"
#include "game/ui/core/AreaShaderRenderBoundSetter.h"
#include "game/ui/core/FakeDropBoxShadow.h"
#include "game/ui/core/FakeTimer.h"
#include "game/ui/core/HealthDisc.h"
#include "game/ui/core/PricingABUtil.h"
#include "game/services/frontends/ServicesKit.h"
#include "game/ui/core/SetChildsParentNull.h"
#include "game/ui/core/UIOnEnableAnimation.h"
#include "game/ui/core/UIRotationAnimation.h"
#include "game/ui/core/UIScaleAnimation.h"
#include "game/ui/core/UISpritesAnimation.h"
#include "platform/engine/Time.h"
#include "platform/engine/effects/Shapes.h"
#include "platform/engine/rendering/Mesh.h"
#include "platform/engine/rendering/MeshFilter.h"
#include "platform/engine/rendering/Sprite.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/store/Random.h"
#include "platform/tween/Tweens.h"
#include "tests/platform/engine/ui/UITest.h"

namespace sv {
namespace {

using UIBehavioursTest = UITest;

// A unit that ignores push back and speed boosts; the health ring test needs only its vo and its
// place in the scene.
class PlainCombatUnit : public CombatUnit {
protected:
    void OnPushBack(bool) override {}
    void AddSpeedBoost(int) override {}
};

// Four sprites in 1 s give each 0.25 s, which is two steps of 0.125 s. The first sprite appears
// only when the first quarter is over, hence the leading "None", and the tenth step wraps round to
// f0. The step is exact in binary, so the sums land on the quarters without rounding.
TEST_F(UIBehavioursTest, TheFlipBookTurnsEveryQuarterOfItsCycleAndStartsAgain) {
    RectTransform* rect = MakeRect("Flag", root);
    auto* image = rect->gameObject()->AddComponent<Image>();
    auto* flipBook = rect->gameObject()->AddComponent<UISpritesAnimation>();
    flipBook->duration = 1.0f;
    for (const char* name : {"f0", "f1", "f2", "f3"}) {
        auto sprite = std::make_shared<Sprite>();
        sprite->name = name;
        flipBook->sprites.push_back(sprite);
    }
    std::vector<std::string> shown;
    for (int frame = 0; frame < 10; ++frame) {
        Engine::Step(0.125f);
        shown.push_back(image->spriteName());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"None", "f0", "f0", "f1", "f1", "f2", "f2", "f3",
                                               "f3", "f0"}));

    // Emptied in mid-cycle, the list has no valid index left; the image must keep the f0 it showed
    // last.
    flipBook->sprites.clear();
    Engine::StepFrames(30);
    EXPECT_EQ(image->spriteName(), "f0") << "without sprites nothing changes";
}

TEST_F(UIBehavioursTest, APricingDecorationShowsOnlyInItsGroup) {
    // The group is looked up, not assumed, so the test holds whichever group the kit gives; group
    // + 1 is one it did not give.
    const int group = ServicesKit::GetGroupForABTest("pricing");
    for (const int showIf : {group, group + 1}) {
        RectTransform* rect = MakeRect("Tag" + std::to_string(showIf), root);
        // Inactive while showIf is set, so the behaviour first wakes with its final value.
        rect->gameObject()->SetActive(false);
        auto* util = rect->gameObject()->AddComponent<PricingABUtil>();
        util->showIf = showIf;
        rect->gameObject()->SetActive(true);
        Engine::Step(0.1f);
        EXPECT_EQ(rect->gameObject()->activeSelf(), showIf == group) << showIf;
    }
}

TEST_F(UIBehavioursTest, EveryFakeTimerCountsDownTheSameDrawAndStopsAtZero) {
    Random::InitState(11);
    const int minutes = Random::Range(60, 120);
    // Seeding again rewinds the stream, so the timer's own draw yields the minutes predicted
    // above.
    Random::InitState(11);
    auto makeTimer = [&](const std::string& name) {
        RectTransform* rect = MakeRect(name, root);
        auto* text = rect->gameObject()->AddComponent<Text>();
        auto* timer = rect->gameObject()->AddComponent<FakeTimer>();
        timer->randomTimeRangeInMinutes = {60, 120};
        timer->text = text;
        return text;
    };
    Text* first = makeTimer("First");
    Engine::Step(0.5f);
    EXPECT_EQ(first->text(), FakeTimer::Format(minutes * 60));
    EXPECT_EQ(first->text().substr(0, 3), "01:");

    Engine::Step(1.0f);  // 1.5 s since the draw: the next refresh is due
    EXPECT_EQ(first->text(), FakeTimer::Format(minutes * 60 - 1));
    // Created 1.5 s after the draw, this timer must join the running countdown; a draw or start
    // time of its own would put it out of step with the first.
    Text* second = makeTimer("Second");
    Engine::Step(1.0f);  // both refresh in this frame
    EXPECT_EQ(second->text(), first->text()) << "a later timer keeps the first draw";

    // Goes 10 s beyond the whole countdown, so a timer that did not stop at zero would show a
    // negative time.
    Engine::Step(static_cast<float>(minutes * 60 + 10));
    EXPECT_EQ(first->text(), "00:00:00");
    // 3725 s is 1 x 3600 + 2 x 60 + 5.
    EXPECT_EQ(FakeTimer::Format(3725), "01:02:05");
}

// Five children catch a loop that counts upwards while the list shrinks: it would detach three and
// leave two.
TEST_F(UIBehavioursTest, TheDetacherLeavesItsObjectWithoutChildren) {
    GameObject* parent = GameObject::Create("Pickups");
    parent->SetActive(false);
    for (int i = 0; i < 5; ++i) {
        GameObject::Create("Child" + std::to_string(i), parent->transform());
    }
    parent->AddComponent<SetChildsParentNull>();
    // Activation alone has to detach them, as no frame runs before the check.
    parent->SetActive(true);
    EXPECT_EQ(parent->transform()->childCount(), 0);
}

TEST_F(UIBehavioursTest, TheHealthRingClosesWithTheUnitsHealth) {
    GameObject* unitObject = GameObject::Create("Soldier");
    auto* unit = unitObject->AddComponent<PlainCombatUnit>();
    auto vo = std::make_shared<UnitVo>();
    vo->unitStatsVo.maxHealth = 200;
    unit->SetVo(vo);
    // Set after SetVo and through the unit, so nothing SetVo does to the health can replace the
    // 100.
    unit->unitVo()->unitStatsVo.SetCurrentHealth(100);
    GameObject* ringObject = GameObject::Create("Ring", unitObject->transform());
    auto* ring = ringObject->AddComponent<Disc>();
    auto* healthDisc = ringObject->AddComponent<HealthDisc>();
    healthDisc->disc = ring;
    healthDisc->combatUnit = unit;
    // Turns the ring's parent; the ring's forward must still point straight up, where an untouched
    // child would face sideways.
    unitObject->transform()->SetEulerAngles({0, 45, 0});

    Engine::Step(1.0f / 60.0f);
    // 100 of 200 health is half the circle, so the arc ends at pi.
    EXPECT_NEAR(ring->AngRadiansEnd, Mathf::PI, 1e-4f);
    const Vector3 normal = ringObject->transform()->forward();
    EXPECT_NEAR(normal.y, 1.0f, 1e-4f) << "the ring lies flat under the sky";
}

TEST_F(UIBehavioursTest, TheRevealSlidesInFromAScreenAwayInRealTime) {
    RectTransform* rect = MakeRect("Banner", root, {200, 100});
    rect->gameObject()->SetActive(false);
    auto* reveal = rect->gameObject()->AddComponent<UIOnEnableAnimation>();
    reveal->revealAnim = RevealAnimSide::UP;
    reveal->animDur = 0.25f;
    const Vector3 home = rect->position();
    // With the time scale at zero, only an animation on unscaled time can move.
    Time::SetTimeScale(0.0f);

    rect->gameObject()->SetActive(true);
    // The offset of one screen height is in place as soon as the object is enabled, before a frame
    // could show the banner at home.
    EXPECT_FLOAT_EQ(rect->position().y, home.y + 1920.0f);
    Engine::StepFrames(20);
    EXPECT_NEAR(rect->position().y, home.y, 1e-3f) << "the paused game still slides";

    bool hidden = false;
    // Hide leaves towards the side set at the time of the call: left by one screen width, 1080,
    // though the banner came in from above.
    reveal->revealAnim = RevealAnimSide::LEFT;
    reveal->Hide([&] { hidden = true; });
    Engine::StepFrames(20);
    EXPECT_TRUE(hidden);
    EXPECT_NEAR(rect->position().x, home.x - 1080.0f, 1e-3f);
    // The scale outlives the test's objects, so normal time is put back for whatever runs next.
    Time::SetTimeScale(1.0f);
}

TEST_F(UIBehavioursTest, ThePunchIsUndoneWhenDisabled) {
    RectTransform* rect = MakeRect("Badge", root);
    // A scale other than 1 tells restoring the original from resetting to one.
    rect->SetLocalScale({2, 2, 2});
    auto* punch = rect->gameObject()->AddComponent<UIScaleAnimation>();
    punch->punchScale = 0.5f;
    punch->duration = 1.0f;
    Engine::StepFrames(10);
    EXPECT_NE(rect->localScale().x, 2.0f);

    // Disabling must restore the scale at once and end the tween, which would otherwise go on
    // writing to the rect.
    rect->gameObject()->SetActive(false);
    EXPECT_FLOAT_EQ(rect->localScale().x, 2.0f);
    EXPECT_FALSE(Tweens::IsTweening(rect));
}

TEST_F(UIBehavioursTest, ShadowSpinAndBoundsFollowTheirTemplateValues) {
    GameObject* crate = GameObject::Create("Crate");
    crate->transform()->SetPosition({3, 12, -4});
    GameObject* shadow = GameObject::Create("Shadow");
    auto* follower = crate->AddComponent<FakeDropBoxShadow>();
    follower->fakeShadow = shadow->transform();
    follower->referencePoint = crate->transform();

    GameObject* spinner = GameObject::Create("Spinner");
    auto* spin = spinner->AddComponent<UIRotationAnimation>();
    spin->speed = 90.0f;
    spin->axis = Vector3::up();

    GameObject* area = GameObject::Create("Area");
    // The mesh is empty, so bounds of (4, 4, 4) can only come from the setter.
    area->AddComponent<MeshFilter>()->SetSharedMesh(std::make_shared<Mesh>());
    area->AddComponent<AreaShaderRenderBoundSetter>();
    // Capturing starts before the step because the setter logs during it.
    LogCapture log;

    // One step serves all three: the shadow takes the crate's x and z but keeps its own fixed
    // height instead of 12, and the spinner turns 90 x 0.5 = 45 degrees.
    Engine::Step(0.5f);
    EXPECT_EQ(shadow->transform()->position(), (Vector3{3, FakeDropBoxShadow::kHeight, -4}));
    EXPECT_NEAR(spinner->transform()->localEulerAngles().y, 45.0f, 1e-3f);
    EXPECT_EQ(area->GetComponent<MeshFilter>()->sharedMesh()->bounds().size(), (Vector3{4, 4, 4}));
    EXPECT_TRUE(log->Contains("Mesh Bound Set (4, 4, 4)"));
}

}  // namespace
}  // namespace sv
