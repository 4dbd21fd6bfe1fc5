/*
 * Works the lobby's debug page through the static OptionsConsole and checks what reaches the
 * models and services behind it. The player, purchase and global models are real ones over an
 * in-memory save store, while the currency and chest services only record their calls and the
 * equipment service answers from two fixed items. Options such as RarityId, ChestId and
 * EquipmentToGive hold a choice that the buttons use later, so a test sets them before it presses.
 * The console is reset around each test because its pages outlive the fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/core/debug/SRLobbyDebuggerModel.h"
#include "game/data/models/GlobalModel.h"
#include "game/data/models/IAPModel.h"
#include "game/data/models/PlayerModel.h"
#include "platform/engine/Engine.h"
#include "platform/ioc/InjectionBinder.h"
#include "platform/store/MemorySaveStore.h"

namespace sv {
namespace {

// Knows a helmet (in rarities 2 and 3) and an aura.
class KnownEquipment : public EquipmentService {
public:
    // For an unknown id the output is left untouched, so only the returned bool tells whether
    // itemData holds anything.
    bool GetItemConfig(const std::string& itemId, ItemData& itemData) const override {
        for (const ItemData& item : items) {
            if (item.ItemId == itemId) {
                itemData = item;
                return true;
            }
        }
        return false;
    }
    void GetAllItemsOfRarity(ItemRarityType rarity, std::vector<ItemData>& buffer) const override {
        // Only Rare, number 3 on the page, has items, and it has both. For another rarity the
        // buffer stays as it was, so granting every item works here only with RarityId at 3.
        if (rarity == ItemRarityType::Rare) {
            buffer = items;
        }
    }
    std::vector<ItemData> items = {{"helmet_1", {}, {}, EquipmentType::Helmet},
                                   {"aura_1", {}, {}, EquipmentType::Aura}};
};

class RecordingCurrencyService : public CurrencyService {
public:
    // Nothing is paid out; the claims are kept in order, so a test can compare them one by one.
    void ClaimProduct(const ProductItem& item) override { claimed.push_back(item); }
    std::vector<ProductItem> claimed;
};

class RecordingChests : public TimedChestService {
public:
    void QueueChest(TimedChestType type) override { queued.push_back(type); }
    std::vector<TimedChestType> queued;
};

class LobbyDeveloperOptionsTest : public ::testing::Test {
protected:
    static constexpr const char* kPage = "SRLobbyDebuggerModel";

    void SetUp() override {
        // Engine and console state is shared by the process, so it is cleared before the test as
        // well as after it.
        Engine::Reset();
        OptionsConsole::Reset();
        OptionsConsole::SetEnabled(true);
        binder.Bind<ISaveStore>().ToValue(std::static_pointer_cast<ISaveStore>(store));
        binder.Bind<ModelSignals>().ToValue(std::make_shared<ModelSignals>());
        binder.Bind<IGlobalModel>().To<GlobalModel>().ToSingleton();
        binder.Bind<IPlayerModel>().To<PlayerModel>().ToSingleton();
        binder.Bind<IIAPModel>().To<IAPModel>().ToSingleton();
        binder.Bind<CurrencyService>().ToValue(std::static_pointer_cast<CurrencyService>(currency));
        binder.Bind<EquipmentService>()
            .ToValue(std::static_pointer_cast<EquipmentService>(equipment))
            .ToInject(false);
        // The recording service only notes what is queued: none of its collaborators is needed.
        binder.Bind<TimedChestService>()
            .ToValue(std::static_pointer_cast<TimedChestService>(chests))
            .ToInject(false);
        // Comes after the services and models, which have to be bound when the model is resolved
        // on the next line.
        binder.Bind<SRLobbyDebuggerModel>().ToSingleton();
        model = binder.GetInstance<SRLobbyDebuggerModel>();
        OptionsConsole::AddOptionContainer(model);
    }
    void TearDown() override {
        OptionsConsole::Reset();
        Engine::Reset();
    }

    // Asks for no new reading, so a changed value appears here only if the console refreshed the
    // line itself after an announcement.
    static std::optional<OptionValue> Shown(const std::string& option) {
        return OptionsConsole::Shown(kPage, option);
    }
    // The explicit std::string keeps the literal from being passed as a pointer, which could
    // convert to bool.
    static OptionValue Text(const char* text) { return OptionValue{std::string(text)}; }

    std::shared_ptr<MemorySaveStore> store = std::make_shared<MemorySaveStore>();
    std::shared_ptr<RecordingCurrencyService> currency = std::make_shared<RecordingCurrencyService>();
    std::shared_ptr<KnownEquipment> equipment = std::make_shared<KnownEquipment>();
    std::shared_ptr<RecordingChests> chests = std::make_shared<RecordingChests>();
    InjectionBinder binder;
    std::shared_ptr<SRLobbyDebuggerModel> model;
};

TEST_F(LobbyDeveloperOptionsTest, SettingANumberAnnouncesTheNameThatFollowsIt) {
    std::vector<std::string> announced;
    model->AddPropertyChanged([&](const void* sender, const std::string& name) {
        EXPECT_EQ(sender, model.get());
        announced.push_back(name);
    });
    EXPECT_EQ(Shown("Rarity"), Text("Common"));

    ASSERT_TRUE(OptionsConsole::Set(kPage, "RarityId", 3));
    EXPECT_EQ(Shown("Rarity"), Text("Rare")) << "the console re-read the announced line";
    // 9 lies above the range and is cut to 5, which is Legendary. The name is announced for this
    // write too.
    ASSERT_TRUE(OptionsConsole::Set(kPage, "RarityId", 9));
    EXPECT_EQ(Shown("RarityId"), OptionValue{5}) << "kept to its range";
    EXPECT_EQ(Shown("Rarity"), Text("Legendary"));
    // Chests have their own numbering: 2 is Rare here, whereas Rare is 3 among the item rarities.
    ASSERT_TRUE(OptionsConsole::Set(kPage, "ChestId", 2));
    EXPECT_EQ(Shown("Chest"), Text("Rare"));
    // Three writes give three announcements, each with the name of the dependent text and not of
    // the number that was set.
    EXPECT_EQ(announced, (std::vector<std::string>{"Rarity", "Rarity", "Chest"}));

    // Written straight to the field, past the console, to get a number that has no chest name.
    model->chestId = 7;
    EXPECT_EQ(model->Chest(), "7") << "a number no chest has is shown as it is";
}

TEST_F(LobbyDeveloperOptionsTest, EquipmentIsGrantedOnlyForKnownItemsWithTheRarityRule) {
    ASSERT_TRUE(OptionsConsole::Set(kPage, "RarityId", 3));
    // An empty text and an unknown id are treated alike: the button is accepted, but no claim is
    // made.
    for (const char* unknown : {"", "no_such_item"}) {
        ASSERT_TRUE(OptionsConsole::Set(kPage, "EquipmentToGive", std::string(unknown)));
        ASSERT_TRUE(OptionsConsole::Press(kPage, "AddEquipment"));
    }
    EXPECT_TRUE(currency->claimed.empty());

    for (const char* item : {"helmet_1", "aura_1"}) {
        ASSERT_TRUE(OptionsConsole::Set(kPage, "EquipmentToGive", std::string(item)));
        ASSERT_TRUE(OptionsConsole::Press(kPage, "AddEquipment"));
    }
    ASSERT_EQ(currency->claimed.size(), 2u);
    // The third value is the rarity: the helmet takes the chosen 3, while the aura gets 1 whatever
    // was chosen.
    EXPECT_EQ(currency->claimed[0],
              (ProductItem{ProductType::Equipment, 1, 3, std::string("helmet_1")}));
    EXPECT_EQ(currency->claimed[1],
              (ProductItem{ProductType::Equipment, 1, 1, std::string("aura_1")}))
        << "auras and abilities come in the first rarity";

    currency->claimed.clear();
    ASSERT_TRUE(OptionsConsole::Press(kPage, "AddEveryEquipment"));
    ASSERT_EQ(currency->claimed.size(), 2u);
    // The second claim is the aura, and here it keeps rarity 3: the first-rarity rule applies to
    // single grants, not to this button.
    EXPECT_EQ(currency->claimed[1].Target, 3);
}

TEST_F(LobbyDeveloperOptionsTest, DeletingAllEquipmentEmptiesAndSavesBoth) {
    const auto global = binder.GetInstance<IGlobalModel>();
    global->SetInventory({EquipmentAddress{EquipmentType::Helmet, ItemRarityType::Rare, "helmet_1"}});
    CharacterEquipmentMap worn;
    worn.Set(EquipmentType::Helmet, 0);
    global->SetCharacterEquipment(worn);
    // Saved while still filled, so the store holds real entries; otherwise an empty result after
    // loading would prove nothing about the deletion.
    global->SaveInventory();
    global->SaveCharacterEquipment();

    ASSERT_TRUE(OptionsConsole::Press(kPage, "DeleteAllEquipment"));
    EXPECT_TRUE(global->Inventory().empty());
    EXPECT_EQ(global->CharacterEquipment().size(), 0u);
    // A second binder builds its own global model over the same store, so Load shows what was
    // really saved and not what the first model holds in memory.
    InjectionBinder again;
    again.Bind<ISaveStore>().ToValue(std::static_pointer_cast<ISaveStore>(store));
    again.Bind<ModelSignals>().ToValue(std::make_shared<ModelSignals>());
    again.Bind<IGlobalModel>().To<GlobalModel>().ToSingleton();
    again.GetInstance<IGlobalModel>()->Load();
    EXPECT_TRUE(again.GetInstance<IGlobalModel>()->Inventory().empty());
    EXPECT_EQ(again.GetInstance<IGlobalModel>()->CharacterEquipment().size(), 0u);
}

TEST_F(LobbyDeveloperOptionsTest, QueueChestAsksForTheChosenType) {
    // Chosen before the press, since the button queues whatever type ChestId names; 3 is Epic.
    ASSERT_TRUE(OptionsConsole::Set(kPage, "ChestId", 3));
    ASSERT_TRUE(OptionsConsole::Press(kPage, "QueueChest"));
    EXPECT_EQ(chests->queued, std::vector<TimedChestType>{TimedChestType::Epic});
    EXPECT_EQ(Shown("networkAvailable"), OptionValue{true});
}

}  // namespace
}  // namespace sv
