/*
 * Sets up the meta-game's models and services on small files in temporary folders, so that tests
 * depend on no shipped equipment data. SetUp writes the files and points the resource root at
 * them, but a test or derived fixture must call Start() itself before it uses the services. Each
 * Start() builds a new binder with new singletons, while the signals, scripted random and log stay
 * the same objects for the whole test. State therefore passes from one start to the next only
 * through the store handed in or through those shared objects.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "game/data/models/GlobalModel.h"
#include "game/data/models/IAPModel.h"
#include "game/data/models/PlayerModel.h"
#include "game/data/signals/GlobalSignals.h"
#include "game/data/signals/ModelSignals.h"
#include "game/meta/equipment/EquipmentService.h"
#include "game/meta/items/CurrencyService.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/ui/LocalizationManager.h"
#include "platform/ioc/InjectionBinder.h"
#include "platform/store/IClock.h"
#include "platform/store/MemorySaveStore.h"
#include "platform/store/ScriptedRandom.h"
#include "platform/store/SqliteDatabase.h"
#include "platform/store/SqliteSaveStore.h"
#include "tests/support/TempFolder.h"

namespace sv::test {

// A store that counts the writes of each key.
class CountingStore : public MemorySaveStore {
public:
    bool SaveText(std::string_view key, std::string_view text) override {
        // Counted before the write is attempted, so a save that returns false counts too.
        ++writes[std::string(key)];
        return MemorySaveStore::SaveText(key, text);
    }
    // Looks the key up without inserting it. A key that was never written gives 0.
    int Writes(const std::string& key) const {
        const auto it = writes.find(key);
        return it == writes.end() ? 0 : it->second;
    }
    std::map<std::string, int> writes;
};

// The meta-game's services over a store, built as the application context builds them, on
// the small equipment files and texts below (in an assets folder of their own):
//   helmet  h_a (Health 10; Common Health 5, Rare Range 1, Legendary Attack 3), h_b (Health 12)
//   armor   a_a (Speed 1), a_none (a base stat of None)
//   belt    b_dup (Attack 2)
//   boots   s_a (Range 2)
//   aura    u_common (Common, TroopHealthAura 20), u_epic1 (Epic, TroopDamageAura 4),
//           u_rare (Rare, AuraRange 2), u_epic2 (Epic, TroopSpeedAura 1),
//           b_dup (Uncommon, AuraRange 1): the belt's id again
class MetaFixture : public ::testing::Test {
public:
    void SetUp() override {
        // The sink is added first, so messages from the loading below are captured as well.
        Debug::AddSink(log);
        // The root is shared by the whole process, so it is remembered before it is replaced and
        // put back in TearDown.
        previousRoot_ = Resources::assetsRoot();
        // The files vary the form of Rarity on purpose of coverage: a number for h_a, a name in
        // the aura file, and no entry at all for h_b.
        WriteItems(
            "helmet",
            R"([{"ItemId": "h_a", "Base": {"Rarity": 1, "Data": {"Stat": "Health", "Value": 10}},
             "RarityStats": [{"Rarity": "Common", "Data": {"Stat": "Health", "Value": 5}},
                             {"Rarity": "Rare", "Data": {"Stat": "Range", "Value": 1}},
                             {"Rarity": "Legendary", "Data": {"Stat": "Attack", "Value": 3}}]},
            {"ItemId": "h_b", "Base": {"Data": {"Stat": "Health", "Value": 12}}}])");
        WriteItems("armor", R"([{"ItemId": "a_a", "Base": {"Data": {"Stat": "Speed", "Value": 1}}},
            {"ItemId": "a_none", "Base": {"Data": {"Stat": "None", "Value": 7}}}])");
        WriteItems("belt",
                   R"([{"ItemId": "b_dup", "Base": {"Data": {"Stat": "Attack", "Value": 2}}}])");
        WriteItems("boots",
                   R"([{"ItemId": "s_a", "Base": {"Data": {"Stat": "Range", "Value": 2}}}])");
        // As b_dup is also a belt, an id alone does not identify an item; its type is needed too.
        WriteItems("aura", R"([
            {"ItemId": "u_common", "Base": {"Rarity": "Common", "Data": {"Stat": "TroopHealthAura", "Value": 20}}},
            {"ItemId": "u_epic1", "Base": {"Rarity": "Epic", "Data": {"Stat": "TroopDamageAura", "Value": 4}}},
            {"ItemId": "u_rare", "Base": {"Rarity": "Rare", "Data": {"Stat": "AuraRange", "Value": 2}}},
            {"ItemId": "u_epic2", "Base": {"Rarity": "Epic", "Data": {"Stat": "TroopSpeedAura", "Value": 1}}},
            {"ItemId": "b_dup", "Base": {"Rarity": "Uncommon", "Data": {"Stat": "AuraRange", "Value": 1}}}])");
        // Only h_a has an equipment name here. "Chest2" and "Chest/2" are separate keys on
        // different levels of the tree, and the Nuke text uses {1} where the Bucks text uses {0}.
        assets.Write("Localization/en.json", R"({
            "Rewards": {"Magnet": "Magnet", "Bucks": "Bucks", "Storage": "Storage Boost",
                        "Chest2": "Rare Chest", "MiniShopOffer": {"Bucks": "{0} Bucks!",
                        "Nuke": "{1} Nukes", "Storage": "Bigger storage", "Chest/2": "A {0}x chest"}},
            "Equipment": {"h_a": "Scout Helmet"}})");
        Resources::SetAssetsRoot(assets.path());
        // Must follow the change of root, so that the texts come from the en.json written above.
        LocalizationManager::Reload();
    }
    void TearDown() override {
        // The engine is reset while the test's files are still the current ones. The root is
        // restored before the texts are reloaded, or the next test would start with these, and the
        // sink goes last to catch messages from the steps before it.
        Engine::Reset();
        Resources::SetAssetsRoot(previousRoot_);
        LocalizationManager::Reload();
        Debug::RemoveSink(log);
    }

    // `file` is the short name, so "belt" becomes belt_config.json. `items` must be a complete
    // JSON array, because it is pasted unchanged as the value of "Items".
    void WriteItems(const std::string& file, const std::string& items) const {
        assets.Write("Data/Config/Equipment/" + file + "_config.json",
                     "{\"Items\": " + items + "}");
    }

    // The services over `over`, as a new start of the game makes them.
    void Start(std::shared_ptr<ISaveStore> over) {
        // Replacing the binder is what imitates a new process: the singletons below are created
        // again and must read their state from `over`.
        binder = std::make_shared<InjectionBinder>();
        binder->Bind<ISaveStore>().ToValue(over);
        binder->Bind<ModelSignals>().ToValue(modelSignals);
        binder->Bind<GlobalSignals>().ToValue(globalSignals);
        binder->Bind<IRandom>().ToValue(std::static_pointer_cast<IRandom>(random)).ToName("meta");
        // As singletons, the models the services receive are the same objects as `iap` and
        // `global`, so a test that changes those changes what the services see.
        binder->Bind<IIAPModel>().To<IAPModel>().ToSingleton();
        binder->Bind<IGlobalModel>().To<GlobalModel>().ToSingleton();
        binder->Bind<IPlayerModel>().To<PlayerModel>().ToSingleton();
        binder->Bind<EquipmentService>().ToSingleton();
        binder->Bind<CurrencyService>().ToSingleton();
        iap = binder->GetInstance<IIAPModel>();
        global = binder->GetInstance<IGlobalModel>();
        equipment = binder->GetInstance<EquipmentService>();
        currency = binder->GetInstance<CurrencyService>();
    }
    // Uses the same in-memory store each time, so saved texts and write counts survive a second
    // call.
    void Start() { Start(store); }
    // The device's database in a folder of the test, opened anew.
    std::shared_ptr<ISaveStore> Database() const {
        // Static, so that the clock outlives every store returned from here.
        static const SystemClock clock;
        // Each call opens the same path, so a later store finds what an earlier one saved. In
        // Start(Database()) the new one is opened before Start drops the previous binder.
        return std::make_shared<SqliteSaveStore>(SqliteDatabase::Open(device.path(), clock));
    }

    // An owned record as the inventory holds it.
    static EquipmentAddress Owned(EquipmentType type, const char* id, ItemRarityType rarity,
                                  std::int32_t index) {
        EquipmentAddress address;
        address.Type = type;
        address.ItemId = id;
        address.Rarity = rarity;
        address.Index = index;
        return address;
    }

    // The folders are declared before the binder and services and are therefore destroyed after
    // them, when a database in `device` is no longer held by those.
    TempFolder assets;
    TempFolder device;
    std::shared_ptr<CountingStore> store = std::make_shared<CountingStore>();
    std::shared_ptr<ModelSignals> modelSignals = std::make_shared<ModelSignals>();
    std::shared_ptr<GlobalSignals> globalSignals = std::make_shared<GlobalSignals>();
    std::shared_ptr<ScriptedRandom> random = std::make_shared<ScriptedRandom>();
    std::shared_ptr<CapturingLogSink> log = std::make_shared<CapturingLogSink>();
    std::shared_ptr<InjectionBinder> binder;
    std::shared_ptr<IIAPModel> iap;
    std::shared_ptr<IGlobalModel> global;
    std::shared_ptr<EquipmentService> equipment;
    std::shared_ptr<CurrencyService> currency;

private:
    std::filesystem::path previousRoot_;
};

}  // namespace sv::test
