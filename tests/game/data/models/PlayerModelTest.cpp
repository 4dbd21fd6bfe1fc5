/*
 * Checks what a PlayerModel reads from its save store when it is made, what it passes on to
 * AudioListener and Haptics, and which changes reach the store at once. Models come from Create,
 * which builds each one over the fixture's single store, so a second model in a test plays the
 * part of the next launch and sees just what was written. The wallet and the mount's health stay
 * in memory until Save, while the other setters write straight away. Results are read from
 * getters, from raw store keys and from captured log lines.
 */
#include <gtest/gtest.h>

#include "game/data/models/PlayerModel.h"
#include "platform/engine/audio/AudioListener.h"
#include "platform/sdk/Haptics.h"
#include "tests/game/data/models/SavedModelFixture.h"

namespace sv {
namespace {

// gtest makes a new object of this class for each test, so every test starts with its own empty
// store, signal group and log.
class PlayerModelTest : public ::testing::Test, protected test::SavedModelFixture {
protected:
    void SetUp() override {
        // Volume and haptics are static and are changed by making a model, so a value left by an
        // earlier test could decide the outcome here.
        AudioListener::Reset();
        Haptics::SetHapticsActive(true);
    }
    void TearDown() override {
        // Resetting again afterwards keeps a silent volume or switched-off haptics from reaching
        // other test classes in the same process.
        AudioListener::Reset();
        Haptics::SetHapticsActive(true);
    }
};

// Used for a first launch and for a load after Clear, which must end in the same state.
void ExpectNewWallet(const CurrencyVo& wallet) {
    EXPECT_TRUE(wallet.currencies.empty());
    EXPECT_TRUE(wallet.hasCapacity);
    EXPECT_EQ(wallet.totalCapacity, 150);
    EXPECT_EQ(wallet.maxItemCapacity, 100);
}

TEST_F(PlayerModelTest, FreshInstallGivesEveryDefault) {
    // The model has already run its post-construction step when Create returns, so the checks
    // below see values read from an empty store.
    const auto player = Create<PlayerModel>();

    ExpectNewWallet(*player->PlayerCurrency());
    EXPECT_FALSE(player->HasSavedProgress());
    EXPECT_EQ(player->loadLevelIndex(), 0);
    EXPECT_EQ(player->currentLevelIndex(), 0);
    EXPECT_EQ(player->loadLevelIndexBoss(), 0);
    EXPECT_EQ(player->currentLevelIndexBoss(), 0);
    EXPECT_EQ(player->levelRewardOffset(), 0);
    EXPECT_EQ(player->playerRankIndex(), 0);
    EXPECT_EQ(player->deathCount(), 0);
    EXPECT_EQ(player->currentMount(), MountType::NONE);
    EXPECT_FALSE(player->currentLevelHasSavedProgress());
    EXPECT_TRUE(player->SoundEnabled());
    EXPECT_EQ(player->SoundVolume(), 1.0f);
    EXPECT_TRUE(player->HapticEnabled());
    EXPECT_TRUE(player->NotificationsEnabled());
    EXPECT_EQ(player->LastAppVersion(), std::nullopt);
    // The default is -1 and not 0, so a missing health can be told from a stored 0.
    EXPECT_EQ(player->lastMountHealth(), -1);
    EXPECT_EQ(AudioListener::volume(), 1.0f);
    EXPECT_TRUE(Haptics::hapticsActive());
    // The first number is the current level index plus one and the second is the rank index, so 0
    // and 0 are logged as 1 and 0.
    EXPECT_TRUE(log->Contains("LOG: Set User Stats 1 , 0"));
    // Reading defaults writes nothing.
    EXPECT_TRUE(store->Keys().empty());
}

// Values are stored before the model exists because construction reads them. The lambdas capture
// nothing, which lets them convert to the plain function pointers of Case, so a case can work only
// through its arguments.
TEST_F(PlayerModelTest, StoredStateBeforeConstruction) {
    struct Case {
        const char* name;
        void (*prepare)(ISaveStore&);
        void (*check)(PlayerModel&);
    };
    const Case cases[] = {
        {"sound off and no volume gives a silent master volume",
         [](ISaveStore& s) { s.Save("soundEnabled", false); },
         [](PlayerModel& p) {
             // With no stored volume, the volume follows the sound switch: 1 when sound is on, as
             // on a fresh install, and 0 here.
             EXPECT_EQ(p.SoundVolume(), 0.0f);
             EXPECT_EQ(AudioListener::volume(), 0.0f);
         }},
        {"a saved wallet gets capacity on, 150 and 100, its tags kept",
         [](ISaveStore& s) {
             CurrencyVo wallet;
             wallet.SetCurrency(CurrencyType::DOG_TAG_YELLOW, 7);
             // The three limits are stored with values the model must replace when it is made,
             // while the 7 tags next to them must survive.
             wallet.hasCapacity = false;
             wallet.totalCapacity = 3;
             wallet.maxItemCapacity = 2;
             s.Save("player_currency", wallet);
         },
         [](PlayerModel& p) {
             EXPECT_TRUE(p.HasSavedProgress());
             EXPECT_TRUE(p.PlayerCurrency()->hasCapacity);
             EXPECT_EQ(p.PlayerCurrency()->totalCapacity, 150);
             EXPECT_EQ(p.PlayerCurrency()->maxItemCapacity, 100);
             EXPECT_EQ(p.PlayerCurrency()->GetCurrency(CurrencyType::DOG_TAG_YELLOW), 7);
         }},
        {"haptics off switches the library off",
         [](ISaveStore& s) { s.Save("hapticEnabled", false); },
         [](PlayerModel&) { EXPECT_FALSE(Haptics::hapticsActive()); }},
        {"the mount's health and the stored indices come back",
         [](ISaveStore& s) {
             s.Save("lastMountHealth", 35);
             s.Save("currentLevelIndex", 6);
             // Together with index 6 this rank produces the log line "7 , 2" that is checked after
             // the loop.
             s.Save("playerRankIndex", 2);
         },
         [](PlayerModel& p) {
             EXPECT_EQ(p.lastMountHealth(), 35);
             EXPECT_EQ(p.GetIndexDynamic(), 6);
         }},
        {"a negative stored index is logged and read as 0",
         [](ISaveStore& s) {
             s.Save("currentLevelIndex", -3);
             s.Save("loadLevelIndex", -1);
         },
         [](PlayerModel& p) {
             EXPECT_EQ(p.currentLevelIndex(), 0);
             EXPECT_EQ(p.loadLevelIndex(), 0);
         }},
        {"an unreadable value gives the default and keeps its text",
         [](ISaveStore& s) { s.SaveText("deathCount", "\"many\""); },
         [](PlayerModel& p) { EXPECT_EQ(p.deathCount(), 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one store and two static settings, so these are put back before prepare
        // runs. The log is not cleared, which is why lines from several cases can be checked after
        // the loop.
        store->DeleteAll();
        AudioListener::Reset();
        Haptics::SetHapticsActive(true);
        c.prepare(*store);
        const auto player = Create<PlayerModel>();
        c.check(*player);
    }
    // This holds only while the unreadable value is the last case, because the DeleteAll of a
    // following case would erase its text. New cases belong before it.
    EXPECT_EQ(*store->LoadText("deathCount"), "\"many\"");
    EXPECT_TRUE(log->Contains("deathCount"));
    EXPECT_TRUE(log->Contains("\"currentLevelIndex\" holds -3, read as 0"));
    EXPECT_TRUE(log->Contains("LOG: Set User Stats 7 , 2"));
}

TEST_F(PlayerModelTest, CachedIndexIsWrittenAtOnceReportedAndNotReadAgain) {
    const auto player = Create<PlayerModel>();
    player->SetCurrentLevelIndex(4);

    EXPECT_EQ(store->Load<std::int32_t>("currentLevelIndex", 0), 4);
    // Index 4 is reported as 5, and the rank is still 0.
    EXPECT_TRUE(log->Contains("LOG: Set User Stats 5 , 0"));
    EXPECT_EQ(player->currentLevelIndex(), 4);
    // Taken after the direct store check and one getter call, so the comparison below measures
    // just the two getters in between.
    const int reads = store->reads;
    EXPECT_EQ(player->currentLevelIndex(), 4);
    EXPECT_EQ(player->GetIndexDynamic(), 4);
    EXPECT_EQ(store->reads, reads);

    player->SetPlayerRankIndex(3);
    // A rank change logs the pair again, with the level still at 5.
    EXPECT_TRUE(log->Contains("LOG: Set User Stats 5 , 3"));
    player->SetCurrentLevelIndexBoss(2);
    EXPECT_EQ(player->currentLevelIndexBoss(), 2);
    EXPECT_EQ(store->Load<std::int32_t>("currentLevelIndex_Boss", 0), 2);
}

TEST_F(PlayerModelTest, SettingsWriteAtOnceWhileWalletAndMountHealthWaitForSave) {
    const auto player = Create<PlayerModel>();
    // Each value set here differs from its default, so the second model cannot pass by falling
    // back to defaults.
    player->SetLoadLevelIndex(3);
    player->SetLoadLevelIndexBoss(1);
    player->SetLevelRewardOffset(2);
    player->SetCurrentLevelHasSavedProgress(true);
    player->SetDeathCount(9);
    player->SetCurrentMount(MountType::MECH);
    player->SetSoundEnabled(false);
    EXPECT_EQ(AudioListener::volume(), 0.0f);
    // A volume takes effect even while sound is off: the listener goes from 0 to 0.25, and both
    // the switch and the volume are stored as set.
    player->SetSoundVolume(0.25f);
    EXPECT_EQ(AudioListener::volume(), 0.25f);
    player->SetHapticEnabled(false);
    EXPECT_FALSE(Haptics::hapticsActive());
    player->SetNotificationsEnabled(false);
    player->SetLastAppVersion("1.4.2");
    player->PlayerCurrency()->SetCurrency(CurrencyType::DOG_TAG_GREY, 12);
    player->SetLastMountHealth(40);

    EXPECT_FALSE(store->HasKey("player_currency"));
    EXPECT_FALSE(store->HasKey("lastMountHealth"));
    // Saved games hold this number, so giving MECH another value in the enum would change what
    // existing saves mean.
    EXPECT_EQ(*store->LoadText("currentMount"), "6");  // enum numbers are stored as numbers

    // Made before Save, so it finds the settings in the store but an empty wallet and a health of
    // -1.
    const auto other = Create<PlayerModel>();
    EXPECT_EQ(other->loadLevelIndex(), 3);
    EXPECT_EQ(other->loadLevelIndexBoss(), 1);
    EXPECT_EQ(other->levelRewardOffset(), 2);
    EXPECT_TRUE(other->currentLevelHasSavedProgress());
    EXPECT_EQ(other->deathCount(), 9);
    EXPECT_EQ(other->currentMount(), MountType::MECH);
    EXPECT_FALSE(other->SoundEnabled());
    EXPECT_EQ(other->SoundVolume(), 0.25f);
    EXPECT_FALSE(other->HapticEnabled());
    EXPECT_FALSE(other->NotificationsEnabled());
    EXPECT_EQ(other->LastAppVersion(), "1.4.2");
    EXPECT_TRUE(other->PlayerCurrency()->currencies.empty());
    EXPECT_EQ(other->lastMountHealth(), -1);

    // The first model still holds the 12 tags and the health of 40, so its Save is what brings
    // them to the third model.
    player->Save();
    const auto reloaded = Create<PlayerModel>();
    EXPECT_EQ(reloaded->PlayerCurrency()->GetCurrency(CurrencyType::DOG_TAG_GREY), 12);
    EXPECT_EQ(reloaded->lastMountHealth(), 40);
}

TEST_F(PlayerModelTest, SaveJoinsTheTransactionItsCallerOpened) {
    const auto player = Create<PlayerModel>();
    {
        // Save must not make its writes final by itself while the caller's transaction is open.
        // Dropping this one uncommitted has to leave the store without the wallet.
        ISaveStore::Transaction transaction = store->BeginTransaction();
        player->Save();
    }  // left without a commit
    EXPECT_FALSE(store->HasKey("player_currency"));
    {
        ISaveStore::Transaction transaction = store->BeginTransaction();
        player->Save();
        EXPECT_TRUE(transaction.Commit());
    }
    EXPECT_TRUE(store->HasKey("player_currency"));
}

TEST_F(PlayerModelTest, ClearThenLoadGivesTheNewWalletWhileOtherKeysStay) {
    const auto player = Create<PlayerModel>();
    player->PlayerCurrency()->SetCurrency(CurrencyType::AMMO, 5);
    player->SetDeathCount(2);
    player->SetLoadLevelIndex(4);
    player->SetCurrentLevelIndex(3);
    // Without this Save there would be no stored wallet for Clear to remove.
    player->Save();

    player->Clear();
    EXPECT_FALSE(player->HasSavedProgress());
    EXPECT_EQ(player->PlayerCurrency()->GetCurrency(CurrencyType::AMMO), 5);  // held until Load
    player->Load();

    ExpectNewWallet(*player->PlayerCurrency());
    EXPECT_EQ(player->deathCount(), 2);
    EXPECT_EQ(player->loadLevelIndex(), 4);
    EXPECT_EQ(player->currentLevelIndex(), 3);
    // Save wrote this key even though the health was still -1, and Clear leaves it in place.
    EXPECT_TRUE(store->HasKey("lastMountHealth"));
}

TEST_F(PlayerModelTest, LoadFillsTheSameWalletSoItsListenersStay) {
    const auto player = Create<PlayerModel>();
    // Holding the pointer from before the load lets the test compare objects, not just contents.
    const std::shared_ptr<CurrencyVo> wallet = player->PlayerCurrency();
    int added = 0;
    const EventConnection connection = wallet->OnCurrencyAdd.Connect(
        [&added](CurrencyVo&, CurrencyType, const TransformVo&, CurrencySource) { ++added; });

    CurrencyVo saved;
    saved.SetCurrency(CurrencyType::DOG_TAG_GREY, 4);
    // 60 differs from the 150 set at construction. Finding it after Load shows that Load takes the
    // stored limit as it is, and that the replacement happens only when a model is made.
    saved.totalCapacity = 60;
    store->Save("player_currency", saved);
    player->Load();

    EXPECT_EQ(player->PlayerCurrency(), wallet);
    EXPECT_EQ(wallet->GetCurrency(CurrencyType::DOG_TAG_GREY), 4);
    EXPECT_EQ(wallet->totalCapacity, 60);
    wallet->AddCurrency(CurrencyType::DOG_TAG_GREY, 2, CurrencySource::GROUND);
    // The event fires once for each tag added, so adding 2 gives 2. The 4 tags that came in
    // through Load raised none, or the count would be higher.
    EXPECT_EQ(added, 2);
}

}  // namespace
}  // namespace sv
