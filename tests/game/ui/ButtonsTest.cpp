/*
 * Tests button components, a text fallback and tappable links on a test canvas, using injected
 * pointer input and frame steps. Button objects are mostly built inactive, given their fields and
 * then activated, since the label is filled in when the component wakes. Results are read from
 * label texts, active flags, scale and a list of the sounds raised. The sound event, the time
 * scale and the SDK device are shared beyond a single test, so whatever a test or the fixture
 * changes there is put back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/entities/managers/SoundEvents.h"
#include "game/ui/core/AdButton.h"
#include "game/ui/core/ButtonAnimation.h"
#include "game/ui/core/ButtonBase.h"
#include "game/ui/core/ButtonSound.h"
#include "game/ui/core/OpenHyperLinks.h"
#include "game/ui/core/TextFallback.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIDriver.h"
#include "platform/sdk/LocalDevice.h"
#include "platform/sdk/Sdk.h"
#include "platform/store/MemoryPlayerPrefs.h"
#include "platform/store/Pcg32Random.h"
#include "tests/platform/engine/ui/UITest.h"

namespace sv {
namespace {

// Buttons on a bare canvas, pressed through the event system as a finger would.
class ButtonTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        // The event is static while the listener captures this fixture, so the token is kept in
        // order to take the listener off again.
        soundToken = SoundEvents::ButtonClick.AddListener(
            Signal<SoundType>::Listener([this](const SoundType& sound) { sounds.push_back(sound); }));
    }
    void TearDown() override {
        // Left in place, the listener would write into the `sounds` list of a fixture that no
        // longer exists at the next click.
        SoundEvents::ButtonClick.RemoveListener(soundToken);
        UITest::TearDown();
    }

    // An inactive button object, so its fields are set before it wakes.
    GameObject* MakeButtonObject(const std::string& name, const Vector2& at = {0, 0}) {
        RectTransform* rect = MakeRect(name, root, {300, 120}, at);
        rect->gameObject()->SetActive(false);
        rect->gameObject()->AddComponent<Image>();
        return rect->gameObject();
    }
    Text* MakeLabel(GameObject& button) {
        RectTransform* label = MakeRect("Label", button.transform(), {300, 120});
        auto* text = label->gameObject()->AddComponent<Text>();
        // The label covers the same 300 by 120 area as its button. With this off, it does not take
        // the pointer hits meant for the button.
        text->raycastTarget = false;
        // A recognisable text, so that a test can tell a label left alone from one that was filled
        // in or emptied.
        text->SetText("as authored");
        return text;
    }

    std::vector<SoundType> sounds;
    ListenerToken soundToken;
};

using ButtonBaseTest = ButtonTest;
using AdButtonTest = ButtonTest;

TEST_F(ButtonBaseTest, TheLabelIsTheTranslationOrElseTheTermItself) {
    struct Case {
        std::string term;
        std::string shown;
    };
    // The three rows are a known term, an unknown one that is shown as it is, and no term at all,
    // which leaves the authored text standing.
    for (const Case& c : std::vector<Case>{{"skip_ad", "Skip"},
                                           {"no_such_label", "no_such_label"},
                                           {"", "as authored"}}) {
        GameObject* object = MakeButtonObject("Button " + c.term);
        Text* label = MakeLabel(*object);
        auto* button = object->AddComponent<ButtonBase>();
        button->actionText = label;
        button->actionLocalized = c.term;
        // Waking the object is what applies the term, so the label and the term have to be set
        // before this.
        object->SetActive(true);
        EXPECT_EQ(label->text(), c.shown) << "term \"" << c.term << "\"";
    }
}

TEST_F(ButtonBaseTest, EveryPressSoundsAndOnlyAClickOfAnEnabledButtonRaisesOnClick) {
    GameObject* object = MakeButtonObject("Button");
    auto* button = object->AddComponent<ButtonBase>();
    button->tapSound = SoundType::NUKE_BUTTON_CLICK;
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    object->SetActive(true);
    const Vector2 centre = UIDriver::ScreenCentre(*object);

    // Pressed, then released away from the button: the tap sounds, no click follows.
    EventSystem::InjectPointer(PointerAction::Down, centre);
    // The release point lies off the button, which is why the press does not count as a click.
    EventSystem::InjectPointer(PointerAction::Move, {10, 10});
    EventSystem::InjectPointer(PointerAction::Up, {10, 10});
    EXPECT_EQ(sounds, std::vector<SoundType>{SoundType::NUKE_BUTTON_CLICK});
    EXPECT_EQ(clicks, 0);

    UIDriver::Tap(*object);
    // The list keeps growing through the test: one sound from the abandoned press and one from
    // this tap.
    EXPECT_EQ(sounds.size(), 2u);
    EXPECT_EQ(clicks, 1);

    button->SetEnabled(false);
    UIDriver::Tap(*object);
    EXPECT_EQ(sounds.size(), 2u) << "a disabled button is silent";
    EXPECT_EQ(clicks, 1);

    // Called on the component, but it switches the whole object off.
    button->SetActive(false);
    EXPECT_FALSE(object->activeSelf());
}

TEST_F(AdButtonTest, TheFacesFollowTheSkipItemsAndMissingTextsStayEmpty) {
    GameObject* object = MakeButtonObject("AdButton");
    Text* label = MakeLabel(*object);
    GameObject* skip = MakeRect("Skip", object->transform())->gameObject();
    GameObject* watch = MakeRect("Watch", object->transform())->gameObject();
    auto* button = object->AddComponent<AdButton>();
    button->adText = label;
    button->skipIt = skip;
    button->watchAd = watch;
    // A term with no translation is used for the watch face, while the skip face keeps its default
    // term.
    button->watchAdLocalized = "no_such_label";
    object->SetActive(true);

    // Three skip items bring up the skip face; with none left, the watch face replaces it.
    button->SetUp(3);
    EXPECT_TRUE(skip->activeSelf());
    EXPECT_FALSE(watch->activeSelf());
    EXPECT_EQ(label->text(), "Skip");

    button->SetUp(0);
    EXPECT_FALSE(skip->activeSelf());
    EXPECT_TRUE(watch->activeSelf());
    // Here the ad button differs from `ButtonBase`, which shows the term itself when there is no
    // translation.
    EXPECT_EQ(label->text(), "") << "no fallback to the term";
}

TEST_F(AdButtonTest, EachButtonKeepsItsOwnTexts) {
    auto makeButton = [&](const std::string& name, const std::string& skipTerm) {
        GameObject* object = MakeButtonObject(name);
        Text* label = MakeLabel(*object);
        auto* button = object->AddComponent<AdButton>();
        button->adText = label;
        // The second button gets "watch_ad" as its skip term, so the two labels differ although
        // both show the skip face.
        button->skipItLocalized = skipTerm;
        object->SetActive(true);
        return std::make_pair(button, label);
    };
    auto [first, firstLabel] = makeButton("First", "skip_ad");
    auto [second, secondLabel] = makeButton("Second", "watch_ad");
    // Both buttons exist before either is set up. If the texts were shared, the second button's
    // term would show on the first one too.
    first->SetUp(1);
    second->SetUp(1);
    EXPECT_EQ(firstLabel->text(), "Skip");
    EXPECT_EQ(secondLabel->text(), "Watch Ad");
}

TEST_F(ButtonTest, HelpersOnAStandardButtonSoundAndSqueezeInRealTime) {
    // Unlike the other buttons, this one is active from the start, so its helpers need a frame
    // before the tap.
    RectTransform* rect = MakeRect("Standard", root, {300, 120});
    rect->gameObject()->AddComponent<Image>();
    rect->gameObject()->AddComponent<Button>();
    rect->gameObject()->AddComponent<ButtonSound>()->_soundType = SoundType::RANK_UP;
    rect->gameObject()->AddComponent<ButtonAnimation>();
    Engine::Step(1.0f / 60.0f);  // the helpers start listening
    // Game time stands still from here on, so the squeeze can only progress if it runs on real
    // time.
    Time::SetTimeScale(0.0f);

    UIDriver::Tap(*rect->gameObject());
    EXPECT_EQ(sounds, std::vector<SoundType>{SoundType::RANK_UP});
    Engine::StepFrames(6);  // 0.1 s of real time
    EXPECT_NEAR(rect->localScale().x, ButtonAnimation::kPressedScale, 0.02f);
    // Thirteen frames after the tap, about 0.22 s, the scale is expected to be exactly back at 1.
    Engine::StepFrames(7);
    EXPECT_FLOAT_EQ(rect->localScale().x, 1.0f);
    // The scale is global and would otherwise freeze game time for the tests that follow.
    Time::SetTimeScale(1.0f);
}

TEST_F(ButtonTest, TheFallbackShowsOnlyForCharactersTheMainFontLacks) {
    RectTransform* holder = MakeRect("Fallback", root);
    // The main text sits outside the holder, because the fallback turns the holder on and off and
    // the main text must not vanish with it.
    auto* mainText = MakeRect("Main", root)->gameObject()->AddComponent<Text>();
    auto* text = MakeRect("Text", holder)->gameObject()->AddComponent<Text>();
    auto* secondary = MakeRect("Secondary", holder)->gameObject()->AddComponent<Text>();
    auto* fallback = holder->gameObject()->AddComponent<TextFallback>();
    fallback->mainText = mainText;
    fallback->text = text;
    fallback->secondaryText = secondary;

    mainText->SetText("Starter Pack");
    EXPECT_FALSE(fallback->TryFallback());
    EXPECT_FALSE(holder->gameObject()->activeSelf());
    // When no fallback is needed, the texts are not filled in; only the holder is hidden.
    EXPECT_EQ(text->text(), "");

    mainText->SetText("Pack \xE6\x98\x9F");  // a character outside the main face
    EXPECT_TRUE(fallback->TryFallback());
    EXPECT_TRUE(holder->gameObject()->activeSelf());
    EXPECT_EQ(text->text(), mainText->text());
    EXPECT_EQ(secondary->text(), mainText->text());

    // An empty text has no character that the font could lack, so the holder shown a moment ago is
    // hidden again.
    mainText->SetText("");
    EXPECT_FALSE(fallback->TryFallback());
    EXPECT_FALSE(holder->gameObject()->activeSelf());
}

TEST_F(ButtonTest, TappingALinkOpensItsAddress) {
    // The pointer is kept here as well as in `Sdk`, so that the opened address can be read after
    // the tap.
    auto device = std::make_shared<LocalDevice>(std::make_shared<MemoryPlayerPrefs>(),
                                                std::make_shared<Pcg32Random>(1));
    Sdk::SetDevice(device);
    RectTransform* rect = MakeRect("Terms", root, {600, 100});
    auto* text = rect->gameObject()->AddComponent<Text>();
    // The tap goes to the middle of the 600 by 100 area, so the text is centred to put the link
    // under it.
    text->alignment = TextAnchor::MiddleCenter;
    text->SetText("<link=https://example.com/terms>Terms of use</link>");
    rect->gameObject()->AddComponent<OpenHyperLinks>();

    UIDriver::Tap(*rect->gameObject());
    EXPECT_EQ(device->lastOpenedUrl(), "https://example.com/terms");
    // Drops the device, so that it does not stay installed for later tests.
    Sdk::Reset();
}

}  // namespace
}  // namespace sv
