/*
 * Raises the kit's analytics events by hand and checks what hangs on them: the one-shot callbacks,
 * which the first raise empties, and the counters kept in the device preferences. Some counters
 * depend on the value raised, and they are read back after a restart to show that both the stored
 * numbers and the counting go on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/analytics/MnEvents.h"
#include "kit/core/DevicePrefs.h"
#include "tests/kit/KitFixture.h"

namespace sv {
namespace {

class MnEventsTest : public testing::KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        StartKit();
    }
};

TEST_F(MnEventsTest, EachOneShotCallbackRunsOnceAtTheFirstRaiseOfItsEvent) {
    const struct {
        const char* name;
        // References, because Set and Raise must act on the kit's own slot and event, not on
        // copies.
        MnOneShot& slot;
        MnEvent<bool>& event;
    } cases[] = {
        {"app open close", MnEvents::OnClose_OpenApp_Custom(), MnEvents::OnClose_AppOpen()},
        {"interstitial close", MnEvents::OnClose_Interstitial_Custom(),
         MnEvents::OnClose_Interstitial()},
        {"rewarded close", MnEvents::OnClose_Rewarded_Custom(), MnEvents::OnClose_Rewarded()},
        {"rewarded result", MnEvents::OnResult_Rewarded_Custom(), MnEvents::OnResult_Rewarded()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<bool> heard;
        c.slot.Set([&heard](bool value) { heard.push_back(value); });
        c.event.Raise(false);
        c.event.Raise(true);
        // The first raise carries false and still uses up the slot, so the true that follows is
        // not heard.
        EXPECT_EQ(heard, std::vector<bool>{false});
        EXPECT_FALSE(c.slot.IsSet());
    }
    // Raising with nobody listening does nothing.
    MnEvents::OnClick_MRec().Raise();
    MnEvents::OnVisible_MRec().Raise(true);
}

class AutomaticEventsTest : public testing::KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        StartKit();
    }
    int Counter(const char* key) const { return prefs->GetInt(DevicePrefs::PerDeviceKey(key), 0); }
};

TEST_F(AutomaticEventsTest, TheCountersFollowTheirEventsAndLastAcrossARestart) {
    // An interstitial that closed unseen counts its start only.
    MnEvents::OnStart_Interstitial().Raise();
    MnEvents::OnClose_Interstitial().Raise(false);
    EXPECT_EQ(Counter("vt_watch_inter"), 1);
    EXPECT_EQ(Counter("vt_close_inter"), 0);

    MnEvents::OnClose_Interstitial().Raise(true);
    MnEvents::OnClick_Interstitial().Raise();
    MnEvents::OnStart_Rewarded().Raise();
    MnEvents::OnClick_Rewarded().Raise();
    MnEvents::OnClose_Rewarded().Raise(false);
    MnEvents::OnResult_Rewarded().Raise(false);
    MnEvents::OnClose_Rewarded().Raise(true);
    MnEvents::OnResult_Rewarded().Raise(true);
    MnEvents::OnVisible_Banner().Raise(true);

    // The raises after this must add to the stored counts, not begin again at zero.
    Restart();
    MnEvents::OnStart_Interstitial().Raise();
    MnEvents::OnResult_Rewarded().Raise(true);

    const struct {
        const char* key;
        int count;
    } expected[] = {
        {"vt_watch_inter", 2},    {"vt_close_inter", 1},    {"vt_click_inter", 1},
        {"vt_start_rewarded", 1}, {"vt_close_rewarded", 1}, {"vt_click_rewarded", 1},
        {"vt_watch_rewarded", 2},
    };
    for (const auto& e : expected) {
        // A raise with false leaves these counters alone: the rewarded result came as false, true
        // and, after the restart, true, which makes 2, while the rewarded close came as false and
        // true, which makes 1.
        EXPECT_EQ(Counter(e.key), e.count) << e.key;
    }
}

}  // namespace
}  // namespace sv
