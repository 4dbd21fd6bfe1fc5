/*
 * Exercises the options console through a sample page that has one option of each kind. The
 * console is static, so the fixture resets it around each test and enables it first. A test adds
 * the page, then reads, sets or presses options by page and option name. The page's fields show
 * what reached the model, while Shown gives the console's own copy, which can lag behind until a
 * change is announced.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/sdk/OptionsConsole.h"

namespace sv {
namespace {

// A page with one of each kind and the change notice, as the game's option models are.
class SamplePage : public IOptionContainer, public INotifyPropertyChanged {
public:
    std::string ContainerName() const override { return "Sample"; }
    // The descriptors capture this, so they may be used only while the page is alive. The setters
    // write the field and announce nothing, which lets the tests tell the console's own refresh
    // from one caused by a notice.
    std::vector<OptionDescriptor> Options() override {
        return {
            OptionDescriptor::ReadOnly("Count", "Read-outs", [this] { return OptionValue{count}; }),
            OptionDescriptor::Bool("Flag", "Switches", [this] { return flag; },
                                   [this](bool v) { flag = v; }),
            OptionDescriptor::Int("Level", "Switches", [this] { return level; },
                                  [this](int v) { level = v; }, OptionRange{1, 5}),
            OptionDescriptor::Float("Speed", "", [this] { return speed; },
                                    [this](float v) { speed = v; }),
            OptionDescriptor::Text("Item", "Switches", [this] { return item; },
                                   [this](const std::string& v) { item = v; }),
            OptionDescriptor::Action("Bump", "Actions", [this] { count += 1; }),
        };
    }

    Token AddPropertyChanged(Handler handler) override {
        handlers.push_back(std::move(handler));
        // The token is the slot's index, so removal empties the slot instead of erasing it;
        // erasing would shift the later handlers and make their tokens point at the wrong ones.
        return static_cast<Token>(handlers.size() - 1);
    }
    void RemovePropertyChanged(Token token) override { handlers[token] = nullptr; }
    void OnPropertyChanged(const std::string& name) override {
        for (const Handler& handler : handlers) {
            if (handler) handler(this, name);
        }
    }
    // Counts the slots still in use, not the size of the list, since removed handlers leave empty
    // ones behind.
    int listeners() const {
        int n = 0;
        for (const Handler& handler : handlers) n += handler ? 1 : 0;
        return n;
    }

    int count = 0;
    bool flag = false;
    int level = 1;
    float speed = 1.5f;
    std::string item;
    std::vector<Handler> handlers;
};

class OptionsConsoleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // State left by an earlier test would otherwise still be listed, as the console outlives
        // the fixture.
        OptionsConsole::Reset();
        OptionsConsole::SetEnabled(true);
    }
    void TearDown() override { OptionsConsole::Reset(); }

    std::shared_ptr<SamplePage> page = std::make_shared<SamplePage>();
};

TEST_F(OptionsConsoleTest, ADisabledConsoleListsNothingAndRefusesQuietly) {
    OptionsConsole::SetEnabled(false);
    OptionsConsole::AddOptionContainer(page);
    OptionsConsole::RemoveOptionContainer(page);
    EXPECT_TRUE(OptionsConsole::Pages().empty());
    EXPECT_FALSE(OptionsConsole::Press("Sample", "Bump"));
    // Adding to a disabled console must not even subscribe to the page.
    EXPECT_EQ(page->listeners(), 0);
    EXPECT_EQ(OptionsConsole::Describe(), "");
}

TEST_F(OptionsConsoleTest, PagesAreListedOnceInOrderAndGoneAfterRemoval) {
    OptionsConsole::AddOptionContainer(page);
    // The repeated page and the null one are both ignored. The single listener checked below shows
    // that the second add did not subscribe again, which would leave a handler behind after
    // removal.
    OptionsConsole::AddOptionContainer(page);
    OptionsConsole::AddOptionContainer(nullptr);
    ASSERT_EQ(OptionsConsole::Pages().size(), 1u);
    EXPECT_TRUE(OptionsConsole::IsListed(*page));
    EXPECT_EQ(page->listeners(), 1);

    OptionsConsole::RemoveOptionContainer(page);
    EXPECT_TRUE(OptionsConsole::Pages().empty());
    EXPECT_EQ(page->listeners(), 0) << "a removed page is no longer heard";
    EXPECT_FALSE(OptionsConsole::Press("Sample", "Bump"));
}

TEST_F(OptionsConsoleTest, SettingCoercesToTheOptionsKindAndRange) {
    OptionsConsole::AddOptionContainer(page);
    struct Case {
        const char* option;
        OptionValue value;
        bool accepted;
        OptionValue shown;
    };
    // The cases run in order on one page, so a refused value leaves what an earlier case set: the
    // int 1 is refused for Flag, which still shows true. Level is limited to 1..5 and counts as
    // accepted even when clamped, 9 to 5 and -2 to 1. An int is converted for the float Speed, but
    // not for the bool.
    const std::vector<Case> cases = {
        {"Flag", OptionValue{true}, true, OptionValue{true}},
        {"Flag", OptionValue{1}, false, OptionValue{true}},
        {"Level", OptionValue{3}, true, OptionValue{3}},
        {"Level", OptionValue{9}, true, OptionValue{5}},
        {"Level", OptionValue{-2}, true, OptionValue{1}},
        {"Speed", OptionValue{2}, true, OptionValue{2.0f}},
        {"Speed", OptionValue{2.5f}, true, OptionValue{2.5f}},
        {"Item", OptionValue{std::string("rifle")}, true, OptionValue{std::string("rifle")}},
        {"Count", OptionValue{7}, false, OptionValue{0}},
        {"Bump", OptionValue{}, false, OptionValue{}},
        {"Missing", OptionValue{1}, false, OptionValue{}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        EXPECT_EQ(OptionsConsole::Set("Sample", c.option, c.value), c.accepted);
        const std::optional<OptionValue> shown = OptionsConsole::Shown("Sample", c.option);
        // An action and an unknown name show nothing, which value_or turns into the default
        // OptionValue of their rows.
        EXPECT_EQ(shown.value_or(OptionValue{}), c.shown);
    }
    // The model holds the clamped value of the last Level case, and count is still 0 because Set
    // neither wrote the read-only option nor ran the action.
    EXPECT_EQ(page->level, 1);
    EXPECT_EQ(page->count, 0);
}

TEST_F(OptionsConsoleTest, ShownValuesAreReadAgainOnlyWhenAnnounced) {
    OptionsConsole::AddOptionContainer(page);
    ASSERT_TRUE(OptionsConsole::Press("Sample", "Bump"));
    EXPECT_EQ(page->count, 1);
    EXPECT_EQ(OptionsConsole::Shown("Sample", "Count"), OptionValue{0}) << "not announced yet";

    // The name announced selects the option that is read again; until then the copy taken earlier,
    // 0, is what Shown returns.
    page->OnPropertyChanged("Count");
    EXPECT_EQ(OptionsConsole::Shown("Sample", "Count"), OptionValue{1});
    // A name that matches no option has to be tolerated.
    page->OnPropertyChanged("NoSuchOption");
    EXPECT_FALSE(OptionsConsole::Shown("Sample", "Bump").has_value()) << "actions show no value";
}

TEST_F(OptionsConsoleTest, AnActionMayTakeItsOwnPageOff) {
    class SelfRemoving : public IOptionContainer {
    public:
        std::string ContainerName() const override { return "Once"; }
        std::vector<OptionDescriptor> Options() override {
            return {OptionDescriptor::Action("Leave", "", [this] { ++runs; Leave(); })};
        }
        // The page knows itself only by this, so it looks up the shared pointer the console holds
        // in order to pass it on for removal.
        void Leave() {
            for (const auto& listed : OptionsConsole::Pages()) {
                if (listed.get() == this) OptionsConsole::RemoveOptionContainer(listed);
            }
        }
        int runs = 0;
    };
    auto once = std::make_shared<SelfRemoving>();
    std::weak_ptr<SelfRemoving> watch = once;
    OptionsConsole::AddOptionContainer(once);
    // Leaves the console as the only owner. The action then removes its page while it is still
    // running, so Press has to keep the page alive until the action returns.
    once.reset();
    EXPECT_TRUE(OptionsConsole::Press("Once", "Leave"));
    // Expired right after Press: whatever kept the page alive during the call was let go again.
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(OptionsConsole::Pages().empty());
}

TEST_F(OptionsConsoleTest, DescribeListsEveryLineWithCategoryKindRangeAndValue) {
    OptionsConsole::AddOptionContainer(page);
    // Lines follow the order of Options(). An empty category drops the slash as well, as for
    // Speed; the range appears just for Level, which has one; the empty text leaves a blank after
    // the equals sign; and the action has no value part.
    EXPECT_EQ(OptionsConsole::Describe(),
              "[Sample]\n"
              "  Read-outs/Count (read-only) = 0\n"
              "  Switches/Flag (bool) = false\n"
              "  Switches/Level (int 1..5) = 1\n"
              "  Speed (float) = 1.5\n"
              "  Switches/Item (text) = \n"
              "  Actions/Bump (action)\n");
}

}  // namespace
}  // namespace sv
