/*
 * Opens a confirmation dialog through the screen system and checks what it shows and how it
 * answers clicks. The fixture registers a panel template and an icon sprite, and OpenDialog sends
 * a request through the display signal and fetches the resulting panel from the model. The
 * request's callbacks count the answers, while the screen journal records the closing.
 */
#include <gtest/gtest.h>

#include "framework/confirm/ConfirmPanelVO.h"
#include "platform/engine/rendering/SpriteAsset.h"
#include "platform/engine/ui/RectTransform.h"
#include "tests/framework/screen/ScreenTestScene.h"

namespace sv::test {
namespace {

// The same number appears at the end of the expected journal line, "closed Test/Confirm 15".
constexpr int kDialogLayer = 15;

class ConfirmPanelTest : public ScreenSceneTest {
protected:
    void SetUp() override {
        ScreenSceneTest::SetUp();
        // The template has no description label, so a test can check that setting a description is
        // ignored.
        Resources::RegisterTemplate("Screens/Test/Confirm", [](ObjectBuilder& t) {
            auto& panel = t.Add<ConfirmPanel>();
            panel.TitleLabel = &t.Child<RectTransform>("Title").Add<Text>();
            panel.Icon = &t.Child<RectTransform>("Icon").Add<Image>();
            const ObjectBuilder yes = t.Child<RectTransform>("Yes");
            panel.ConfirmButton = &yes.Add<Button>();
            panel.ConfirmButtonText = &yes.Child<RectTransform>("Label").Add<Text>();
            panel.CancelButton = &t.Child<RectTransform>("No").Add<Button>();
        });
        Resources::RegisterAsset("GUI/Sprites/Check", [] {
            return SpriteAsset::Make(
                std::make_shared<Sprite>(Sprite{"Check", {64, 32}, 100.0f, nullptr}));
        });
    }
    // The registrations are made by static calls and would outlast the test if they were not
    // removed here.
    void TearDown() override {
        Resources::Unregister("Screens/Test/Confirm");
        Resources::Unregister("GUI/Sprites/Check");
        ScreenSceneTest::TearDown();
    }

    ConfirmPanel& OpenDialog() {
        request = std::make_shared<ConfirmPanelVO>();
        request->SetKey("Test/Confirm");
        request->SetName("Test/Confirm");
        request->SetLayerIndex(kDialogLayer);
        // Loading synchronously makes the panel available from the model as soon as Dispatch
        // returns.
        request->SetLoadSync(true);
        // The request gives the bare name; the sprite is registered under GUI/Sprites/Check, so
        // the panel has to add the folder.
        request->Icon = "Check";
        request->OnConfirm = [this] { ++confirmed; };
        request->OnCancel = [this] { ++cancelled; };
        signals->DisplayPanel.Dispatch(request);
        auto* panel = model->GetScreen<ConfirmPanel>();
        EXPECT_NE(panel, nullptr);
        return *panel;
    }

    std::shared_ptr<ConfirmPanelVO> request;
    int confirmed = 0;
    int cancelled = 0;
};

TEST_F(ConfirmPanelTest, ShowsTheRequestsIconAtTheSpritesOwnSize) {
    ConfirmPanel& panel = OpenDialog();
    ASSERT_NE(panel.Icon->sprite(), nullptr);
    EXPECT_EQ(panel.Icon->sprite()->name, "Check");
    // The registered sprite measures 64 by 32, and the icon's rectangle must take that size.
    EXPECT_EQ(panel.Icon->rectTransform()->sizeDelta(), Vector2(64, 32));

    panel.SetTitle("Sure?");
    panel.SetConfirmButtonLabel("Yes");
    panel.SetDescription("no label: ignored");
    EXPECT_EQ(panel.TitleLabel->text(), "Sure?");
    EXPECT_EQ(panel.ConfirmButtonText->text(), "Yes");
}

TEST_F(ConfirmPanelTest, EachAnswerRunsItsCallbackOnceAndClosesThroughTheManager) {
    for (const bool confirm : {true, false}) {
        confirmed = cancelled = 0;
        ConfirmPanel& panel = OpenDialog();
        // Drops the lines written while opening, so the comparison below sees the closing alone.
        ScreenJournal().clear();
        Button& button = confirm ? *panel.ConfirmButton : *panel.CancelButton;

        button.onClick.Invoke();
        button.onClick.Invoke();  // a second click while it closes

        EXPECT_EQ(confirmed, confirm ? 1 : 0);
        EXPECT_EQ(cancelled, confirm ? 0 : 1);
        // Two clicks give one closing line, and the callback count also stays at 1.
        EXPECT_EQ(Journal(), std::vector<std::string>{"closed Test/Confirm 15"});
        EXPECT_FALSE(model->HasScreenOpened("Test/Confirm"));
        // The model forgets the screen at once, but the layer is checked after a frame, when the
        // panel object is gone too.
        Engine::Step(kFrame);
        EXPECT_EQ(Layer(kDialogLayer)->childCount(), 0);
    }
}

}  // namespace
}  // namespace sv::test
