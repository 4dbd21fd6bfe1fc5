/*
 * Drives the lobby's equipment section and its item detail window by taps and signals, and checks
 * their texts, pictures and the signals they send. The fixture boots a lobby, Own fills the global
 * model's inventory, and the Open helpers wait until a screen is there. Both windows work on the
 * same inventory and EquipmentService, so equipping in the detail window changes the section
 * beneath it. A test therefore fills the bag before it opens a screen, or sends a purchase signal
 * after changing it. The last two tests need no lobby: one feeds times to the click guard, the
 * other checks number texts and texture paths.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "game/data/enums/PoolKey.h"
#include "game/data/models/IEntityDataModel.h"
#include "game/data/models/IGlobalModel.h"
#include "game/data/models/IIAPModel.h"
#include "game/data/models/ILevelConfigDataModel.h"
#include "game/data/screens/LobbyScreens.h"
#include "game/data/vo/UnitVo.h"
#include "game/data/vo/WeaponVo.h"
#include "game/meta/equipment/EquipmentService.h"
#include "game/ui/lobby/EquipmentVisuals.h"
#include "game/ui/lobby/EquipmentWindow.h"
#include "game/ui/lobby/InventoryItem.h"
#include "game/ui/lobby/InventoryViewWindow.h"
#include "game/ui/lobby/RarityStatView.h"
#include "game/ui/lobby/SlotItem.h"
#include "game/ui/universal/PurchaseClickGuard.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/engine/rendering/SpriteAsset.h"
#include "platform/engine/ui/UIDriver.h"
#include "tests/game/meta/MetaFixture.h"
#include "tests/game/ui/lobby/LobbyTest.h"

namespace sv::test {
namespace {

// A pointer to the fixture's static helper, so tests here can build addresses without deriving
// from MetaFixture. The last argument counts up from 0 within each bag.
constexpr auto Owned = &MetaFixture::Owned;

// Keeps order and duplicates, so one comparison checks the sorting and the number of records
// together.
std::vector<std::string> Ids(const std::vector<InventoryItemData>& list) {
    std::vector<std::string> ids;
    for (const InventoryItemData& item : list) {
        ids.push_back(item.Address.ItemId);
    }
    return ids;
}

class EquipmentScreenTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        BootLobby(3);
    }

    void Own(std::vector<EquipmentAddress> items) {
        Shared<IGlobalModel>()->SetInventory(std::move(items));
    }
    // Waits at most 10 frames and gives null if the screen has not come by then. A screen already
    // open under the key ends the wait at once, so a test that wants a new window has to clear the
    // old one first.
    GameObject* Open(std::string_view key, std::any param = {}) {
        ScreenSignalsExt::Open(screens(), key, std::move(param));
        for (int frame = 0; frame < 10 && ScreenObject(key) == nullptr; ++frame) {
            Frames(1);
        }
        return ScreenObject(key);
    }
    EquipmentWindow* OpenSection() {
        Open(LobbyScreens::EquipmentSection);
        return ScreenView<EquipmentWindow>(LobbyScreens::EquipmentSection);
    }
    // The address travels as the screen's std::any parameter, the same kind of value that a tap on
    // an inventory cell sends.
    InventoryViewWindow* OpenDetail(const EquipmentAddress& address) {
        Open(LobbyScreens::InventoryView, address);
        return ScreenView<InventoryViewWindow>(LobbyScreens::InventoryView);
    }
    // Finds a cell by its slot type, not by its place in the list; null if no cell has that type.
    static SlotItem* Slot(EquipmentWindow& window, EquipmentType type) {
        for (const Ref<SlotItem>& cell : window.slotItems) {
            if (cell && cell->slot == type) {
                return cell.get();
            }
        }
        return nullptr;
    }
    // Counts frames, not clock time: one is taken as 1/60 s, so 0.9 s is about 54 frames, also
    // while the time scale is 0.
    void RunUnscaled(float seconds) {
        for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) {
            Frames(1);
        }
    }
    // All changes go out as one transaction. That matters for the alerts: changes of one
    // transaction are shown in turn, while a further transaction replaces the run.
    void Announce(std::vector<StatChange> changes) {
        Shared<GlobalSignals>()->OnStatChange.Dispatch(StatTransaction{std::move(changes)});
    }
};

TEST_F(EquipmentScreenTest, AnEmptyBagShowsTheEmptyViewAndItsOffersUntilTheFirstItemArrives) {
    EquipmentWindow* window = OpenSection();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->currentInventory().empty());
    EXPECT_TRUE(window->emptyInventory->activeSelf());
    // The shipped file sells one equipment offer.
    EXPECT_TRUE(window->offerArea->gameObject()->activeSelf());
    ASSERT_EQ(window->offerTiles().size(), 1u);
    const Ref<SpecialOfferView> tile = window->offerTiles()[0];
    // The tile holds its product as a hash, while the click signal below carries the id as text.
    EXPECT_EQ(tile->ProductId, StringHash("equipment_starter_pack"));
    {
        SignalSpy<std::string, PurchaseType> purchases(Shared<IAPSignals>()->OnPurchaseClick);
        UIDriver::Tap(*tile->purchaseButton->gameObject());
        ASSERT_EQ(purchases.count(), 1u);
        EXPECT_EQ(std::get<0>(purchases.calls[0]), "equipment_starter_pack");
        EXPECT_EQ(std::get<1>(purchases.calls[0]), PurchaseType::Offer);
    }
    EXPECT_EQ(window->inventoryList->itemCount(), 0);
    for (const Ref<SlotItem>& cell : window->slotItems) {
        EXPECT_TRUE(cell->noItem->activeSelf()) << Enum<EquipmentType>::ToString(cell->slot);
    }

    Own({Owned(EquipmentType::Boots, "boots_combat", ItemRarityType::Common, 0)});
    // The product named here is not the item that arrived. The window takes its content from the
    // inventory as it stands when the signal comes.
    Shared<IAPSignals>()->OnProductPurchased.Dispatch("small_bucks");
    EXPECT_FALSE(window->emptyInventory->activeSelf());
    EXPECT_EQ(window->inventoryList->itemCount(), 1);
    EXPECT_EQ(Ids(window->currentInventory()), (std::vector<std::string>{"boots_combat"}));
    // The offer tiles stay as they were.
    ASSERT_EQ(window->offerTiles().size(), 1u);
    // Compares the tile object itself, so a tile built again from the same offer would fail.
    EXPECT_EQ(window->offerTiles()[0], tile);
}

TEST_F(EquipmentScreenTest, TheSortButtonOrdersByQualityThenBySlotAndIdAndATapOpensTheShownRecord) {
    // In bag order a, b, c, d with rarities 2, 5, 2, 1, and an armor last.
    Own({Owned(EquipmentType::Helmet, "helmet_recruit", ItemRarityType::Uncommon, 0),
         Owned(EquipmentType::Helmet, "helmet_ranger", ItemRarityType::Legendary, 1),
         Owned(EquipmentType::Helmet, "helmet_officer", ItemRarityType::Uncommon, 2),
         Owned(EquipmentType::Armor, "armor_vest", ItemRarityType::Common, 3),
         Owned(EquipmentType::Helmet, "helmet_sniper", ItemRarityType::Common, 4)});
    EquipmentWindow* window = OpenSection();
    ASSERT_NE(window, nullptr);
    SignalSpy<OpenNormalPanelArgs> opened(screens().OpenPanel);

    struct Case {
        const char* label;
        std::vector<std::string> order;
    };
    // "Quality" sorts by falling rarity and keeps bag order among equals: ranger with 5, then
    // recruit before officer with 2 each, then vest before sniper with 1 each. "Items" puts
    // helmets before armor and sorts by id within a slot: officer, ranger, recruit, sniper, then
    // the vest. The third case shows that a second tap leads back to the first order.
    const std::vector<Case> cases{
        {"Quality",
         {"helmet_ranger", "helmet_recruit", "helmet_officer", "armor_vest", "helmet_sniper"}},
        {"Items",
         {"helmet_officer", "helmet_ranger", "helmet_recruit", "helmet_sniper", "armor_vest"}},
        {"Quality",
         {"helmet_ranger", "helmet_recruit", "helmet_officer", "armor_vest", "helmet_sniper"}},
    };
    for (std::size_t c = 0; c < cases.size(); ++c) {
        // The first round takes the window as it opened, which makes "Quality" the starting order;
        // a tap comes before each later one.
        if (c > 0) {
            UIDriver::Tap(*window->filterButton->gameObject());
        }
        EXPECT_EQ(window->filterLabel->text(), cases[c].label);
        EXPECT_EQ(Ids(window->currentInventory()), cases[c].order) << cases[c].label;
        // The first cell shows, and opens, the first record of the sorted list.
        GameObject* cell = window->inventoryList->CellFor(0);
        ASSERT_NE(cell, nullptr);
        // Built from the expected id and the rarity of the record at index 0, so a cell still
        // showing the previous order's picture is caught.
        const auto* shown = Resources::Load<SpriteAsset>(EquipmentVisuals::ItemPicturePath(
            cases[c].order[0], window->currentInventory()[0].Address.Rarity));
        ASSERT_NE(shown, nullptr) << cases[c].order[0];
        EXPECT_EQ(cell->GetComponent<InventoryItem>()->picture->sprite(), shown->sprite);
        // The spy keeps counting over all rounds, so a tap is judged by the increase of one and by
        // the latest call.
        const std::size_t before = opened.count();
        UIDriver::Tap(*cell);
        ASSERT_EQ(opened.count(), before + 1) << cases[c].label;
        const auto& args = std::get<0>(opened.calls.back());
        EXPECT_EQ(args.PanelKey, LobbyScreens::InventoryView);
        // The pointer form of any_cast gives null on another type, so a wrong parameter fails the
        // assertion below and does not throw.
        const auto* address = std::any_cast<EquipmentAddress>(&args.PanelParam);
        ASSERT_NE(address, nullptr);
        EXPECT_EQ(address->ItemId, cases[c].order[0]) << cases[c].label;
    }
    // The Legendary copy shows its golden picture.
    EXPECT_EQ(EquipmentVisuals::ItemPicturePath("helmet_ranger", ItemRarityType::Legendary),
              "Textures/Equipment/helmet_ranger_gold");
    EXPECT_FALSE(log->Contains("Failed to load")) << "every picture of the shipped items is there";
}

TEST_F(EquipmentScreenTest, StatChangesShowOneAlertAfterTheOtherAndANewChangeEndsTheOldRun) {
    EquipmentWindow* window = OpenSection();
    ASSERT_NE(window, nullptr);
    GameObject& alert = *window->alertView->gameObject();
    // Alerts count real time: a paused game still sees them go.
    Time::SetTimeScale(0.0f);

    Announce({{0.0, StatBoostType::Health}});
    EXPECT_FALSE(alert.activeSelf()) << "a net change of 0 shows nothing";

    // An alert line lasts 1 s. At 0.9 s the health line still stands, at 1.1 s the attack line has
    // followed it, and at 2.2 s both are through. Gains are green with a plus sign, losses red.
    Announce({{5.0, StatBoostType::Health}, {-3.0, StatBoostType::Attack}});
    EXPECT_TRUE(alert.activeSelf());
    EXPECT_EQ(window->alertView->alertText->text(), "+5 Health");
    EXPECT_EQ(window->alertView->alertText->color(), (Color{0, 1, 0, 1}));
    RunUnscaled(0.9f);
    EXPECT_EQ(window->alertView->alertText->text(), "+5 Health");
    RunUnscaled(0.2f);
    EXPECT_TRUE(alert.activeSelf());
    EXPECT_EQ(window->alertView->alertText->text(), "-3 Attack");
    EXPECT_EQ(window->alertView->alertText->color(), (Color{1, 0, 0, 1}));
    RunUnscaled(1.1f);
    EXPECT_FALSE(alert.activeSelf());

    Announce({{5.0, StatBoostType::Health}, {-3.0, StatBoostType::Attack}});
    RunUnscaled(0.5f);
    // This comes half a second into the first run, whose attack line would be due half a second
    // later.
    Announce({{1.5, StatBoostType::Range}});
    EXPECT_EQ(window->alertView->alertText->text(), "+1.5 Range");
    // It is now 1.6 s since the first announcement, the middle of the time in which the old attack
    // line would show. The range line has had its own second as well, so the alert has to be off.
    RunUnscaled(1.1f);
    EXPECT_FALSE(alert.activeSelf()) << "the first run's attack line never comes";
    // Another second goes past the end of the first run, in case a line of it came late.
    RunUnscaled(1.0f);
    EXPECT_FALSE(alert.activeSelf());
}

TEST_F(EquipmentScreenTest, TheFiguresAddTheSoldierAndTenSecondsOfHisWeaponRoundedHalfToEven) {
    const auto unit = std::dynamic_pointer_cast<UnitVo>(
        Shared<IEntityDataModel>()->GetDataFor(PoolKey::PlayerPrefab));
    ASSERT_TRUE(unit);
    // The lookup hands out the shared weapon record, so the values written in the loop below are
    // the ones the window calculates with.
    std::shared_ptr<WeaponVo> weapon;
    ASSERT_TRUE(Shared<ILevelConfigDataModel>()->GetWeaponConfig(unit->weaponType, weapon));
    Own({Owned(EquipmentType::Helmet, "helmet_recruit", ItemRarityType::Common, 0),
         Owned(EquipmentType::Belt, "belt_ammo", ItemRarityType::Common, 1)});
    const auto equipment = Shared<EquipmentService>();
    // Equip leaves the record in the model's inventory: index 1 is still the belt after the helmet
    // at index 0 is worn.
    equipment->Equip(Shared<IGlobalModel>()->Inventory()[0]);
    equipment->Equip(Shared<IGlobalModel>()->Inventory()[1]);

    // 5 damage every 2 s is 2.5 per second, shown as 2; 7 every 2 s is 3.5, shown as 4.
    struct Case {
        std::int32_t damage;
        std::string attack;
    };
    // Attack is the rounded damage per second times ten, plus the belt's 2. For 5 damage, 2.5
    // rounds to the even 2, and 2 x 10 + 2 = 22; for 7 damage, 3.5 rounds to 4, and 4 x 10 + 2 =
    // 42. Rounding halves up would give 32 in the first case, and rounding after the times ten
    // would give 27 and 37.
    for (const Case& c : {Case{5, "22"}, Case{7, "42"}}) {
        // A chance of 1 and a range of 0 keep those two values out of the result, which leaves
        // damage divided by delay.
        weapon->damageChance = 1.0f;
        weapon->damage = c.damage;
        weapon->fireDelay = 2.0f;
        weapon->damageRange = 0.0f;
        EquipmentWindow* window = OpenSection();
        ASSERT_NE(window, nullptr);
        // The recruit helmet's 20 health; the ammo belt's 2 attack.
        EXPECT_EQ(window->healthAmount->text(), std::to_string(unit->unitStatsVo.maxHealth + 20));
        EXPECT_EQ(window->attackAmount->text(), c.attack) << "damage " << c.damage;
        // The section is closed and given two frames to go, so the next round opens a new one that
        // works out its figures from the changed weapon.
        ScreenSignalsExt::Clear(screens(), LobbyScreens::EquipmentSection);
        Frames(2);
    }
}

TEST_F(EquipmentScreenTest, TheDetailWindowShowsStatsPerRarityOnlyForItemsThatHaveThem) {
    // This helmet is in no bag: the address alone is enough for the window to draw the item and
    // offer to equip it.
    OpenDetail(Owned(EquipmentType::Helmet, "helmet_recruit", ItemRarityType::Uncommon, 0));
    InventoryViewWindow* helmet = ScreenView<InventoryViewWindow>(LobbyScreens::InventoryView);
    ASSERT_NE(helmet, nullptr);
    EXPECT_EQ(helmet->title->text(), "Recruit Helmet");
    EXPECT_EQ(helmet->flavor->text(), "Standard issue, dented twice.");
    EXPECT_EQ(helmet->abilityText->text(), "Adds health to your soldier.");
    EXPECT_EQ(helmet->baseStatAmount->text(), "20");
    // The regular objects and the ability objects exclude each other. An item with stats shows the
    // first group; the aura and the retired helmet below show the second.
    EXPECT_TRUE(helmet->regularObjects[0]->activeSelf());
    EXPECT_FALSE(helmet->abilityObjects[0]->activeSelf());
    EXPECT_TRUE(helmet->equipObject->activeSelf());
    EXPECT_FALSE(helmet->unequipObject->activeSelf());
    struct Line {
        ItemRarityType rarity;
        std::string text;
        bool locked;
    };
    // Common has no line of its own and keeps the template's look.
    const std::vector<Line> lines{{ItemRarityType::Common, "", false},
                                  {ItemRarityType::Uncommon, "+10 Health", false},
                                  {ItemRarityType::Rare, "+1 Health Regen", true},
                                  {ItemRarityType::Epic, "+20 Health", true},
                                  {ItemRarityType::Legendary, "+2 Health Regen", true}};
    // A line is open up to the item's own rarity and locked above it. For this Uncommon helmet the
    // lock and the gray text begin at Rare.
    for (const Line& line : lines) {
        RarityStatView* view = nullptr;
        // Views are matched by their rarityType, so their order in the window does not matter.
        for (const Ref<RarityStatView>& candidate : helmet->rarityViews) {
            if (candidate->rarityType == line.rarity) {
                view = candidate.get();
            }
        }
        ASSERT_NE(view, nullptr);
        const std::string name = Enum<ItemRarityType>::ToString(line.rarity);
        EXPECT_EQ(view->description->text(), line.text) << name;
        if (!line.text.empty()) {
            EXPECT_EQ(view->lockObject->activeSelf(), line.locked) << name;
            EXPECT_EQ(view->description->color(), line.locked ? Color::gray() : Color::white())
                << name;
        }
    }
    // Open returns as soon as it finds a screen under the key, so the helmet's window has to be
    // gone before the next address is opened, or the checks would read the old one.
    ScreenSignalsExt::Clear(screens(), LobbyScreens::InventoryView);
    Frames(2);

    // An aura and an item whose definition is gone: picture and texts, no stat lines.
    for (const EquipmentAddress& address :
         {Owned(EquipmentType::Aura, "aura_rally", ItemRarityType::Common, 0),
          Owned(EquipmentType::Helmet, "helmet_retired", ItemRarityType::Rare, 0)}) {
        InventoryViewWindow* window = OpenDetail(address);
        ASSERT_NE(window, nullptr);
        EXPECT_FALSE(window->regularObjects[0]->activeSelf()) << address.ItemId;
        EXPECT_TRUE(window->abilityObjects[0]->activeSelf()) << address.ItemId;
        ScreenSignalsExt::Clear(screens(), LobbyScreens::InventoryView);
        Frames(2);
    }
    EXPECT_EQ(ScreenObject(LobbyScreens::InventoryView), nullptr);
    // Without stats no stat icon is asked for, hence no message about one. The picture is still
    // looked up by id, so the retired helmet's missing picture is reported.
    EXPECT_FALSE(log->Contains("Failed to load Base Stat Icon"));
    EXPECT_TRUE(log->Contains(LogType::Error, "Failed to load Item Icon helmet_retired"));
}

TEST_F(EquipmentScreenTest, EquippingFromTheDetailWindowClosesItAndRefreshesTheSectionInTheSameTap) {
    Own({Owned(EquipmentType::Helmet, "helmet_recruit", ItemRarityType::Common, 0),
         Owned(EquipmentType::Boots, "boots_combat", ItemRarityType::Common, 1)});
    EquipmentWindow* section = OpenSection();
    ASSERT_NE(section, nullptr);
    // The starting figure is kept as text and compared as a difference, so the test does not
    // depend on the soldier's base health.
    const std::string healthBefore = section->healthAmount->text();
    UIDriver::Tap(*section->inventoryList->CellFor(0));
    Frames(2);
    InventoryViewWindow* detail = ScreenView<InventoryViewWindow>(LobbyScreens::InventoryView);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->title->text(), "Recruit Helmet");
    // Attached only after the detail window is open, so the count holds just the clears caused by
    // the equip tap.
    SignalSpy<int> cleared(screens().ClearLayerPanel);

    // No frame passes between this tap and the checks down to the alert. The list, the slot, the
    // figure and the alert must all be up to date when the tap returns; only the removal of the
    // detail window gets two frames.
    UIDriver::Tap(*detail->equipButton->gameObject());
    EXPECT_EQ(cleared.count(), 1u);
    // A worn item drops out of the section's list, although the model's inventory still holds it.
    EXPECT_EQ(Ids(section->currentInventory()), (std::vector<std::string>{"boots_combat"}));
    SlotItem* slot = Slot(*section, EquipmentType::Helmet);
    EXPECT_FALSE(slot->noItem->activeSelf());
    EXPECT_TRUE(slot->picture->gameObject()->activeSelf());
    EXPECT_EQ(section->healthAmount->text(), std::to_string(std::stoi(healthBefore) + 20));
    EXPECT_EQ(section->alertView->alertText->text(), "+20 Health");
    Frames(2);
    EXPECT_EQ(ScreenObject(LobbyScreens::InventoryView), nullptr);

    // The worn slot opens the worn record, which now takes it off.
    UIDriver::Tap(*slot->button->gameObject());
    Frames(2);
    // Fetched again, because the pointer from before belongs to the window that has closed.
    detail = ScreenView<InventoryViewWindow>(LobbyScreens::InventoryView);
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(detail->unequipObject->activeSelf());
    UIDriver::Tap(*detail->unequipButton->gameObject());
    EXPECT_TRUE(slot->noItem->activeSelf());
    // Taking the helmet off has to give back exactly the 20 health it added.
    EXPECT_EQ(section->healthAmount->text(), healthBefore);
}

TEST_F(EquipmentScreenTest, OfferTapsGoThroughOncePerSecondAndNeverDuringAPurchase) {
    EquipmentWindow* window = OpenSection();
    ASSERT_NE(window, nullptr);
    // The handler is called directly, so the limit is tested on the handler itself and not on the
    // tile's button.
    auto* handler = window->gameObject()->GetComponent<EquipmentHandler>();
    ASSERT_NE(handler, nullptr);
    SignalSpy<std::string, PurchaseType> purchases(Shared<IAPSignals>()->OnPurchaseClick);
    const double start = Time::unscaledTimeAsDouble();
    // The tap at 0.4 s is refused and the one at 1.1 s accepted, though only 0.7 s lie between
    // them. The second is thus counted from the last accepted tap, and a refused one does not
    // start it again.
    for (const double at : {0.0, 0.4, 1.1}) {
        while (Time::unscaledTimeAsDouble() - start < at) {
            Frames(1);
        }
        handler->OnSpecialOfferClick("equipment_starter_pack");
    }
    ASSERT_EQ(purchases.count(), 2u);
    EXPECT_EQ(std::get<0>(purchases.calls[0]), "equipment_starter_pack");
    EXPECT_EQ(std::get<1>(purchases.calls[0]), PurchaseType::Offer);

    // After 1.5 s the one-second limit is over, so only the purchase in progress can refuse the
    // next tap.
    RunUnscaled(1.5f);
    Shared<IIAPModel>()->SetLastPurchaseInProgress(true);
    handler->OnSpecialOfferClick("equipment_starter_pack");
    EXPECT_EQ(purchases.count(), 2u);
    Shared<IIAPModel>()->SetLastPurchaseInProgress(false);
    // Accepted in the same frame as the refusal before it, since a tap refused during a purchase
    // does not start the second either.
    handler->OnSpecialOfferClick("equipment_starter_pack");
    EXPECT_EQ(purchases.count(), 3u);
}

TEST_F(EquipmentScreenTest, TheSectionWithAWornHelmetAndItsDetailWindowMatchTheirGoldens) {
    Own({Owned(EquipmentType::Helmet, "helmet_recruit", ItemRarityType::Rare, 0),
         Owned(EquipmentType::Armor, "armor_plate", ItemRarityType::Epic, 1),
         Owned(EquipmentType::Aura, "aura_rally", ItemRarityType::Common, 2)});
    // Equipped before the section opens, so the golden shows the helmet in its slot and only the
    // armor and the aura in the list.
    Shared<EquipmentService>()->Equip(Shared<IGlobalModel>()->Inventory()[0]);
    ASSERT_NE(OpenSection(), nullptr);
    ExpectGolden(LobbyScreens::EquipmentSection);
    // The record opened is the worn one, so this golden shows the window in the state that offers
    // to take the item off.
    ASSERT_NE(OpenDetail(Shared<IGlobalModel>()->Inventory()[0]), nullptr);
    ExpectGolden(LobbyScreens::InventoryView);
}

// The extra name keeps this golden apart from the one of the filled section, which has the same
// screen key.
TEST_F(EquipmentScreenTest, TheEmptySectionGolden) {
    ASSERT_NE(OpenSection(), nullptr);
    ExpectGolden(LobbyScreens::EquipmentSection, "empty");
}

TEST(PurchaseClickGuardTest, TapsAtZeroPointFourAndOnePointOneSecondsBuyTwice) {
    struct Tap {
        double at;
        bool inProgress;
        bool accepted;
    };
    // One guard goes through all the rows, so each result depends on the taps before it. The tap
    // at 2.5 s is 1.4 s after the last accepted one and fails only because a purchase is running;
    // the one at 2.6 s passes, because a refused tap leaves the time of the last accepted one as
    // it was.
    PurchaseClickGuard guard;
    for (const Tap& tap : {Tap{0.0, false, true}, Tap{0.4, false, false}, Tap{1.1, false, true},
                           Tap{2.5, true, false}, Tap{2.6, false, true}}) {
        EXPECT_EQ(guard.TryAccept(tap.inProgress, tap.at), tap.accepted) << "at " << tap.at;
    }
}

// Numbers lose trailing zeros and keep the shortest digits that read back to the same value, so
// 10.0 gives "10" and 0.1 stays "0.1". The paths contain the enum names as text, so renaming an
// enum value would also change which texture is looked up.
TEST(EquipmentVisualsTest, NumbersReadBackTheSameAndPathsCarryTheEnumNames) {
    EXPECT_EQ(EquipmentVisuals::Number(7.5), "7.5");
    EXPECT_EQ(EquipmentVisuals::Number(10.0), "10");
    EXPECT_EQ(EquipmentVisuals::Number(0.1), "0.1");
    EXPECT_EQ(EquipmentVisuals::RarityFramePath(ItemRarityType::Epic), "Textures/Rarity/item_bg_Epic");
    EXPECT_EQ(EquipmentVisuals::SlotIconPath(EquipmentType::Boots), "Textures/Equipment/type_Boots");
    EXPECT_EQ(EquipmentVisuals::StatIconPath(StatBoostType::Attack), "Textures/Equipment/stat_Attack");
    EXPECT_EQ(EquipmentVisuals::DetailFramePath(ItemRarityType::Rare),
              "Textures/Rarity/item_view_bg_Rare");
}

}  // namespace
}  // namespace sv::test
