/*
 * Builds the lobby's screens in code and registers a builder for each under its screen key. A
 * builder receives the root object and the window component, adds child widgets with fixed boxes,
 * and stores pointers to the parts the window will drive later. Parts that never change, such as
 * headings and captions, are created without being handed over. The footer height is shared,
 * because the campaign and army screens place their lowest widgets above the footer. Army entries
 * and the timed chest templates are registered in the same call.
 */
#include "game/ui/lobby/LobbyScreenTemplates.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "game/data/enums/SectionType.h"
#include "game/data/screens/LobbyScreens.h"
#include "game/ui/ScreenTemplateKit.h"
#include "game/ui/core/ButtonBase.h"
#include "game/ui/lobby/ArmyEntry.h"
#include "game/ui/lobby/ArmyInfoWindow.h"
#include "game/ui/lobby/ArmyWindow.h"
#include "game/ui/lobby/CampaignProgressBar.h"
#include "game/ui/lobby/CampaignWindow.h"
#include "game/ui/lobby/CharacterUnluckScreensWindow.h"
#include "game/ui/lobby/FooterItem.h"
#include "game/ui/lobby/FooterItemLockedVisuals.h"
#include "game/ui/lobby/FooterWindow.h"
#include "game/ui/lobby/LobbyTemplateKit.h"
#include "game/ui/lobby/ProgressBarPip.h"
#include "game/ui/lobby/TimedChestTemplates.h"
#include "game/ui/lobby/WorldMapInteractionView.h"
#include "platform/engine/Resources.h"
#include "platform/engine/ui/GridLayoutGroup.h"
#include "platform/engine/ui/HorizontalLayoutGroup.h"
#include "platform/engine/ui/RectTransform.h"

namespace sv {
namespace {

namespace Kit = screen_templates;
using namespace lobby_templates;

// Counts only the pips between the first and the last, so the bar shows eight in all.
constexpr int kInnerPips = 6;
// The play button and the vehicle row add this to their bottom offsets, so changing it moves them
// along with the footer.
constexpr float kFooterHeight = 220.0f;
const Color kTabActive{1.0f, 1.0f, 1.0f, 1.0f};
const Color kTabDisabled{0.55f, 0.55f, 0.55f, 1.0f};

// Makes one pip at a horizontal offset from the middle of the row. The 56-unit faces inside the
// 70-unit back leave a rim of 7 on each side, and both faces share one box because they mark
// alternative states.
ProgressBarPip* Pip(const ObjectBuilder& bar, std::string name, float x) {
    const ObjectBuilder pip =
        Kit::Widget(bar, std::move(name), {{0.5f, 0.5f}, {x, 0.0f}, {70.0f, 70.0f}});
    Kit::Picture(pip, Kit::kBarBack);
    auto& view = pip.Add<ProgressBarPip>();
    const Kit::Box face{{0.5f, 0.5f}, {}, {56.0f, 56.0f}};
    view.friendly = PictureAt(pip, "Friendly", face, Kit::kButtonGreen);
    view.current = PictureAt(pip, "Current", face, Kit::kButtonYellow);
    // An enemy area until the planet says otherwise.
    view.friendly->SetActive(false);
    view.current->SetActive(false);
    return &view;
}

void BuildProgressBar(const ObjectBuilder& t, CampaignWindow& window) {
    const ObjectBuilder bar =
        Kit::Widget(t, "ProgressBar", {{0.5f, 1.0f}, {0.0f, -320.0f}, {1000.0f, 260.0f}});
    auto& view = bar.Add<CampaignProgressBar>();
    view.worldTitle = &TextAt(bar, "WorldTitle", {{0.5f, 1.0f}, {0.0f, -40.0f}, {900.0f, 70.0f}},
                              "WORLD 1", 60.0f);
    view.areaTitle =
        &TextAt(bar, "AreaTitle", {{0.5f, 1.0f}, {0.0f, -110.0f}, {900.0f, 60.0f}}, "", 44.0f);
    const ObjectBuilder pips =
        Kit::Widget(bar, "Pips", {{0.5f, 0.0f}, {0.0f, 60.0f}, {1000.0f, 80.0f}});
    constexpr float kStep = 110.0f;
    // Centres the row: eight pips have seven gaps, so the first sits at -110 * 7 / 2 = -385 and
    // the last at -385 + 110 * 7 = 385. Changing the inner count keeps the row centred, but it
    // must still fit the 1000-unit width.
    const float first = -kStep * (kInnerPips + 1) / 2.0f;
    view.firstPip = Pip(pips, "FirstPip", first);
    for (int i = 0; i < kInnerPips; ++i) {
        // The vector holds the inner pips alone, in left-to-right order from -275 to 275; the two
        // ends have fields of their own.
        view.pips.emplace_back(Pip(pips, "Pip" + std::to_string(i), first + kStep * (i + 1)));
    }
    view.lastPip = Pip(pips, "LastPip", first + kStep * (kInnerPips + 1));
    window.progressBar = &view;
}

void BuildCampaign(const ObjectBuilder& t, CampaignWindow& window) {
    const ObjectBuilder drag = t.Child<RectTransform>("MapDragArea");
    Kit::FullScreen(drag);
    Image& area = Kit::Picture(drag, Kit::kPanelDark);
    // Fully transparent but still a raycast target, so the area takes drags over the whole screen
    // without being seen.
    area.SetAlpha(0.0f);
    area.raycastTarget = true;
    drag.Add<WorldMapInteractionView>().campaign = &window;
    BuildProgressBar(t, window);
    // The offset comes to 220 + 160 = 380 from the bottom edge, which keeps the button above the
    // footer.
    window.playButton = &Kit::LabelledButton<ButtonBase>(
        t, "PlayButton", {{0.5f, 0.0f}, {0.0f, kFooterHeight + 160.0f}, {460.0f, 160.0f}},
        Kit::kButtonYellow, "PLAY", 72.0f);
}

struct Tab {
    SectionType section;
    const char* title;
};

// The order is the left-to-right order on screen. BuildFooter centres the row on index 2, so
// adding or removing a tab means changing the offset there as well.
constexpr std::array<Tab, 5> kTabs{{{SectionType::Shop, "SHOP"},
                                    {SectionType::Equipment, "EQUIPMENT"},
                                    {SectionType::Campaign, "CAMPAIGN"},
                                    {SectionType::Army, "ARMY"},
                                    {SectionType::Leaderboard, "LEADERBOARD"}}};

// Adds the lock component to a tab. The title is the tab's own text, shared with the component so
// that it can be rewritten and recoloured in place.
FooterItemLockedVisuals& LockDressing(const ObjectBuilder& tab, const Tab& data, Text& title) {
    auto& lock = tab.Add<FooterItemLockedVisuals>();
    lock.Section = data.section;
    lock.title = data.title;
    lock.activeColor = kTabActive;
    lock.disabledColor = kTabDisabled;
    lock.itemTitle.emplace_back(&title);
    // Both icons use one box, so swapping the locked and unlocked icon does not shift the layout.
    const Kit::Box icon{{0.5f, 0.5f}, {0.0f, 30.0f}, {90.0f, 90.0f}};
    lock.unlockedIcons.emplace_back(PictureAt(tab, "Icon", icon, Kit::kStar));
    lock.lockedIcons.emplace_back(PictureAt(tab, "LockIcon", icon, Kit::kButtonGrey));
    return lock;
}

void BuildTab(const ObjectBuilder& container, FooterWindow& window, const Tab& data, float x) {
    // A tab is 212 wide on a step of 216, which leaves a gap of 4 between neighbours, and 220 - 20
    // = 200 high, which leaves 10 above and below.
    const Kit::Box box{{0.5f, 0.5f}, {x, 0.0f}, {212.0f, kFooterHeight - 20.0f}};
    const ObjectBuilder tab = Kit::Widget(container, data.title, box);
    Kit::Picture(tab, Kit::kPanelDark).raycastTarget = true;
    auto& button = tab.Add<ButtonBase>();
    auto& item = tab.Add<FooterItem>();
    item.footerType = data.section;
    item.footerButton = &button;
    const Kit::Box face{{0.5f, 0.5f}, {}, box.size};
    item.active = PictureAt(tab, "Active", face, Kit::kButtonYellow);
    item.inactive = PictureAt(tab, "Inactive", face, Kit::kButtonGrey);
    Text& title =
        TextAt(tab, "Title", {{0.5f, 0.0f}, {0.0f, 40.0f}, {212.0f, 50.0f}}, data.title, 26.0f);
    window.footerItems.emplace_back(&item);
    // Only the equipment tab gets a lock component, so footerLocked ends up with one entry while
    // footerItems has one per tab.
    if (data.section == SectionType::Equipment) {
        window.footerLocked.emplace_back(&LockDressing(tab, data, title));
    }
}

void BuildFooter(const ObjectBuilder& t, FooterWindow& window) {
    const ObjectBuilder container = t.Child<RectTransform>("Container");
    auto& rect = *static_cast<RectTransform*>(container.transform());
    // The anchors stretch the container along the bottom edge at any screen width. With both
    // anchors at height zero, the offsets alone set its height, from 0 to 220.
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    rect.SetOffsetMin({0.0f, 0.0f});
    rect.SetOffsetMax({0.0f, kFooterHeight});
    // Catches taps that land in the gaps between tabs, so they do not reach the screen underneath.
    Kit::Picture(container, Kit::kPanel).raycastTarget = true;
    window.container = container.object();
    constexpr float kTabStep = 216.0f;
    for (std::size_t i = 0; i < kTabs.size(); ++i) {
        // Subtracting 2 centres five tabs: index 0 lands at -432, index 2 at 0 and index 4 at 432.
        // With half a tab added on each side the row is 1076 wide.
        BuildTab(container, window, kTabs[i], kTabStep * (static_cast<float>(i) - 2.0f));
    }
}

void BuildArmy(const ObjectBuilder& t, ArmyWindow& window) {
    Kit::Picture(t, Kit::kPanelDark);
    TextAt(t, "Title", {{0.5f, 1.0f}, {0.0f, -200.0f}, {900.0f, 90.0f}}, "ARMY", 72.0f);
    const ObjectBuilder infantry =
        Kit::Widget(t, "InfantryArea", {{0.5f, 1.0f}, {0.0f, -820.0f}, {1000.0f, 1100.0f}});
    auto& grid = infantry.Add<GridLayoutGroup>();
    // Five columns of 190 with four gaps of 10 take 990 of the area's 1000 units, and five rows of
    // 210 take 1090 of its 1100. The cell size matches the box in BuildArmyEntry, so change both
    // together.
    grid.cellSize = {190.0f, 210.0f};
    grid.spacing = {10.0f, 10.0f};
    grid.constraint = GridConstraint::FixedColumnCount;
    grid.constraintCount = 5;
    window.infantryArea = infantry.transform();
    const ObjectBuilder vehicles = Kit::Widget(
        t, "VehicleArea", {{0.5f, 0.0f}, {0.0f, kFooterHeight + 130.0f}, {1000.0f, 210.0f}});
    // The row is as high as an army entry, 210. Forced expansion is off, so a few vehicles are not
    // spread across the full width.
    auto& row = vehicles.Add<HorizontalLayoutGroup>();
    row.spacing = 10.0f;
    row.childForceExpandWidth = false;
    window.vehicleArea = vehicles.transform();
}

void BuildArmyEntry(ObjectBuilder& t) {
    Kit::Place(t, {{0.5f, 0.5f}, {}, {190.0f, 210.0f}});
    Kit::Picture(t, Kit::kPanel).raycastTarget = true;
    auto& entry = t.Add<ArmyEntry>();
    entry.button = &t.Add<ButtonBase>();
    entry.entryIcon = &Kit::Picture(
        Kit::Widget(t, "Icon", {{0.5f, 1.0f}, {0.0f, -75.0f}, {130.0f, 130.0f}}), Kit::kStar);
    entry.entryName = &TextAt(t, "Name", {{0.5f, 0.0f}, {0.0f, 30.0f}, {180.0f, 40.0f}}, "", 26.0f);
    // The cover has the entry's full size and holds the lock text as its child, so switching this
    // one object shows or hides both.
    const ObjectBuilder locked = Kit::Widget(t, "Locked", {{0.5f, 0.5f}, {}, {190.0f, 210.0f}});
    Kit::Picture(locked, Kit::kPanelDark).SetAlpha(0.6f);
    entry.lockedContainer = locked.object();
    entry.lockedText =
        &TextAt(locked, "LockedText", {{0.5f, 0.5f}, {}, {180.0f, 80.0f}}, "", 26.0f);
}

// The texts start empty because the window supplies them for the chosen unit. Health and damage
// form two columns 360 wide centred at -200 and 200, which leaves 40 between them.
void BuildArmyInfo(const ObjectBuilder& t, ArmyInfoWindow& window) {
    Veil(t);
    const ObjectBuilder panel = Panel(t, {{0.5f, 0.5f}, {}, {860.0f, 900.0f}}, "UNIT");
    window.unitIcon = &Kit::Picture(
        Kit::Widget(panel, "Icon", {{0.5f, 1.0f}, {0.0f, -300.0f}, {280.0f, 280.0f}}), Kit::kStar);
    window.unitName =
        &TextAt(panel, "Name", {{0.5f, 1.0f}, {0.0f, -490.0f}, {800.0f, 70.0f}}, "", 56.0f);
    TextAt(panel, "LifeLabel", {{0.5f, 0.0f}, {-200.0f, 300.0f}, {360.0f, 50.0f}}, "HEALTH", 36.0f);
    window.life =
        &TextAt(panel, "Life", {{0.5f, 0.0f}, {-200.0f, 240.0f}, {360.0f, 60.0f}}, "", 48.0f);
    TextAt(panel, "DamageLabel", {{0.5f, 0.0f}, {200.0f, 300.0f}, {360.0f, 50.0f}}, "DAMAGE",
           36.0f);
    window.damage =
        &TextAt(panel, "Damage", {{0.5f, 0.0f}, {200.0f, 240.0f}, {360.0f, 60.0f}}, "", 48.0f);
    window.close = &Kit::LabelledButton<ButtonBase>(
        panel, "CloseButton", {{0.5f, 0.0f}, {0.0f, 100.0f}, {360.0f, 120.0f}}, Kit::kButtonGrey,
        "CLOSE");
}

// The claim button is the only part handed to the window; the picture and the texts stay as built
// here.
void BuildCharacterUnlocked(const ObjectBuilder& t, CharacterUnluckScreensWindow& window) {
    Veil(t);
    const ObjectBuilder panel = Panel(t, {{0.5f, 0.5f}, {}, {860.0f, 760.0f}}, "NEW CHARACTER");
    Kit::Picture(Kit::Widget(panel, "Character", {{0.5f, 0.5f}, {0.0f, 60.0f}, {260.0f, 260.0f}}),
                 Kit::kStar);
    TextAt(panel, "Text", {{0.5f, 0.0f}, {0.0f, 250.0f}, {780.0f, 90.0f}},
           "Your soldier is ready for new equipment.", 40.0f);
    window.calimBtn = &Kit::LabelledButton<ButtonBase>(
        panel, "ClaimButton", {{0.5f, 0.0f}, {0.0f, 110.0f}, {380.0f, 130.0f}}, Kit::kButtonGreen,
        "CLAIM");
}

}  // namespace

void RegisterLobbyScreenTemplates() {
    Kit::RegisterScreen<CampaignWindow>(LobbyScreens::Campaign, BuildCampaign);
    Kit::RegisterScreen<FooterWindow>(LobbyScreens::Footer, BuildFooter);
    Kit::RegisterScreen<ArmyWindow>(LobbyScreens::Army, BuildArmy);
    Kit::RegisterScreen<ArmyInfoWindow>(LobbyScreens::ArmyInfo, BuildArmyInfo);
    Kit::RegisterScreen<CharacterUnluckScreensWindow>(LobbyScreens::CharacterUnlocked,
                                                      BuildCharacterUnlocked);
    // An army entry is a prefab, not a screen, so it is registered with Resources under the name
    // ArmyWindow declares, and its builder receives no window component.
    Resources::RegisterTemplateWith<RectTransform>(ArmyWindow::kEntryTemplate, BuildArmyEntry);
    RegisterTimedChestTemplates();
}

}  // namespace sv
