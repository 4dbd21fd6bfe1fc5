/*
 * Builds the widget trees of the equipment section and the inventory item view in code, and
 * registers them with an offer pack for the section. Each screen builder gets a root and its
 * window, creates the children and stores the parts in the window's fields; texts left empty here
 * have no content until something else sets it. Children are created back to front, since a later
 * sibling draws over an earlier one. Parts that start hidden are built in full first and then set
 * inactive.
 */
#include "game/ui/lobby/EquipmentTemplates.h"

#include <array>
#include <string>
#include <utility>

#include "game/data/enums/EquipmentType.h"
#include "game/data/enums/ItemRarityType.h"
#include "game/data/screens/LobbyScreens.h"
#include "game/ui/ScreenTemplateKit.h"
#include "game/ui/core/ButtonBase.h"
#include "game/ui/lobby/EquipmentWindow.h"
#include "game/ui/lobby/InventoryItem.h"
#include "game/ui/lobby/InventoryViewWindow.h"
#include "game/ui/lobby/RarityStatView.h"
#include "game/ui/lobby/SlotItem.h"
#include "game/ui/shop/AlertView.h"
#include "game/ui/shop/ShopOfferAreaView.h"
#include "game/ui/shop/ShopPackTemplates.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/ui/Mask.h"
#include "platform/engine/ui/RecyclingScrollList.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/store/EnumTable.h"

namespace sv {
namespace {

namespace Kit = screen_templates;

// Added to the offset of what stands on the section's bottom edge, so a change moves the list, the
// empty view and the filter button together: 220 + 330 = 550 for the first two, 220 + 690 = 910
// for the button.
constexpr float kFooterHeight = 220.0f;
// Used both for the template cell and for the list's cell size; the two have to agree, or rows
// would be spaced for another size than they have.
constexpr Vector2 kCellSize{960.0f, 170.0f};

// Returns the label itself, so that a caller can keep its address in a window field or, for a
// fixed caption, ignore it.
Text& TextAt(const ObjectBuilder& parent, std::string name, const Kit::Box& box, std::string text,
             float fontSize, TextAnchor alignment = TextAnchor::MiddleCenter) {
    return Kit::Label(Kit::Widget(parent, std::move(name), box), std::move(text), fontSize,
                      alignment);
}

// An image without a sprite, for pictures that depend on the item. It takes no taps, so it doesn't
// block the button it lies on.
Image& ImageAt(const ObjectBuilder& parent, std::string name, const Kit::Box& box) {
    auto& image = Kit::Widget(parent, std::move(name), box).Add<Image>();
    image.raycastTarget = false;
    return image;
}

// The position is an offset from the centre of the character area. Helmet, armor and belt form the
// left column at x -330, aura and boots the right one at x 330. In the left column the centres are
// 200 apart (220, 20, -180), which leaves 20 between slots 180 high.
struct SlotPlace {
    EquipmentType slot;
    Vector2 position;
};

// Around the soldier: head above, body and belt down the middle, aura and boots at the sides.
constexpr std::array<SlotPlace, 5> kSlots{{{EquipmentType::Helmet, {-330.0f, 220.0f}},
                                           {EquipmentType::Armor, {-330.0f, 20.0f}},
                                           {EquipmentType::Belt, {-330.0f, -180.0f}},
                                           {EquipmentType::Boots, {330.0f, -180.0f}},
                                           {EquipmentType::Aura, {330.0f, 220.0f}}}};

// Builds one slot in layers: the panel, the placeholder with the slot's name, the item's frame and
// picture, and the tap area on top. The enum's name serves as both object name and placeholder
// text, so renaming an enum value changes what the player reads.
SlotItem& BuildSlot(const ObjectBuilder& parent, const SlotPlace& place) {
    const Kit::Box box{{0.5f, 0.5f}, place.position, {180.0f, 180.0f}};
    const ObjectBuilder root = Kit::Widget(parent, Enum<EquipmentType>::ToString(place.slot), box);
    Kit::Picture(root, Kit::kPanel);
    auto& cell = root.Add<SlotItem>();
    cell.slot = place.slot;
    cell.anim = &root.Add<Animator>();
    // 170 within the slot's 180 leaves a border of 5 of the panel visible on each side.
    const Kit::Box face{{0.5f, 0.5f}, {}, {170.0f, 170.0f}};
    const ObjectBuilder empty = Kit::Widget(root, "NoItem", face);
    Kit::Picture(empty, Kit::kPanelDark);
    TextAt(empty, "Label", face, Enum<EquipmentType>::ToString(place.slot), 28.0f);
    cell.noItem = empty.object();
    cell.frame = &ImageAt(root, "Frame", face);
    cell.picture = &ImageAt(root, "Picture", {{0.5f, 0.5f}, {}, {130.0f, 130.0f}});
    // Fully transparent but still a tap target, and created last so that it covers the whole face
    // above the other layers.
    const ObjectBuilder tap = Kit::Widget(root, "Button", face);
    Kit::Picture(tap, Kit::kPanelDark).SetAlpha(0.0f);
    tap.object()->GetComponent<Image>()->raycastTarget = true;
    cell.button = &tap.Add<ButtonBase>();
    // Starts the slot without an item; done last, once the fields above are set.
    cell.SetUp(std::nullopt);
    return cell;
}

// Builds the row that the inventory list uses as its template. The whole row is the button, so its
// own background must take taps while the images on it let them through. Frame and picture share a
// centre, and 150 against 120 leaves 15 of the frame around the picture.
void BuildCell(const ObjectBuilder& cellRoot) {
    Kit::Place(cellRoot, {{0.5f, 1.0f}, {}, kCellSize});
    Kit::Picture(cellRoot, Kit::kPanel).raycastTarget = true;
    auto& item = cellRoot.Add<InventoryItem>();
    item.button = &cellRoot.Add<ButtonBase>();
    item.frame = &ImageAt(cellRoot, "Frame", {{0.0f, 0.5f}, {90.0f, 0.0f}, {150.0f, 150.0f}});
    item.picture = &ImageAt(cellRoot, "Picture", {{0.0f, 0.5f}, {90.0f, 0.0f}, {120.0f, 120.0f}});
    item.typeIcon = &ImageAt(cellRoot, "Type", {{1.0f, 0.5f}, {-80.0f, 0.0f}, {90.0f, 90.0f}});
}

// Builds the vertical, masked list. With cells 170 high and a spacing of 10, rows are 180 apart,
// so a little over three fit into the height of 620.
void BuildInventoryList(const ObjectBuilder& t, EquipmentWindow& window) {
    const ObjectBuilder area = Kit::Widget(
        t, "Inventory", {{0.5f, 0.0f}, {0.0f, kFooterHeight + 330.0f}, {1000.0f, 620.0f}});
    Kit::Picture(area, Kit::kPanelDark).raycastTarget = true;
    area.Add<Mask>();
    const ObjectBuilder content = area.Child<RectTransform>("Content");
    auto& scroll = area.Add<ScrollRect>();
    // The unchecked cast relies on Content having been created with a RectTransform just above.
    scroll.content = static_cast<RectTransform*>(content.transform());
    scroll.horizontal = false;
    auto& list = area.Add<RecyclingScrollList>();
    list.cellSize = kCellSize;
    list.spacing = 10.0f;
    // The template is a child of the area, not of the content, so it isn't among the scrolled
    // rows; it stays inactive because it is only there to be copied.
    const ObjectBuilder cell = area.Child<RectTransform>("Cell");
    BuildCell(cell);
    cell.Active(false);
    list.cellTemplate = cell.object();
    window.inventoryList = &list;
}

// Takes exactly the same box as the inventory list, so the two are alternatives for one place. The
// window gets the root object to switch text and offers together.
void BuildEmptyInventory(const ObjectBuilder& t, EquipmentWindow& window) {
    const ObjectBuilder empty = Kit::Widget(
        t, "EmptyInventory", {{0.5f, 0.0f}, {0.0f, kFooterHeight + 330.0f}, {1000.0f, 620.0f}});
    TextAt(empty, "Text", {{0.5f, 1.0f}, {0.0f, -50.0f}, {960.0f, 70.0f}},
           "Open chests to find equipment.", 40.0f);
    // The offers that sell equipment go away with the empty view once an item arrives.
    window.offerArea = &Kit::TileRow<ShopOfferAreaView>(
        empty, "OfferArea", {{0.5f, 0.0f}, {0.0f, 260.0f}, {960.0f, 480.0f}});
    window.emptyInventory = empty.object();
}

// Lays out the section from the top edge down to the attributes, and from the bottom edge up for
// the inventory. The attribute amounts read "0" until they are set.
void BuildEquipmentSection(const ObjectBuilder& t, EquipmentWindow& window) {
    Kit::Picture(t, Kit::kPanelDark);
    TextAt(t, "Title", {{0.5f, 1.0f}, {0.0f, -200.0f}, {900.0f, 90.0f}}, "EQUIPMENT", 72.0f);
    const ObjectBuilder character =
        Kit::Widget(t, "Character", {{0.5f, 1.0f}, {0.0f, -620.0f}, {1000.0f, 640.0f}});
    Kit::Picture(Kit::Widget(character, "Soldier", {{0.5f, 0.5f}, {}, {300.0f, 420.0f}}),
                 Kit::kPanel);
    // The window's slot list follows the order of kSlots; each entry also carries its own slot
    // type, so a lookup needn't depend on the index.
    for (const SlotPlace& place : kSlots) {
        window.slotItems.emplace_back(&BuildSlot(character, place));
    }
    TextAt(t, "HealthLabel", {{0.5f, 1.0f}, {-250.0f, -980.0f}, {400.0f, 50.0f}}, "HEALTH", 36.0f);
    window.healthAmount =
        &TextAt(t, "Health", {{0.5f, 1.0f}, {-250.0f, -1040.0f}, {400.0f, 60.0f}}, "0", 52.0f);
    TextAt(t, "AttackLabel", {{0.5f, 1.0f}, {250.0f, -980.0f}, {400.0f, 50.0f}}, "ATTACK", 36.0f);
    window.attackAmount =
        &TextAt(t, "Attack", {{0.5f, 1.0f}, {250.0f, -1040.0f}, {400.0f, 60.0f}}, "0", 52.0f);
    const ObjectBuilder filter = Kit::Widget(
        t, "FilterButton", {{1.0f, 0.0f}, {-200.0f, kFooterHeight + 690.0f}, {320.0f, 90.0f}});
    Kit::Picture(filter, Kit::kButtonGrey).raycastTarget = true;
    window.filterButton = &filter.Add<ButtonBase>();
    window.filterLabel = &TextAt(filter, "Label", {{0.5f, 0.5f}, {}, {320.0f, 90.0f}}, "", 40.0f);
    BuildInventoryList(t, window);
    BuildEmptyInventory(t, window);
    // Built after everything else so that the message draws over the character and the inventory.
    const ObjectBuilder alert =
        Kit::Widget(t, "Alert", {{0.5f, 1.0f}, {0.0f, -900.0f}, {700.0f, 90.0f}});
    Kit::Picture(alert, Kit::kPanelDark);
    auto& alertView = alert.Add<AlertView>();
    alertView.alertText = &TextAt(alert, "Text", {{0.5f, 0.5f}, {}, {700.0f, 90.0f}}, "", 52.0f);
    alert.Active(false);
    window.alertView = &alertView;
}

// Builds one rarity's line, with y measured down from the parent's top. The view holds its rarity
// and both colours, so it can be switched between active and inactive later; the lock starts
// hidden.
RarityStatView& BuildRarityLine(const ObjectBuilder& parent, ItemRarityType rarity, float y) {
    const ObjectBuilder line = Kit::Widget(parent, Enum<ItemRarityType>::ToString(rarity),
                                           {{0.5f, 1.0f}, {0.0f, y}, {760.0f, 56.0f}});
    auto& view = line.Add<RarityStatView>();
    view.rarityType = rarity;
    view.activeColor = Color::white();
    view.inactiveColor = Color::gray();
    view.description = &TextAt(line, "Description", {{0.5f, 0.5f}, {30.0f, 0.0f}, {600.0f, 56.0f}},
                               "", 34.0f, TextAnchor::MiddleLeft);
    const ObjectBuilder lock =
        Kit::Widget(line, "Lock", {{1.0f, 0.5f}, {-30.0f, 0.0f}, {48.0f, 48.0f}});
    Kit::Picture(lock, "Textures/UI/Lock");
    lock.Active(false);
    view.lockObject = lock.object();
    return view;
}

// Builds a button at the left place of the panel's bottom row, and hands back its game object
// through `object` so the caller can show or hide the whole button. Every button made here gets
// the same position.
ButtonBase& ActionButton(const ObjectBuilder& panel, std::string name, std::string_view sprite,
                         std::string label, GameObject*& object) {
    auto& button = Kit::LabelledButton<ButtonBase>(
        panel, std::move(name), {{0.5f, 0.0f}, {-200.0f, 110.0f}, {340.0f, 130.0f}}, sprite,
        std::move(label));
    object = button.gameObject();
    return button;
}

void BuildInventoryView(const ObjectBuilder& t, InventoryViewWindow& window) {
    // The veil is a full-screen button behind the panel. The panel is its later sibling and takes
    // taps itself, so a tap on the panel doesn't count as one on the background.
    const ObjectBuilder background = t.Child<RectTransform>("Background");
    Kit::FullScreen(background);
    Image& veil = Kit::Picture(background, Kit::kPanelDark);
    veil.SetAlpha(0.7f);
    veil.raycastTarget = true;
    window.backgroundButton = &background.Add<ButtonBase>();

    const Kit::Box box{{0.5f, 0.5f}, {}, {880.0f, 1300.0f}};
    const ObjectBuilder panel = Kit::Widget(t, "Panel", box);
    Kit::Picture(panel, Kit::kPanel).raycastTarget = true;
    window.title = &TextAt(panel, "Title", {{0.5f, 1.0f}, {0.0f, -70.0f}, {820.0f, 80.0f}}, "", 56.0f);
    window.frame = &ImageAt(panel, "Frame", {{0.5f, 1.0f}, {0.0f, -260.0f}, {260.0f, 260.0f}});
    window.picture = &ImageAt(panel, "Picture", {{0.5f, 1.0f}, {0.0f, -260.0f}, {210.0f, 210.0f}});
    window.flavor = &TextAt(panel, "Flavor", {{0.5f, 1.0f}, {0.0f, -430.0f}, {820.0f, 60.0f}}, "", 34.0f);
    // Belongs to neither the regular nor the ability group below, so switching those groups leaves
    // this text alone.
    window.abilityText =
        &TextAt(panel, "Description", {{0.5f, 1.0f}, {0.0f, -500.0f}, {820.0f, 60.0f}}, "", 34.0f);

    const ObjectBuilder stats =
        Kit::Widget(panel, "Stats", {{0.5f, 1.0f}, {0.0f, -790.0f}, {820.0f, 480.0f}});
    const ObjectBuilder base =
        Kit::Widget(stats, "BaseStat", {{0.5f, 1.0f}, {0.0f, -40.0f}, {500.0f, 70.0f}});
    window.baseStatIcon = &ImageAt(base, "Icon", {{0.0f, 0.5f}, {35.0f, 0.0f}, {64.0f, 64.0f}});
    window.baseStatAmount =
        &TextAt(base, "Amount", {{0.5f, 0.5f}, {40.0f, 0.0f}, {360.0f, 70.0f}}, "", 48.0f);
    // The order here is the order of the lines from top to bottom and of the window's rarityViews.
    constexpr std::array<ItemRarityType, 5> kRarities{
        ItemRarityType::Common, ItemRarityType::Uncommon, ItemRarityType::Rare,
        ItemRarityType::Epic, ItemRarityType::Legendary};
    const ObjectBuilder lines =
        Kit::Widget(stats, "RarityLines", {{0.5f, 0.0f}, {0.0f, 180.0f}, {820.0f, 340.0f}});
    for (std::size_t i = 0; i < kRarities.size(); ++i) {
        // Lines are 64 apart and 56 high, so 8 stays free between them: y is -30 for Common, -94
        // for Uncommon and -286 for Legendary at i = 4.
        window.rarityViews.emplace_back(
            &BuildRarityLine(lines, kRarities[i], -30.0f - 64.0f * static_cast<float>(i)));
    }
    window.regularObjects.emplace_back(stats.object());

    // Lies over the upper part of the stats area, which is why the two are kept in separate lists
    // that can be switched apart.
    const ObjectBuilder ability =
        Kit::Widget(panel, "Ability", {{0.5f, 1.0f}, {0.0f, -640.0f}, {820.0f, 80.0f}});
    TextAt(ability, "Label", {{0.5f, 0.5f}, {}, {820.0f, 80.0f}}, "ABILITY", 44.0f);
    window.abilityObjects.emplace_back(ability.object());

    // Both are set by the ActionButton calls below, so they may be stored in the window only after
    // those. Equip and unequip lie on top of each other, with unequip in front while both are
    // active; close has the right place to itself.
    GameObject* equip = nullptr;
    GameObject* unequip = nullptr;
    window.equipButton = &ActionButton(panel, "EquipButton", Kit::kButtonGreen, "EQUIP", equip);
    window.unequipButton =
        &ActionButton(panel, "UnequipButton", Kit::kButtonYellow, "UNEQUIP", unequip);
    window.equipObject = equip;
    window.unequipObject = unequip;
    window.closeButton = &Kit::LabelledButton<ButtonBase>(
        panel, "CloseButton", {{0.5f, 0.0f}, {200.0f, 110.0f}, {340.0f, 130.0f}},
        Kit::kButtonGrey, "CLOSE");
}

}  // namespace

// Pairs each screen's identifier with its window type and builder. The offer pack is registered
// for the EquipmentSection area, apart from the two screens.
void RegisterEquipmentTemplates() {
    Kit::RegisterScreen<EquipmentWindow>(LobbyScreens::EquipmentSection, BuildEquipmentSection);
    Kit::RegisterScreen<InventoryViewWindow>(LobbyScreens::InventoryView, BuildInventoryView);
    RegisterSpecialOfferTemplate(ShopOfferAreaView::OfferArea::EquipmentSection,
                                 "EquipmentStarterPack", "EQUIPMENT PACK", 2);
}

}  // namespace sv
