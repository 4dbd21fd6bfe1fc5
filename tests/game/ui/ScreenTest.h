#pragma once

#include <gtest/gtest.h>

#include <any>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "framework/screen/IScreenModel.h"
#include "game/core/contexts/UIContext.h"
#include "game/core/contexts/UIRoot.h"
#include "game/data/models/PlayerModel.h"
#include "game/data/screens/ScreenSignalsExt.h"
#include "game/data/signals/AdSignals.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/data/signals/GlobalSignals.h"
#include "game/data/signals/IAPSignals.h"
#include "game/data/signals/LevelSignals.h"
#include "game/data/signals/ModelSignals.h"
#include "game/data/signals/SignalGroupFields.h"
#include "game/data/signals/UISignals.h"
#include "game/entities/managers/SoundEvents.h"
#include "kit/Vantrell.h"
#include "kit/core/KitServices.h"
#include "kit/core/VantrellApp.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/UITreeDump.h"
#include "platform/store/IClock.h"
#include "platform/store/MemoryPlayerPrefs.h"
#include "platform/store/MemorySaveStore.h"
#include "platform/store/Pcg32Random.h"
#include "platform/store/Random.h"
#include "tests/game/core/BootTestSupport.h"
#include "tests/game/gameplay/LevelHarness.h"
#include "stormvale/SourceDir.h"

namespace sv::test {

// Records every dispatch of a signal while it lives.
template <class... A>
class SignalSpy {
public:
    using Call = std::tuple<Stored<A>...>;

    explicit SignalSpy(Signal<A...>& signal) : signal_(signal) {
        token_ = signal_.AddListener(
            typename Signal<A...>::Listener([this](const Stored<A>&... values) {
                calls.emplace_back(values...);
            }));
    }
    ~SignalSpy() { signal_.RemoveListener(token_); }
    SignalSpy(const SignalSpy&) = delete;
    SignalSpy& operator=(const SignalSpy&) = delete;

    std::size_t count() const { return calls.size(); }

    std::vector<Call> calls;

private:
    Signal<A...>& signal_;
    ListenerToken token_;
};

// The open screen of `key` in the UI's screen model, or null.
inline GameObject* OpenScreenObject(UIContext& ui, std::string_view key) {
    for (const PanelRef& panel : ui.screenModel->CurrentPanels()) {
        if (panel && panel->vo() != nullptr && panel->vo()->Key() == key) {
            return panel->GetGameObject();
        }
    }
    return nullptr;
}

// The lines that differ, "-" expected and "+" actual, with their line numbers.
inline std::string GoldenDiff(const std::string& expected, const std::string& actual) {
    auto lines = [](const std::string& text) {
        std::vector<std::string> out;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) {
            out.push_back(line);
        }
        return out;
    };
    const auto a = lines(expected);
    const auto b = lines(actual);
    std::ostringstream diff;
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const std::string* left = i < a.size() ? &a[i] : nullptr;
        const std::string* right = i < b.size() ? &b[i] : nullptr;
        if (left && right && *left == *right) {
            continue;
        }
        if (left) {
            diff << i + 1 << " - " << *left << "\n";
        }
        if (right) {
            diff << i + 1 << " + " << *right << "\n";
        }
    }
    return diff.str();
}

inline std::filesystem::path GoldenPath(std::string_view key, std::string_view goldenCase) {
    std::string name(key);
    for (char& c : name) {
        if (c == '/') {
            c = '_';
        }
    }
    if (!goldenCase.empty()) {
        name += "_" + std::string(goldenCase);
    }
    return std::filesystem::path(STORMVALE_SOURCE_DIR) / "tests/game/ui/golden" / (name + ".txt");
}

// A dump against its reviewed golden file; SV_UPDATE_GOLDENS=1 writes the file.
inline void ExpectDumpGolden(const std::string& actual, std::string_view key,
                             std::string_view goldenCase = {}) {
    const std::filesystem::path file = GoldenPath(key, goldenCase);
    if (const char* update = std::getenv("SV_UPDATE_GOLDENS"); update && update[0] == '1') {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << actual;
        return;
    }
    std::ifstream in(file, std::ios::binary);
    ASSERT_TRUE(in) << "no golden " << file << " (SV_UPDATE_GOLDENS=1 writes it)";
    std::stringstream expected;
    expected << in.rdbuf();
    EXPECT_EQ(expected.str(), actual) << "golden " << file << " differs:\n"
                                      << GoldenDiff(expected.str(), actual);
}

// A screen's dump against its reviewed golden file.
inline void ExpectScreenGolden(GameObject* screen, std::string_view key,
                               std::string_view goldenCase = {}) {
    ASSERT_NE(screen, nullptr) << key << " is not open";
    ExpectDumpGolden(UITreeDump::Dump(*screen), key, goldenCase);
}

// The game booted to its UI root on a phone's screen, with a memory store, a fixed clock and a
// seeded random stream, so what a screen shows depends on the test alone.
class ScreenTest : public BootTest {
protected:
    static constexpr std::uint64_t kSeed = 7;
    static constexpr std::int64_t kNowSeconds = 1'800'000'000;  // 2027-01-15

    void SetUp() override {
        BootTest::SetUp();
        Screen::SetResolution(1080, 1920);
        ApplicationContext::DeviceServices services;
        services.saveStore = std::make_shared<MemorySaveStore>();
        services.prefs = std::make_shared<MemoryPlayerPrefs>();
        services.clock = clock = std::make_shared<FakeClock>(kNowSeconds * 1000);
        services.random = std::make_shared<Pcg32Random>(kSeed);
        ApplicationContext::HandIn(services);
        Random::InitState(static_cast<std::int32_t>(kSeed));
        Boot();
        root = FindRoot<UIRoot>("UIRoot");
        ASSERT_NE(root, nullptr);
        ui = std::dynamic_pointer_cast<UIContext>(root->currentContext());
        ASSERT_TRUE(ui);
    }
    void TearDown() override {
        Screen::Reset();
        BootTest::TearDown();
    }

    ScreenSignals& screens() { return *ui->ScreenSignals; }
    UISignals& uiSignals() { return *ui->uiSignals; }

    // Opens a screen by key; an asynchronous open runs frames until its template is placed.
    GameObject* Open(std::string_view key, std::any param = {}, bool sync = false) {
        if (sync) {
            ScreenSignalsExt::OpenSync(screens(), key, std::move(param));
        } else {
            ScreenSignalsExt::Open(screens(), key, std::move(param));
            for (int frame = 0; frame < 10 && ScreenObject(key) == nullptr; ++frame) {
                Frames(1);
            }
        }
        return ScreenObject(key);
    }

    // The open screen of `key`, or null.
    GameObject* ScreenObject(std::string_view key) const { return OpenScreenObject(*ui, key); }
    template <class T>
    T* ScreenView(std::string_view key) const {
        GameObject* object = ScreenObject(key);
        return object != nullptr ? object->GetComponent<T>() : nullptr;
    }

    // The keys open now, in the order they were placed.
    std::vector<std::string> OpenKeys() const {
        std::vector<std::string> keys;
        for (const PanelRef& panel : ui->screenModel->CurrentPanels()) {
            if (panel && panel->vo() != nullptr) {
                keys.push_back(panel->vo()->Key());
            }
        }
        return keys;
    }

    // The screen's dump against its reviewed golden file; SV_UPDATE_GOLDENS=1 writes the file.
    void ExpectGolden(std::string_view key, std::string_view goldenCase = {}) {
        ExpectScreenGolden(ScreenObject(key), key, goldenCase);
    }

    // Listener counts of the shared signal groups and the button taps, by signal name.
    using ListenerCounts = std::map<std::string, std::size_t>;
    ListenerCounts CountListeners() const {
        ListenerCounts counts;
        Count<UISignals>(counts, "UISignals.");
        Count<GameplaySignals>(counts, "GameplaySignals.");
        Count<ModelSignals>(counts, "ModelSignals.");
        Count<LevelSignals>(counts, "LevelSignals.");
        Count<GlobalSignals>(counts, "GlobalSignals.");
        Count<IAPSignals>(counts, "IAPSignals.");
        Count<AdSignals>(counts, "AdSignals.");
        counts["SoundEvents.ButtonClick"] = SoundEvents::ButtonClick.ListenerCount();
        return counts;
    }
    // After a screen closed (and the frame ended), every signal has the listeners it had before.
    void ExpectNoListenersLeft(const ListenerCounts& before) const {
        const ListenerCounts after = CountListeners();
        for (const auto& [name, count] : after) {
            const auto it = before.find(name);
            EXPECT_EQ(count, it == before.end() ? 0u : it->second) << name << " kept a listener";
        }
    }

    std::shared_ptr<FakeClock> clock;
    UIRoot* root = nullptr;
    std::shared_ptr<UIContext> ui;

private:
    template <class G>
    void Count(ListenerCounts& counts, const std::string& prefix) const {
        InjectionBinder& shared = *ui->crossContextBinder();
        if (!shared.GetBinding<G>()) {
            return;
        }
        G& group = *shared.GetInstance<G>();
        std::apply(
            [&](const auto&... field) {
                ((counts[prefix + std::string(field.name)] = (group.*field.member).ListenerCount()),
                 ...);
            },
            SignalGroupFields<G>::fields);
    }

};

// A level of the shipped pack started by the level harness, for the screens a level opens:
// they read the level's real models.
class LevelScreenTest : public LevelHarness {
protected:
    // Starts the level of `index` as a fresh one.
    bool StartLevel(int index) {
        store->Save(PlayerModel::kLoadLevelIndex, index);
        store->Save(PlayerModel::kCurrentLevelHasSavedProgress, false);
        return LevelHarness::StartLevel();
    }

    std::shared_ptr<UIContext> ui() const {
        auto* root = FindRoot<UIRoot>("UIRoot");
        return root ? std::dynamic_pointer_cast<UIContext>(root->currentContext()) : nullptr;
    }
    GameObject* ScreenObject(std::string_view key) const {
        const auto context = ui();
        return context ? OpenScreenObject(*context, key) : nullptr;
    }
    template <class T>
    T* ScreenView(std::string_view key) const {
        GameObject* object = ScreenObject(key);
        return object != nullptr ? object->GetComponent<T>() : nullptr;
    }
    ScreenSignals& screens() const { return *ui()->ScreenSignals; }
    void ExpectGolden(std::string_view key, std::string_view goldenCase = {}) {
        ExpectScreenGolden(ScreenObject(key), key, goldenCase);
    }
};

}  // namespace sv::test
