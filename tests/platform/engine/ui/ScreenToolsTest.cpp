/*
 * Checks the text dump of the UI tree, tweens on UI components, and the localisation lookup. The
 * dump tests build a tree and compare the whole output as one string, so spacing and field order
 * count. The tween test steps the engine and then reads the final values. The lookup is tested
 * once with the table already in place and once, in its own fixture, with a temporary assets
 * folder whose table is rewritten during the test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/LocalizationManager.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/engine/ui/UITreeDump.h"
#include "platform/engine/ui/UITweens.h"
#include "platform/tween/Tweens.h"
#include "tests/platform/engine/ui/UITest.h"

namespace sv {
namespace {

using ScreenToolsTest = UITest;

TEST_F(ScreenToolsTest, TheTreeDumpShowsWhatIsOnScreen) {
    RectTransform* screen = MakeRect("HealthBar", root, {400, 100}, {0, 300});
    screen->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    RectTransform* fill = MakeRect("Fill", screen, {400, 100});
    auto* image = fill->gameObject()->AddComponent<Image>();
    image->type = ImageType::Filled;
    image->fillMethod = FillMethod::Horizontal;
    image->SetFillAmount(0.25f);
    image->SetSprite(std::make_shared<Sprite>(Sprite{"bar_green", {100, 20}, 100.0f, nullptr}));
    RectTransform* label = MakeRect("Label", screen, {200, 50}, {0, -80});
    label->gameObject()->AddComponent<Text>()->SetText("<sprite=0> 12\n\"ok\"");
    RectTransform* hidden = MakeRect("Hidden", screen);
    hidden->gameObject()->SetActive(false);
    RectTransform* sound = MakeRect("Sound", screen, {300, 40}, {0, -150});
    sound->gameObject()->AddComponent<Slider>()->SetValueWithoutNotify(0.5f);
    RectTransform* haptics = MakeRect("Haptics", screen, {60, 40}, {0, -200});
    haptics->gameObject()->AddComponent<Toggle>()->SetIsOnWithoutNotify(true);

    // Each line gives the path, the alpha after the parents' groups, and the lower-left corner and
    // size in pixels. HealthBar is centred at (540, 960 + 300), so its corner is (340, 1210). Its
    // children repeat the 0.5 they inherit, and the inactive Hidden is left out. Newlines and
    // quotes in a text are escaped, which keeps one object to one line.
    EXPECT_EQ(
        "UIRoot alpha=1 rect=(0,0 1080x1920)\n"
        "UIRoot/HealthBar alpha=0.5 rect=(340,1210 400x100)\n"
        "UIRoot/HealthBar/Fill alpha=0.5 rect=(340,1210 400x100) sprite=bar_green fill=0.25\n"
        "UIRoot/HealthBar/Label alpha=0.5 rect=(440,1155 200x50) text=\"<sprite=0> "
        "12\\n\\\"ok\\\"\"\n"
        "UIRoot/HealthBar/Sound alpha=0.5 rect=(390,1090 300x40) slider=0.5\n"
        "UIRoot/HealthBar/Haptics alpha=0.5 rect=(510,1040 60x40) toggle=on\n",
        UITreeDump::DumpAll());
}

TEST_F(ScreenToolsTest, TheTreeDumpKeepsTwoDecimalsAtAnySize) {
    // A long list's content: far past six significant digits.
    RectTransform* content = MakeRect("Content", root, {1234567.5f, 12345.67f}, {-0.004f, 0.5f});
    content->SetAnchors({0, 0}, {0, 0});
    content->SetPivot({0, 0});
    // The x of -0.004 rounds to 0 and prints without a minus sign. Trailing zeros are cut as well,
    // so 0.50 appears as 0.5, and large sizes do not switch to exponent form.
    EXPECT_EQ(
        "UIRoot alpha=1 rect=(0,0 1080x1920)\n"
        "UIRoot/Content alpha=1 rect=(0,0.5 1234567.5x12345.67)\n",
        UITreeDump::DumpAll());
}

TEST_F(ScreenToolsTest, UITweensDriveTheirComponentAndDieWithIt) {
    RectTransform* panel = MakeRect("Panel", root, {100, 100});
    auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
    auto* image = panel->gameObject()->AddComponent<Image>();
    UITweens::AnchorPos(panel, {200, -100}, 0.5f);
    UITweens::SizeDelta(panel, {300, 50}, 0.5f);
    UITweens::Fade(group, 0.0f, 0.5f);
    UITweens::ColorTo(image, Color::red(), 0.5f);
    UITweens::FillAmount(image, 0.5f, 0.5f);
    UITweens::Scale(panel, {2, 2, 1}, 0.5f);
    // The six tweens run side by side, three of them on the same rect, so one must not cancel
    // another.
    Engine::StepFrames(40);
    ExpectNear({200, -100}, panel->anchoredPosition());
    ExpectNear({300, 50}, panel->sizeDelta());
    EXPECT_FLOAT_EQ(0.0f, group->alpha());
    EXPECT_EQ(Color::red(), image->color());
    EXPECT_FLOAT_EQ(0.5f, image->fillAmount());
    EXPECT_FLOAT_EQ(2.0f, panel->localScale().x);

    UITweens::FillAmount(image, 1.0f, 1.0f);
    EXPECT_TRUE(Tweens::IsTweening(image));
    Object::Destroy(panel->gameObject());
    Engine::StepFrames(5);
    EXPECT_FALSE(Tweens::IsTweening(image));
    // A null target starts nothing and returns a value that tests false.
    EXPECT_FALSE(UITweens::FillAmount(nullptr, 1.0f, 1.0f));
}

TEST_F(ScreenToolsTest, TheLocalisationTableTranslatesButtonLabels) {
    std::string text = "unchanged";
    EXPECT_TRUE(LocalizationManager::TryGetTranslation("Buttons/watch_ad", text));
    EXPECT_EQ("Watch Ad", text);
    EXPECT_TRUE(LocalizationManager::TryGetTranslation("Buttons/skip_ad", text));
    EXPECT_EQ("Skip", text);
    text = "unchanged";
    EXPECT_FALSE(LocalizationManager::TryGetTranslation("Buttons/no_such_label", text));
    // A miss leaves the output string untouched, so a caller can preset a fallback.
    EXPECT_EQ("unchanged", text);
    EXPECT_EQ("", LocalizationManager::GetTranslation("skip_ad"));
}

class LocalisationFileTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        folder = std::filesystem::temp_directory_path() /
                 ("sv_localisation_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder / "Localization");
        Resources::SetAssetsRoot(folder);
        LocalizationManager::Reload();
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        UITest::TearDown();
    }
    void Write(const std::string& json) {
        // The temporary stream is closed at the end of this statement, so the text is written out
        // before Reload.
        std::ofstream(folder / "Localization" / "en.json") << json;
        Resources::SetAssetsRoot(folder);  // forgets the text read before
        LocalizationManager::Reload();
    }
    std::filesystem::path folder;
};

TEST_F(LocalisationFileTest, NestedTablesAddPrefixesAndBrokenOnesAreReported) {
    Write(R"({"Buttons": {"claim": "Claim"}, "Shop/gems_title": "Gems", "Count": 3})");
    // Capturing starts after Write, so the warning checked below comes from the first lookup: the
    // table is read then, not in Reload.
    LogCapture capture;
    EXPECT_EQ("Claim", LocalizationManager::GetTranslation("Buttons/claim"));
    EXPECT_EQ("Gems", LocalizationManager::GetTranslation("Shop/gems_title"));
    EXPECT_TRUE(capture->Contains(LogType::Warning, "\"Count\" is not a text"));

    // The text breaks off after the comma. Claim was found a moment ago, so the failed lookup
    // shows that nothing is kept from the earlier table.
    Write(R"({"Buttons/claim": "Claim",)");
    std::string text;
    EXPECT_FALSE(LocalizationManager::TryGetTranslation("Buttons/claim", text));
    EXPECT_TRUE(capture->Contains(LogType::Error, "\"Localization/en\" is broken"));
}

}  // namespace
}  // namespace sv
