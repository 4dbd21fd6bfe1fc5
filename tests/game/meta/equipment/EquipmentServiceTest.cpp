/*
 * Checks that wearing, swapping and removing equipment keeps the worn map, each record's state,
 * the stat totals and the signals in step, and that item definitions are read, looked up and drawn
 * correctly. The fixture starts the service, then records each stat transaction and each equipped
 * slot. Tests name a record by the address read from the inventory, act on it and compare the net
 * change with the totals. The data tests use a plain fixture that does not start the service,
 * because definition files have to be written before a start reads them.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/meta/equipment/EquipmentExtensions.h"
#include "tests/game/meta/MetaFixture.h"

namespace sv::test {
namespace {

using Changes = std::map<StatBoostType, double>;

// A transaction's entries by stat; the entries stay one per stat.
Changes Net(const StatTransaction& transaction) {
    // Entries with a delta of 0 are kept, so a test can tell a stat that was touched without
    // effect from one that was not part of the change.
    Changes net;
    for (const StatChange& change : transaction.ChangedStats) {
        // EXPECT and not ASSERT, as a fatal assertion can stand only in a function that returns
        // void. After a duplicate the later delta wins and the test has already failed.
        EXPECT_FALSE(net.contains(change.Type)) << "two entries of one stat";
        net[change.Type] = change.Delta;
    }
    return net;
}

class EquipmentServiceTest : public MetaFixture {
public:
    void SetUp() override {
        MetaFixture::SetUp();
        // Comes before the listeners so that they hear only what the tests do.
        Start();
        // The transaction arrives by value and is moved into the list, so it stays readable after
        // the dispatch.
        transactionToken_ = globalSignals->OnStatChange.AddListener(
            [this](StatTransaction t) { transactions.push_back(std::move(t)); });
        equippedToken_ = globalSignals->ItemEquipped.AddListener(
            [this](EquipmentType slot) { equipped.push_back(slot); });
    }
    // h_a Epic, h_b Common, h_a Common, a_a Rare, u_epic1 Common.
    void OwnFive() {
        // The last argument is the record's index and must equal its position in the list, since
        // the worn map refers to records by that number. Two copies of h_a with different rarities
        // let tests tell a match by index from a match by id.
        global->SetInventory({Owned(EquipmentType::Helmet, "h_a", ItemRarityType::Epic, 0),
                              Owned(EquipmentType::Helmet, "h_b", ItemRarityType::Common, 1),
                              Owned(EquipmentType::Helmet, "h_a", ItemRarityType::Common, 2),
                              Owned(EquipmentType::Armor, "a_a", ItemRarityType::Rare, 3),
                              Owned(EquipmentType::Aura, "u_epic1", ItemRarityType::Common, 4)});
    }
    EquipmentAddress At(std::int32_t index) {
        // Returns a copy of the record as it is now. Calling it again after an action shows the
        // new state, while the copy passed to the service cannot change during the call. The index
        // is not checked and must lie within the inventory.
        return global->Inventory()[static_cast<std::size_t>(index)];
    }
    std::vector<StatTransaction> transactions;
    std::vector<EquipmentType> equipped;

private:
    // Declared after the two vectors that the listeners write to, so the tokens are destroyed
    // before them.
    ListenerToken transactionToken_;
    ListenerToken equippedToken_;
};

// The load index counts from 0 and the level shown to the player from 1: level 3 is index 2. Index
// 7 shows that the section stays open afterwards.
TEST_F(EquipmentServiceTest, TheSectionOpensFromTheThirdLevel) {
    const auto player = binder->GetInstance<IPlayerModel>();
    for (const auto& [index, unlocked] : {std::pair{0, false}, {1, false}, {2, true}, {7, true}}) {
        player->SetLoadLevelIndex(index);
        EXPECT_EQ(equipment->IsEquipmentUnlocked(), unlocked) << "load index " << index;
        EXPECT_EQ(equipment->GetUnlockLevel(), 3);
    }
}

TEST_F(EquipmentServiceTest, EquippingAnEmptySlotAddsTheBaseAndTheUnlockedRarityStats) {
    OwnFive();
    equipment->Equip(At(0));
    ASSERT_EQ(transactions.size(), 1u);
    // Base Health 10, Common Health 5 and Rare Range 1; Legendary Attack 3 stays locked.
    EXPECT_EQ(Net(transactions[0]),
              (Changes{{StatBoostType::Health, 15}, {StatBoostType::Range, 1}}));
    EXPECT_EQ(equipped, (std::vector<EquipmentType>{EquipmentType::Helmet}));
    EXPECT_EQ(equipment->GetBoostValue(StatBoostType::Health), 15);
    EXPECT_EQ(At(0).State, EquipmentState::Equipped);
    // The map holds inventory indexes by slot. 0 is a real record here, so an empty slot needs
    // another value, -1.
    EXPECT_EQ(*global->CharacterEquipment().Find(EquipmentType::Helmet), 0);
    ASSERT_TRUE(equipment->GetEquippedItem(EquipmentType::Helmet));
    EXPECT_EQ(equipment->GetEquippedItem(EquipmentType::Helmet)->ItemId, "h_a");
}

// A swap is sent as one transaction that nets the old item against the new one, so listeners never
// see a moment without a helmet.
TEST_F(EquipmentServiceTest, ASecondHelmetReplacesTheFirstWithTheNetChangePerStat) {
    OwnFive();
    equipment->Equip(At(0));
    equipment->Equip(At(2));  // h_a Common: Health 15, no Range
    // Both copies give Health 15, so that entry is 15 - 15 = 0 and is still sent. Range falls from
    // 1 to 0, as its line needs a Rare copy.
    EXPECT_EQ(Net(transactions.back()),
              (Changes{{StatBoostType::Health, 0}, {StatBoostType::Range, -1}}));
    EXPECT_EQ(At(0).State, EquipmentState::Inventory);
    EXPECT_EQ(At(2).State, EquipmentState::Equipped);
    EXPECT_EQ(*global->CharacterEquipment().Find(EquipmentType::Helmet), 2);

    equipment->Equip(At(1));  // h_b: Health 12 in place of 15
    // 12 - 15 = -3. Neither helmet gives Range now, so no entry for it appears.
    EXPECT_EQ(Net(transactions.back()), (Changes{{StatBoostType::Health, -3}}));

    // Its own stats are taken off and added again, 12 - 12 = 0. Adding without taking off would
    // leave Health at 24.
    equipment->Equip(At(1));  // the one already worn: off and on again
    EXPECT_EQ(Net(transactions.back()), (Changes{{StatBoostType::Health, 0}}));
    EXPECT_EQ(equipped.size(), 4u) << "ItemEquipped each time";
    EXPECT_EQ(equipment->GetActiveBoosts().Health, 12);
    EXPECT_EQ(equipment->GetActiveBoosts().Range, 0);
}

TEST_F(EquipmentServiceTest, UnequippingEmptiesTheSlotAndSendsOnlyTheStatChange) {
    OwnFive();
    equipment->Equip(At(3));
    // Drops the signal of the Equip above, so that the check below sees only what UnEquip sends.
    equipped.clear();
    equipment->UnEquip(At(3));
    EXPECT_EQ(Net(transactions.back()), (Changes{{StatBoostType::Speed, -1}}));
    EXPECT_TRUE(equipped.empty());
    // The slot keeps its key and holds -1; a removed key would leave Find nothing to point to.
    EXPECT_EQ(*global->CharacterEquipment().Find(EquipmentType::Armor), -1);
    EXPECT_EQ(At(3).State, EquipmentState::Inventory);
    EXPECT_FALSE(equipment->GetEquippedItem(EquipmentType::Armor));
    EXPECT_EQ(equipment->GetActiveBoosts().Speed, 0);
}

// Addresses that name no owned record, or a record that is not the one worn, change nothing:
// no save, no signal, the same totals.
TEST_F(EquipmentServiceTest, AddressesThatNameNoWornRecordChangeNothing) {
    OwnFive();
    equipment->Equip(At(0));
    // A copy on purpose: the service hands out one totals object for its whole run, and a
    // reference would follow the changes it is meant to reveal.
    const ActiveStatBoosts before = equipment->GetActiveBoosts();
    // The write count is taken after the Equip, whose own save is therefore not part of the
    // comparison.
    const int inventorySaves = store->Writes("equipmentInventory");
    const std::size_t sent = transactions.size();
    // Index 5 is the first past the five records. The helmet at index 2 shares its slot and item
    // id with the worn one, so only its index shows that it is not worn; taking it off must leave
    // slot and totals alone.
    struct Case {
        const char* what;
        bool equip;
        EquipmentAddress address;
    } const cases[] = {
        {"equip index -1", true, Owned(EquipmentType::Helmet, "h_a", ItemRarityType::Epic, -1)},
        {"equip index 5", true, Owned(EquipmentType::Helmet, "h_a", ItemRarityType::Epic, 5)},
        {"unequip index -1", false, Owned(EquipmentType::Helmet, "h_a", ItemRarityType::Epic, -1)},
        {"unequip index 9", false, Owned(EquipmentType::Helmet, "h_a", ItemRarityType::Epic, 9)},
        {"unequip a helmet not worn", false, At(2)},
        {"unequip an armor never worn", false, At(3)},
    };
    for (const Case& c : cases) {
        // Both calls return nothing; the conditional only picks which one runs.
        c.equip ? equipment->Equip(c.address) : equipment->UnEquip(c.address);
        EXPECT_EQ(store->Writes("equipmentInventory"), inventorySaves) << c.what;
        EXPECT_EQ(transactions.size(), sent) << c.what;
        EXPECT_EQ(equipment->GetActiveBoosts().Health, before.Health) << c.what;
        EXPECT_EQ(equipment->GetActiveBoosts().Range, before.Range) << c.what;
        EXPECT_EQ(*global->CharacterEquipment().Find(EquipmentType::Helmet), 0) << c.what;
    }
}

// Bad data must not stop an Equip: each of the three still sends a transaction, with whatever
// stats could be read.
TEST_F(EquipmentServiceTest, ARecordWithoutADefinitionLogsAndGivesNothing) {
    global->SetInventory({Owned(EquipmentType::Helmet, "gone", ItemRarityType::Rare, 0),
                          Owned(EquipmentType::None, "h_b", ItemRarityType::Rare, 1),
                          Owned(EquipmentType::Armor, "a_none", ItemRarityType::Rare, 2)});
    equipment->Equip(At(0));
    // The transaction is sent although it is empty, so back() here has an entry to return.
    EXPECT_TRUE(Net(transactions.back()).empty());
    EXPECT_TRUE(log->Contains(LogType::Error, "Couldn't Find Item Helmet"));

    equipment->Equip(At(1));  // no slot: read from the helmet file
    EXPECT_TRUE(log->Contains(LogType::Error, "No config for None using HelmetConfig"));
    // The helmet definition of h_b is found in spite of the missing slot, and its Health of 12
    // counts.
    EXPECT_EQ(Net(transactions.back()), (Changes{{StatBoostType::Health, 12}}));

    equipment->Equip(At(2));  // a base stat of None counts nowhere but still enters
    EXPECT_TRUE(log->Contains(LogType::Error, "No Stat Type None defined cant add value"));
    // The transaction lists the value 7 under None, but no total takes it up, so Health below is
    // still 12.
    EXPECT_EQ(Net(transactions.back()), (Changes{{StatBoostType::None, 7}}));
    EXPECT_EQ(equipment->GetActiveBoosts().Health, 12);
}

// The totals are not taken from the save but built again at the start from the worn map. The
// sequence of swaps leaves h_a, a_a and u_epic1 worn; a leftover of h_b would show as Health 27.
TEST_F(EquipmentServiceTest, AfterARestartTheTotalsAreTheSumOfTheWornRecords) {
    const std::shared_ptr<ISaveStore> database = Database();
    Start(database);
    OwnFive();
    equipment->Equip(At(3));  // a_a: Speed 1
    equipment->Equip(At(4));  // u_epic1: TroopDamageAura 4
    equipment->Equip(At(0));  // h_a Epic: Health 15, Range 1
    equipment->Equip(At(1));  // h_b in its place: Health 12
    equipment->Equip(At(0));

    // A second start over the same saved data. Nothing is equipped after it, so what follows comes
    // from the records alone.
    Start(Database());
    // A reference, so the checks after InitializeBoosts below read the recalculated values.
    const ActiveStatBoosts& totals = equipment->GetActiveBoosts();
    EXPECT_EQ(totals.Health, 15);
    EXPECT_EQ(totals.Range, 1);
    EXPECT_EQ(totals.Speed, 1);
    EXPECT_EQ(totals.TroopDamageAura, 4);
    EXPECT_EQ(totals.Attack + totals.HealthRegen + totals.TroopHealthAura + totals.TroopSpeedAura +
                  totals.AuraRange,
              0);
    EXPECT_EQ(&equipment->GetActiveBoosts(), &totals) << "one totals object for the run";

    // The map in another order gives the same totals.
    const CharacterEquipmentMap& worn = global->CharacterEquipment();
    // Copied into a vector first, because the new map is filled from back to front and then
    // replaces the one that worn refers to.
    const std::vector<std::pair<EquipmentType, std::int32_t>> entries(worn.begin(), worn.end());
    CharacterEquipmentMap reversed;
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        reversed.Set(it->first, it->second);
    }
    global->SetCharacterEquipment(reversed);
    // Runs for a second time on totals already filled. It has to start from zero, or Health would
    // come to 30.
    equipment->InitializeBoosts();
    EXPECT_EQ(totals.Health, 15);
    EXPECT_EQ(totals.TroopDamageAura, 4);
}

// Items other than auras have no rarity of their own and can be drawn at any; an aura is a
// candidate only for the rarity it belongs to.
TEST_F(EquipmentServiceTest, ADrawTakesEveryNonAuraAndTheAurasOfTheRarity) {
    std::vector<ItemData> candidates;
    equipment->GetAllItemsOfRarity(ItemRarityType::Epic, candidates);
    std::vector<std::string> ids;
    for (const ItemData& item : candidates) {
        ids.push_back(item.ItemId);
    }
    // The order matters as much as the content, since the drawn number is an index into this list:
    // 4 is h_a and 6 is u_epic1.
    EXPECT_EQ(ids, (std::vector<std::string>{"a_a", "a_none", "b_dup", "s_a", "h_a", "h_b",
                                             "u_epic1", "u_epic2"}));

    struct Case {
        std::int32_t drawn;
        ProductItem item;
    } const cases[] = {
        {4, {ProductType::Equipment, 1, 4, "h_a"}},
        {0, {ProductType::Equipment, 1, 4, "a_a"}},
        {6, {ProductType::Equipment, 1, 1, "u_epic1"}},  // an aura drops as Common
        {7, {ProductType::Equipment, 1, 1, "u_epic2"}},
    };
    for (const Case& c : cases) {
        // Sets the index that the next draw takes, so each case knows its item in advance. The
        // third value of the result is the rarity number, 4 for Epic and 1 for Common.
        random->PushInt(c.drawn);
        EXPECT_EQ(equipment->GetRandomEquipmentOfRarity(ItemRarityType::Epic), c.item) << c.drawn;
    }
}

TEST_F(EquipmentServiceTest, ADrawWithNoCandidateGivesNothingAndSaysSo) {
    for (const char* file : {"helmet", "armor", "belt", "boots"}) {
        // Leaves the aura file as it is. Without the other four, only auras can be candidates, and
        // none is Legendary.
        WriteItems(file, "[]");
    }
    // Definitions are read at a start, so the emptied files take effect only after this second
    // one.
    Start();
    EXPECT_FALSE(equipment->GetRandomEquipmentOfRarity(ItemRarityType::Legendary));
    EXPECT_TRUE(log->Contains(LogType::Error, "No equipment item of rarity Legendary to draw"));
    ASSERT_TRUE(equipment->GetRandomEquipment(ItemRarityType::Rare));
    EXPECT_EQ(equipment->GetRandomEquipment(ItemRarityType::Rare)->ItemId, "u_rare");
}

// A line is locked when its rarity lies above that of the copy. The window is built from the
// address passed in, which this test does not put into the inventory.
TEST_F(EquipmentServiceTest, TheDetailWindowShowsEachRarityLineLockedAboveTheCopy) {
    const InventoryViewWindowData view =
        equipment->GetItemViewWindow(Owned(EquipmentType::Helmet, "h_a", ItemRarityType::Rare, 0));
    EXPECT_EQ(view.BaseStat, StatBoostType::Health);
    // The base alone; the 5 Health of the Common line is listed separately and not added in.
    EXPECT_EQ(view.BaseStatCount, 10);
    EXPECT_FALSE(view.Equipped);
    ASSERT_EQ(view.RarityStatDatas.size(), 3u);
    EXPECT_FALSE(view.RarityStatDatas[0].Locked);
    EXPECT_FALSE(view.RarityStatDatas[1].Locked) << "its own rarity is unlocked";
    EXPECT_TRUE(view.RarityStatDatas[2].Locked);
    EXPECT_EQ(view.RarityStatDatas[2].Stat, StatBoostType::Attack);
    EXPECT_EQ(view.RarityStatDatas[2].Value, 3);
}

// The definition files and the id table behind the service.
class EquipmentDataTest : public MetaFixture {};

// Slots come from the file an item is read from, so the same table answers for a hash without
// knowing the item's definition.
TEST_F(EquipmentDataTest, StartUpStampsEachFilesSlotAndTheLaterFileOwnsASharedId) {
    EXPECT_EQ(EquipmentExtensions::GetEquipmentTypeFromId(StringHash("h_a")), EquipmentType::None)
        << "empty before the service starts";
    Start();
    struct Case {
        const char* id;
        EquipmentType slot;
    } const cases[] = {{"h_b", EquipmentType::Helmet}, {"a_none", EquipmentType::Armor},
                       {"s_a", EquipmentType::Boots},  {"u_rare", EquipmentType::Aura},
                       {"b_dup", EquipmentType::Aura}, {"nothing", EquipmentType::None}};
    for (const Case& c : cases) {
        EXPECT_EQ(equipment->GetEquipmentType(StringHash(c.id)), c.slot) << c.id;
    }
    EXPECT_TRUE(log->Contains(LogType::Error, "Couldn't find Equipment Type, statically nothing"));

    ItemData found;
    // Two lookups, the hash table above and this search by id, have to agree on the slot of an id
    // that several files share. The result is checked first because found is filled only on
    // success.
    ASSERT_TRUE(equipment->GetItemConfig("b_dup", found));
    EXPECT_EQ(found.Type, EquipmentType::Aura) << "armor, aura, belt: the aura's comes first";
    EXPECT_FALSE(equipment->GetItemConfig("nothing", found));
}

// Uses an item made by hand and no service. The values 1, 2 and 4 give a different sum for each
// set of lines, so a wrong total shows which lines were counted: Rare gives 1 + 2 = 3, Legendary
// 7.
TEST_F(EquipmentDataTest, ARarityStatCountsFromItsOwnRarityOn) {
    ItemData item;
    item.Base = {ItemRarityType::Common, {StatBoostType::Health, 10}};
    item.RarityStats = {{ItemRarityType::Common, {StatBoostType::Attack, 1}},
                        {ItemRarityType::Rare, {StatBoostType::Attack, 2}},
                        {ItemRarityType::Legendary, {StatBoostType::Attack, 4}}};
    struct Case {
        ItemRarityType copy;
        double attack;
    } const cases[] = {{ItemRarityType::Common, 1},
                       {ItemRarityType::Uncommon, 1},
                       {ItemRarityType::Rare, 3},
                       {ItemRarityType::Epic, 3},
                       {ItemRarityType::Legendary, 7}};
    for (const Case& c : cases) {
        // New for each case, as AddStats adds to what is already there.
        ActiveStatBoosts totals;
        totals.AddStats(item, c.copy);
        EXPECT_EQ(totals.GetBoostType(StatBoostType::Attack), c.attack)
            << Enum<ItemRarityType>::ToString(c.copy);
        // The base counts for every copy, whatever its rarity.
        EXPECT_EQ(totals.Health, 10);
    }
}

TEST_F(EquipmentDataTest, ABrokenFileIsReportedAndReadsAsEmpty) {
    // "Jump" is no known stat. One bad value drops the whole file, so s_a is unknown afterwards.
    WriteItems("boots", R"([{"ItemId": "s_a", "Base": {"Data": {"Stat": "Jump", "Value": 1}}}])");
    Start();
    EXPECT_TRUE(log->Contains(LogType::Error, "Data/Config/Equipment/boots_config.json"));
    EXPECT_EQ(equipment->GetEquipmentType(StringHash("s_a")), EquipmentType::None);
    EXPECT_EQ(equipment->GetEquipmentType(StringHash("h_a")), EquipmentType::Helmet)
        << "the other files still load";
}

}  // namespace
}  // namespace sv::test
