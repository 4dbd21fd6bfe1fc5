/*
 * Tests the screen model without a running screen manager: its history, its open panels and its
 * map from panel type to key. The model comes from an injection binder and shares its signals with
 * the fixture, so tests can listen to what it dispatches. Panels are opened by hand, by putting
 * the same record in the history and on a panel in the open list. The last test covers the command
 * that turns an open request into a record for display.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/confirm/ConfirmPanelVO.h"
#include "framework/screen/OpenNormalPanelCommand.h"
#include "framework/screen/PanelVO.h"
#include "framework/screen/ScreenModel.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Debug.h"
#include "tests/framework/command/CommandTestContext.h"
#include "tests/framework/screen/ScreenTestScene.h"

namespace sv {
namespace {

// Name and key are the same text, so checks by name (the history) and by key (open panels) can use
// one string. By default the params are an empty std::any, for which has_value() is false.
std::shared_ptr<PanelVO> Entry(const std::string& name, std::any params = {}) {
    auto vo = std::make_shared<PanelVO>();
    vo->SetName(name);
    vo->SetKey(name);
    vo->SetParams(std::move(params));
    return vo;
}

using test::BarePanel;

class ScreenModelTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Bound before the model is requested, so the model is given the very signals object the
        // tests listen to.
        binder.Bind<ScreenSignals>().ToValue(signals);
        binder.Bind<IScreenModel>().To<ScreenModel>().ToSingleton();
        model = binder.GetInstance<IScreenModel>();
    }
    void TearDown() override {
        binder.UnbindAll();
        EngineTest::TearDown();
    }

    BarePanel& OpenPanel(const std::string& key) {
        auto* panel = GameObject::Create(key)->AddComponent<BarePanel>();
        // One record goes to both the panel and the history, which lets the model find the entry
        // again when the panel is destroyed.
        panel->SetVo(Entry(key, std::string("param of ") + key));
        model->AddToHistory(panel->vo());
        model->CurrentPanels().push_back(PanelRef(*panel));
        return *panel;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : model->History()) {
            names.push_back(entry->Name());
        }
        return names;
    }

    InjectionBinder binder;
    std::shared_ptr<ScreenSignals> signals = std::make_shared<ScreenSignals>();
    std::shared_ptr<IScreenModel> model;
};

TEST_F(ScreenModelTest, HistoryDataListsNamesOldestFirstEachFollowedByAComma) {
    EXPECT_EQ(model->GetHistoryData(), "");
    model->AddToHistory(Entry("A"));
    model->AddToHistory(Entry("B"));
    EXPECT_EQ(model->GetHistoryData(), "A,B,");
}

TEST_F(ScreenModelTest, RemovingByNameTakesTheNewestMatchAndNeverTheOldestEntry) {
    struct Case {
        std::vector<std::string> history;
        std::string name;
        std::vector<std::string> expected;
    };
    // In the first case A stands at positions 0, 2 and 4, and only the newest, at 4, goes. The
    // others cover a lone oldest match, an empty history and a name that is not there.
    const std::vector<Case> cases{
        {{"A", "B", "A", "C", "A"}, "A", {"A", "B", "A", "C"}},
        {{"A", "B"}, "A", {"A", "B"}},  // only the oldest matches: it stays
        {{"A"}, "A", {"A"}},
        {{}, "A", {}},
        {{"A", "B", "C"}, "X", {"A", "B", "C"}},
    };
    for (const auto& c : cases) {
        // The cases share one model, so each starts by emptying its history.
        model->SetHistory({});
        for (const auto& name : c.history) {
            model->AddToHistory(Entry(name));
        }
        model->RemoveHistoryEntry(c.name);
        EXPECT_EQ(Names(), c.expected) << "removing " << c.name;
    }
}

TEST_F(ScreenModelTest, HistoryKeepsOnlyTheMostRecentEntries) {
    for (std::size_t i = 0; i < ScreenModel::kHistoryLimit + 5; ++i) {
        model->AddToHistory(Entry("S" + std::to_string(i)));
    }
    ASSERT_EQ(model->History().size(), ScreenModel::kHistoryLimit);
    EXPECT_EQ(model->History().front()->Name(), "S5");
    // The loop adds five more than the limit, so S0 to S4 fall out at the front. The last name,
    // S36, ties the limit to 32, since 32 + 5 entries are numbered 0 to 36; changing the limit
    // means changing this line.
    EXPECT_EQ(model->History().back()->Name(), "S36");
}

TEST_F(ScreenModelTest, ForgettingParamsLeavesTheClosedScreensOwnRecordWhole) {
    const auto vo = Entry("A", std::make_shared<int>(7));
    model->AddToHistory(vo);

    model->ForgetParams(vo);

    ASSERT_EQ(model->History().size(), 1u);
    EXPECT_FALSE(model->History()[0]->Params().has_value());
    EXPECT_EQ(model->History()[0]->Key(), "A");
    // The caller's record keeps its parameter while the history entry has none, so the entry must
    // by now be a separate copy; clearing the shared record in place would fail here.
    EXPECT_TRUE(vo->Params().has_value());
}

TEST_F(ScreenModelTest, AClosedScreensEntryLetsGoOfTheCallbacksItWasOpenedWith) {
    auto held = std::make_shared<int>(1);
    const std::weak_ptr<int> watch = held;
    auto dialog = std::make_shared<ConfirmPanelVO>();
    dialog->OnConfirm = [held] {};
    dialog->OnCancel = [held] {};
    auto panel = Entry("Panel");
    panel->OnCancel = [held] {};
    // From here only the three callbacks own the value, so the weak pointer expires once the last
    // of them is released.
    held.reset();
    dialog->SetName("Dialog");
    // The record is taken by value and released when the lambda returns, so afterwards only the
    // model could still keep its callbacks alive.
    const auto openedAndClosed = [this](std::shared_ptr<IPanelVO> vo) {
        model->AddToHistory(vo);
        model->ForgetParams(vo);
    };
    openedAndClosed(std::move(dialog));
    openedAndClosed(std::move(panel));
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(model->GetHistoryData(), "Dialog,Panel,");
}

TEST_F(ScreenModelTest, OpenPanelsAreFoundByKeyAndTypeUntilDestroyed) {
    BarePanel& a = OpenPanel("Game/A");
    OpenPanel("Game/B");
    EXPECT_TRUE(model->HasScreenOpened("Game/A"));
    EXPECT_FALSE(model->HasScreenOpened("Game/C"));
    // Both open panels have this type; the one opened first is returned.
    EXPECT_EQ(model->GetScreen<BarePanel>(), &a);
    EXPECT_EQ(model->GetScreen(typeid(BarePanel)), &a);

    Object::Destroy(a.gameObject());
    // Destruction takes effect in this step, after which the reference to the first panel must not
    // be used.
    Engine::Step(0.016f);

    EXPECT_FALSE(model->HasScreenOpened("Game/A"));
    EXPECT_EQ(model->CurrentPanels().size(), 1u);
    EXPECT_TRUE(model->HasScreenOpened("Game/B"));
    // The destroyed screen's history entry no longer holds its parameter; the open one does.
    EXPECT_FALSE(model->History()[0]->Params().has_value());
    EXPECT_TRUE(model->History()[1]->Params().has_value());
}

TEST_F(ScreenModelTest, MappingKeepsTheFirstKeyAndOpeningByTypeSendsIt) {
    std::vector<std::string> displayed;
    std::vector<OpenNormalPanelArgs> opened;
    // Opening with a record arrives on DisplayPanel, opening with a layer number on OpenPanel, so
    // the two listeners show which route each call took.
    signals->DisplayPanel.AddListener([&](const std::shared_ptr<IPanelVO>& vo) {
        displayed.push_back(vo->Key() + (vo->Params().has_value() ? "+param" : ""));
    });
    signals->OpenPanel.AddListener([&](const OpenNormalPanelArgs& a) { opened.push_back(a); });

    model->AddMapping<BarePanel>("Game/Bare");
    // A second mapping for a type is ignored, not put in place of the first.
    model->AddMapping<BarePanel>("Game/Other");
    EXPECT_EQ(model->GetScreenKeyWithType(typeid(BarePanel)), "Game/Bare");

    model->OpenScreen<BarePanel>(std::make_shared<PanelVO>());
    // After a record, the 3 is the panel's parameter and not a layer, hence "+param" below. In the
    // next call the leading 4 is the layer and true means ignore the history.
    model->OpenScreen<BarePanel>(std::make_shared<PanelVO>(), 3);
    model->OpenScreen<BarePanel>(4, true, std::string("x"));
    EXPECT_EQ(displayed, (std::vector<std::string>{"Game/Bare", "Game/Bare+param"}));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].PanelKey, "Game/Bare");
    EXPECT_EQ(opened[0].LayerIndex, 4);
    EXPECT_TRUE(opened[0].IgnoreHistory);
    EXPECT_FALSE(opened[0].LoadSync);
    EXPECT_EQ(std::any_cast<std::string>(opened[0].PanelParam), "x");
}

TEST_F(ScreenModelTest, UnmappedTypeLogsItsNameAndGivesNoKey) {
    LogCapture capture;
    // The fixture's own class serves as a type that was never mapped.
    EXPECT_EQ(model->GetScreenKeyWithType(typeid(ScreenModelTest)), "");
    EXPECT_TRUE(capture->Contains(LogType::Error,
                                  "Screen Mapping Not Found! with this key: ScreenModelTest"));
}

TEST(OpenNormalPanelCommandTest, BuildsARecordThatReplacesTheLayerAndSameKeyScreens) {
    test::CommandTestContext context;
    const auto signals = std::make_shared<ScreenSignals>();
    context.injectionBinder->Bind<ScreenSignals>().ToValue(signals);
    // Dispatching OpenPanel now runs the command, whose result is caught by the DisplayPanel
    // listener below.
    context.commandBinder->Bind(signals->OpenPanel).To<OpenNormalPanelCommand>();
    std::shared_ptr<IPanelVO> displayed;
    signals->DisplayPanel.AddListener([&](const std::shared_ptr<IPanelVO>& vo) { displayed = vo; });

    OpenNormalPanelArgs args("Game/Settings", 6, true, 42);
    args.LoadSync = true;
    signals->OpenPanel.Dispatch(args);

    ASSERT_NE(displayed, nullptr);
    EXPECT_EQ(displayed->Key(), "Game/Settings");
    EXPECT_EQ(displayed->Name(), "Game/Settings");
    EXPECT_EQ(displayed->LayerIndex(), 6);
    EXPECT_TRUE(displayed->IgnoreHistory());
    EXPECT_TRUE(displayed->LoadSync());
    EXPECT_EQ(std::any_cast<int>(displayed->Params()), 42);
    // The request sets none of these three flags; the command chooses them, so a normal open
    // replaces its layer's screen and other screens with the same key but leaves other layers
    // alone.
    EXPECT_TRUE(displayed->RemoveLayer());
    EXPECT_TRUE(displayed->RemoveSamePanels());
    EXPECT_FALSE(displayed->RemoveAll());
}

}  // namespace
}  // namespace sv
