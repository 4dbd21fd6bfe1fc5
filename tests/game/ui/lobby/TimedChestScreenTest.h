/*
 * Shared ground for tests of the timed chest screens: it boots the UI, lets a test place chests in
 * the saved slots, then reads and taps parts of an open screen. Chests go in through the global
 * model's storage, with unlock times counted from the fake clock. What comes out is read by screen
 * key and transform path, so a test needs no pointer to the view. Open requests are recorded
 * separately from the screens' signals.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/models/IGlobalModel.h"
#include "game/data/models/IIAPModel.h"
#include "game/data/screens/LobbyScreens.h"
#include "game/data/screens/ScreenSignalsExt.h"
#include "game/entities/templates/DataPack.h"
#include "game/meta/chests/TimedChestService.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIDriver.h"
#include "tests/game/core/SceneTestSupport.h"
#include "tests/game/ui/ScreenTest.h"

namespace sv::test {

// The chest screens' open requests while it lives; the level behind the screens opens its own.
class ChestOpens {
public:
    explicit ChestOpens(ScreenSignals& signals) : signals_(signals) {
        // The listener captures this, which is why the class cannot be copied and the destructor
        // removes the token. The signals are held by reference and must outlive the recorder.
        token_ = signals_.OpenPanel.AddListener(
            Signal<OpenNormalPanelArgs>::Listener([this](const OpenNormalPanelArgs& args) {
                if (args.PanelKey.find("TimedChest") != std::string::npos) {
                    requests_.push_back(args);
                }
            }));
    }
    ~ChestOpens() { signals_.OpenPanel.RemoveListener(token_); }
    ChestOpens(const ChestOpens&) = delete;
    ChestOpens& operator=(const ChestOpens&) = delete;

    std::size_t size() const { return requests_.size(); }
    const OpenNormalPanelArgs& operator[](std::size_t i) const { return requests_[i]; }

private:
    ScreenSignals& signals_;
    ListenerToken token_;
    std::vector<OpenNormalPanelArgs> requests_;
};

// The booted UI with the real chest service on the fake clock; each test starts with no
// chest marked new.
class TimedChestScreenTest : public ScreenTest {
protected:
    // The base boots the UI first, since the calls after it need its screens. The new-chest list
    // and the time scale are static and would carry over from another test, so both are reset here
    // and again in TearDown.
    void SetUp() override {
        ScreenTest::SetUp();
        ASSERT_TRUE(RegisterDataPack().empty());
        TimedChestService::NewChests().clear();
        Time::SetTimeScale(1.0f);
        ScreenSignalsExt::ClearAll(screens());
        Frames(1);
    }
    void TearDown() override {
        Time::SetTimeScale(1.0f);
        TimedChestService::NewChests().clear();
        ScreenTest::TearDown();
    }

    template <class T>
    std::shared_ptr<T> Shared() const {
        return ui->crossContextBinder()->GetInstance<T>();
    }
    TimedChestService& chests() const { return *Shared<TimedChestService>(); }
    IGlobalModel& global() const { return *Shared<IGlobalModel>(); }
    IIAPModel& iap() const { return *Shared<IIAPModel>(); }

    // Slot `slot` holds a chest that unlocks `seconds` from now (negative: already ready).
    void PutChest(int slot, TimedChestType type, std::int64_t seconds) {
        // The edit is made on a local copy and reaches the model only through SetChestStorage. The
        // resize guarantees every slot exists, so slot must lie in 0 to kSlotCount - 1.
        TimedChestSlots slots = global().ChestStorage();
        slots.resize(TimedChestService::kSlotCount);
        slots[static_cast<std::size_t>(slot)] =
            TimedChestStorage{type, clock->LocalNowSeconds() + seconds};
        global().SetChestStorage(slots);
        global().SaveChestStorage();
    }

    void RunSeconds(float seconds) {
        // Adding 0.5 rounds to the nearest frame at 60 a second, so 1.1 seconds gives 66 frames
        // even if the float product falls slightly short.
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        Frames(frames);
    }

    GameObject* Child(std::string_view key, std::string_view path) const {
        GameObject* screen = ScreenObject(key);
        Transform* part = screen != nullptr ? screen->transform()->Find(path) : nullptr;
        return part != nullptr ? part->gameObject() : nullptr;
    }
    // A missing screen, part or Text yields a message naming the path, so a comparison fails
    // readably instead of crashing.
    std::string TextOf(std::string_view key, std::string_view path) const {
        GameObject* part = Child(key, path);
        const Text* text = part != nullptr ? part->GetComponent<Text>() : nullptr;
        return text != nullptr ? text->text() : "<no text at " + std::string(path) + ">";
    }
    // False means hidden, missing, or under an inactive parent.
    bool Shown(std::string_view key, std::string_view path) const {
        GameObject* part = Child(key, path);
        return part != nullptr && part->activeInHierarchy();
    }
    void Tap(std::string_view key, std::string_view path) {
        GameObject* part = Child(key, path);
        ASSERT_NE(part, nullptr) << key << " has no " << path;
        UIDriver::Tap(*part);
    }
};

}  // namespace sv::test
