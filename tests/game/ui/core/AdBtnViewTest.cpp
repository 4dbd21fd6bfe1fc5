/*
 * Checks the ad button's two faces, its click listeners and the coupon label that depends on a
 * test group. The button tests build a view by hand and call it directly, without running frames.
 * The label test changes the kit's settings and restarts the kit for each case, then wakes a new
 * tile to read its text.
 */
#include "game/ui/core/AdBtnView.h"

#include <gtest/gtest.h>

#include "game/ui/core/TempABSetVideoCouponContentText.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "tests/kit/KitFixture.h"

namespace sv {
namespace {

class AdBtnViewTest : public testing::KitFixture {
protected:
    // Wires by hand the two faces and the button that the view works on; the view belongs to its
    // GameObject, so the reference stays good while that object lives.
    AdBtnView& MakeView() {
        GameObject* object = GameObject::Create("AdButton");
        auto* view = object->AddComponent<AdBtnView>();
        view->skipIt = GameObject::Create("SkipIt", object->transform());
        view->watchAd = GameObject::Create("WatchAd", object->transform());
        view->button = object->AddComponent<Button>();
        return *view;
    }
};

TEST_F(AdBtnViewTest, ShowsTheSkipFaceOnlyForACountAboveZero) {
    AdBtnView& view = MakeView();
    const struct {
        int count;
        bool skip;
    } cases[] = {{0, false}, {1, true}, {-1, false}, {3, true}};
    // One view serves all the cases, and each flips the face the last one left, so SetUp must
    // switch one face off as well as the other on. A negative count acts like zero.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        view.SetUp(c.count);
        EXPECT_EQ(view.skipIt->activeSelf(), c.skip);
        EXPECT_EQ(view.watchAd->activeSelf(), !c.skip);
    }
}

TEST_F(AdBtnViewTest, ListenersComeAndGoAndTheViewHidesItself) {
    AdBtnView& view = MakeView();
    int clicks = 0;
    const int token = view.AddListener([&] { ++clicks; });
    view.button->onClick.Invoke();
    // The token from AddListener identifies the listener, so the second click must leave the count
    // at 1.
    view.RemoveListener(token);
    view.button->onClick.Invoke();
    EXPECT_EQ(clicks, 1);
    view.SetActive(false);
    EXPECT_FALSE(view.gameObject()->activeSelf());
    view.SetActive(true);
    EXPECT_TRUE(view.gameObject()->activeSelf());
}

// The coupon pack's label by the "pricing" group: the authored text stays outside the test.
TEST_F(AdBtnViewTest, TheCouponPackLabelFollowsThePricingGroup) {
    const struct {
        int group;  // -1: the kit runs no "pricing" test
        const char* shown;
    } cases[] = {{0, "15x\nVideo Coupons"}, {1, "25x\nVideo Coupons"}, {-1, "10x Coupons"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.group);
        // Without this, the last case would still find the "pricing" test of the case before it.
        settings.ABTestElements.clear();
        if (c.group >= 0) {
            settings.ABTestElements = {{"pricing", 0.5f, 2}};
        }
        // The restart makes the kit take up the changed settings, so the group is overridden only
        // after it.
        Restart();
        if (c.group >= 0) {
            Analytics::OverrideGroupForABTest("pricing", c.group);
        }
        // Makes sure the kit really is in the case's group, -1 meaning no such test, before the
        // label is judged by it.
        ASSERT_EQ(Analytics::GetGroupForABTest("pricing"), c.group);
        // Built inactive, as a template is, so the label is there when the behaviour wakes.
        GameObject* tile = GameObject::Create("CouponPack");
        tile->SetActive(false);
        tile->AddComponent<Text>()->SetText("10x Coupons");
        tile->AddComponent<TempABSetVideoCouponContentText>();
        tile->SetActive(true);
        EXPECT_EQ(tile->GetComponent<Text>()->text(), c.shown);
    }
}

}  // namespace
}  // namespace sv
