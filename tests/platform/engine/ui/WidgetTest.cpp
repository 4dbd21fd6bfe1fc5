/*
 * Drives toggles, sliders, buttons and joysticks with simulated pointer input and checks both
 * their state and the visuals they control. Widgets are built on rects of known size under the
 * fixture's canvas, so pointer coordinates translate directly into expected values. Change
 * listeners append to local vectors, which separates silent setters from those that notify. In the
 * joystick tests a held pointer stays down between calls, so later injected moves continue the
 * same gesture until an up event ends it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Joystick.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/engine/ui/UIDriver.h"
#include "tests/platform/engine/ui/UITest.h"

namespace sv {
namespace {

using WidgetTest = UITest;

TEST_F(WidgetTest, ATogglesClickFlipsAndNotifiesButSettingWithoutNotifyIsSilent) {
    RectTransform* rect = MakeRect("Haptics", root, {120, 60});
    rect->gameObject()->AddComponent<Image>();
    RectTransform* check = MakeRect("Check", rect, {40, 40});
    auto* toggle = rect->gameObject()->AddComponent<Toggle>();
    toggle->graphic = check->gameObject()->AddComponent<Image>();
    std::vector<bool> changes;
    toggle->onValueChanged.AddListener([&](bool on) { changes.push_back(on); });

    // The silent setter still has to update the check mark; it skips just the listeners.
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(check->gameObject()->activeSelf());
    EXPECT_TRUE(changes.empty());

    UIDriver::Tap(*rect->gameObject());
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(check->gameObject()->activeSelf());
    toggle->SetIsOn(false);  // no change, no notice
    // One entry in total: the tap from on to off. Neither the silent set before it nor the
    // repeated SetIsOn(false) after it adds one.
    EXPECT_EQ(std::vector<bool>{false}, changes);

    // The toggle is off at this point, so a tap that got through would turn it on and show up in
    // the check below.
    toggle->SetInteractable(false);
    UIDriver::Tap(*rect->gameObject());
    EXPECT_FALSE(toggle->isOn());
}

TEST_F(WidgetTest, ASliderClampsFollowsThePointerAndCanBeSetSilently) {
    RectTransform* rect = MakeRect("Volume", root, {400, 40});  // x 340..740
    rect->gameObject()->AddComponent<Image>();
    RectTransform* fill = MakeRect("Fill", rect, {0, 0});
    // The fill is stretched over the slider's rect, so its width can be read as a share of 400 px:
    // a value of 0.25 gives 100.
    fill->SetAnchors({0, 0}, {1, 1});
    auto* slider = rect->gameObject()->AddComponent<Slider>();
    slider->fillRect = fill;
    std::vector<float> changes;
    slider->onValueChanged.AddListener([&](float v) { changes.push_back(v); });

    slider->SetValueWithoutNotify(0.25f);
    EXPECT_FLOAT_EQ(0.25f, slider->value());
    EXPECT_NEAR(100, fill->rect().width, 1e-3f);
    EXPECT_TRUE(changes.empty());

    // Out of range on purpose: it is clamped to the default maximum of 1. It also becomes
    // changes[0], which is why the press below is looked up at index 1.
    slider->SetValue(7.0f);
    EXPECT_FLOAT_EQ(1.0f, slider->value());

    // The value is the pointer's share of the 400 px width: the press gives (440 - 340) / 400 =
    // 0.25 and the release point (640 - 340) / 400 = 0.75.
    UIDriver::Drag(Vector2(440, 960), Vector2(640, 960), 2);
    EXPECT_NEAR(0.75f, slider->value(), 1e-4f);
    EXPECT_NEAR(0.25f, changes[1], 1e-4f);  // the press itself set the value

    slider->SetMaxValue(10);
    slider->wholeNumbers = true;
    // With whole numbers on, 3.4 is rounded to 3. The maximum is raised first, as the old limit of
    // 1 would have clamped it.
    slider->SetValue(3.4f);
    EXPECT_FLOAT_EQ(3.0f, slider->value());
}

TEST_F(WidgetTest, AClonedButtonsListenerActsOnTheClonesOwnObjects) {
    RectTransform* counter = MakeRect("Counter", root);
    counter->gameObject()->AddComponent<Image>();
    auto* text = MakeRect("Label", counter)->gameObject()->AddComponent<Text>();
    text->SetText("0");
    auto* button = counter->gameObject()->AddComponent<Button>();
    const Ref<Text> shown(text);  // a handle inside the copied tree: each clone gets its own
    // The listener reads and writes the label through the handle, so the count lives in the text
    // itself. If a clone kept the original's handle, the taps would raise the original's label and
    // leave its own at "0".
    button->onClick.AddListener(
        [shown] { shown->SetText(std::to_string(std::stoi(shown->text()) + 1)); });
    // The template is inactive while it is copied, so the clones are switched on one by one below.
    counter->gameObject()->SetActive(false);

    GameObject* first = Object::Instantiate(counter->gameObject(), root);
    GameObject* second = Object::Instantiate(counter->gameObject(), root);
    first->SetActive(true);
    second->SetActive(true);
    auto* secondRect = dynamic_cast<RectTransform*>(second->transform());
    ASSERT_NE(nullptr, secondRect);
    // Both clones start at the same centre with 100 x 100 rects; moving one up by 300 px keeps
    // each tap on its own button.
    secondRect->SetAnchoredPosition({0, 300});

    UIDriver::Tap(*first);
    UIDriver::Tap(*first);
    UIDriver::Tap(*second);
    auto label = [](GameObject* go) {
        return go->transform()->Find("Label")->GetComponent<Text>()->text();
    };
    EXPECT_EQ("2", label(first));
    EXPECT_EQ("1", label(second));
    EXPECT_EQ("0", text->text());
}

class JoystickTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        // A 300 px stick centred at (300, 400) with a handle.
        RectTransform* area = MakeRect("Joystick", root, {300, 300});
        // Anchored to the bottom-left corner, so the anchored position equals the screen position
        // and the stick's centre is at (300, 400).
        area->SetAnchors({0, 0}, {0, 0});
        area->SetAnchoredPosition({300, 400});
        area->gameObject()->AddComponent<Image>();
        handle = MakeRect("Handle", area, {80, 80});
        stick = area->gameObject()->AddComponent<Joystick>();
        stick->handle = handle;
    }
    Joystick* stick = nullptr;
    RectTransform* handle = nullptr;
};

TEST_F(JoystickTest, DraggingGivesADirectionAndReleasingGivesNone) {
    EXPECT_EQ(Vector2::zero(), stick->Direction());
    // 75 px of a 150 px radius gives 0.5. The handle moves by the same 75 px, as it may travel the
    // full radius by default.
    UIDriver::Hold(Vector2(300, 400), Vector2(375, 400), 3);  // half the radius to the right
    ExpectNear({0.5f, 0}, stick->Direction());
    ExpectNear({75, 0}, handle->anchoredPosition());

    // 300 px up is twice the radius, so the length is cut to 1 and the handle stops 150 px from
    // the centre.
    EventSystem::InjectPointer(PointerAction::Move, {300, 700});  // far beyond: cut to 1
    ExpectNear({0, 1}, stick->Direction());
    ExpectNear({0, 150}, handle->anchoredPosition());

    EventSystem::InjectPointer(PointerAction::Up, {300, 700});
    EXPECT_EQ(Vector2::zero(), stick->Direction());
    ExpectNear({0, 0}, handle->anchoredPosition());
}

TEST_F(JoystickTest, ReleaseFromCodeHoldsUntilTheFingerPressesAgain) {
    stick->deadZone = 0.2f;
    stick->handleRange = 0.5f;
    // 120 / 150 gives a direction of 0.8, above the 0.2 dead zone and not rescaled by it. The
    // handle range scales the handle's travel alone: 0.8 * 150 * 0.5 = 60 px.
    UIDriver::Hold(Vector2(300, 400), Vector2(300 - 120, 400), 2);
    ExpectNear({-0.8f, 0}, stick->Direction());
    ExpectNear({-60, 0}, handle->anchoredPosition());

    stick->Release();
    EXPECT_EQ(Vector2::zero(), stick->Direction());
    EventSystem::InjectPointer(PointerAction::Move, {300 + 150, 400});
    EXPECT_EQ(Vector2::zero(), stick->Direction());  // the same finger no longer steers
    // Ends the old gesture, so that the next hold counts as a new press and steering resumes.
    EventSystem::InjectPointer(PointerAction::Up, {300 + 150, 400});

    // 20 / 150 is about 0.13, below 0.2, so the direction stays zero. The finger is still
    // accepted: moving it on to 150 px gives the full 1.
    UIDriver::Hold(Vector2(300, 400), Vector2(300 + 20, 400), 1);  // inside the dead zone
    EXPECT_EQ(Vector2::zero(), stick->Direction());
    EventSystem::InjectPointer(PointerAction::Move, {300 + 150, 400});
    ExpectNear({1, 0}, stick->Direction());
}

}  // namespace
}  // namespace sv
