/*
 * Builds the chest-opening screen and its reward holders and registers them for
 * TimedChestOpenWindow. The screen is laid out as the stages of one animation: a big chest at a
 * start marker, a small open chest at an end marker, a card that flies between two more markers,
 * and the area where the rewards finally gather. The window reads positions from the markers and
 * shows, hides and scales the objects wired here, so layout and animation have to be changed
 * together. Holders are found by reward count, with number 0 as the fallback.
 */
#include "game/ui/universal/TimedChestOpenTemplate.h"

#include <fmt/format.h>

#include <string>

#include "game/data/screens/UniversalScreens.h"
#include "game/ui/ScreenTemplateKit.h"
#include "game/ui/items/ProductRewardAreaView.h"
#include "game/ui/items/ProductRewardScrollAreaView.h"
#include "game/ui/universal/TimedChestOpenWindow.h"
#include "game/ui/universal/TimedChestSprites.h"
#include "platform/engine/Resources.h"
#include "platform/engine/ui/GridLayoutGroup.h"

namespace sv {
namespace {

using namespace screen_templates;

constexpr std::string_view kChestCard = "Prefabs/ProductItems/ProductItem_TimedChest";
const Vector2 kCard{220.0f, 280.0f};
constexpr float kGap = 30.0f;
constexpr int kPerRow = 3;
const Vector2 kArea{1000.0f, 640.0f};
constexpr float kBigBox = 500.0f;

// Uses the pattern that the window's LoadHolder formats, so the registered and the loaded paths
// agree.
std::string HolderPath(int count) {
    return fmt::format(fmt::runtime(TimedChestOpenWindow::REWARD_HOLDER_PREFAB), count);
}

// Rows of three, the last row centred.
void BuildFixedHolder(ObjectBuilder& t, int count) {
    Place(t, {{0.5f, 0.5f}, {}, kArea});
    auto& area = t.Add<ProductRewardAreaView>();
    const int rows = (count + kPerRow - 1) / kPerRow;
    for (int i = 0; i < count; ++i) {
        const int row = i / kPerRow;
        // For 4 rewards there are (4 + 2) / 3 = 2 rows; row 1 gets 4 - 3 = 1 place, at x = 0. The
        // rows lie at y = 155 and -155, half of 280 + 30 from the centre.
        const int inRow = row + 1 < rows ? kPerRow : count - row * kPerRow;
        const float x = (static_cast<float>(i % kPerRow) - (inRow - 1) / 2.0f) * (kCard.x + kGap);
        const float y = ((rows - 1) / 2.0f - static_cast<float>(row)) * (kCard.y + kGap);
        const ObjectBuilder holder =
            Widget(t, "Holder" + std::to_string(i), {{0.5f, 0.5f}, {x, y}, kCard});
        area.holders.emplace_back(static_cast<RectTransform*>(holder.transform()));
    }
}

// The grid for counts without a holder of their own; four cards with their gaps take 4 * 220 + 3 *
// 30 = 970 of the 1000 width.
void BuildScrollHolder(ObjectBuilder& t) {
    Place(t, {{0.5f, 0.5f}, {}, kArea});
    auto& area = t.Add<ProductRewardScrollAreaView>();
    const ObjectBuilder content = Widget(t, "Content", {{0.5f, 0.5f}, {}, kArea});
    auto& grid = content.Add<GridLayoutGroup>();
    grid.cellSize = kCard;
    grid.spacing = Vector2(kGap, kGap);
    area.contentArea = static_cast<RectTransform*>(content.transform());
    const ObjectBuilder empty = Widget(t, "EmptyHolder", {{0.5f, 0.5f}, {}, kCard});
    Widget(empty, "Slot", {{0.5f, 0.5f}, {}, kCard});
    empty.object()->SetActive(false);
    area.emptyHolder = empty.object();
}

// Returns the object, which the window shows and hides, and through `image` the picture on it,
// whose sprite the window changes by chest type.
GameObject* PictureOf(const ObjectBuilder& parent, std::string name, const Box& box,
                      std::string_view sprite, Image** image = nullptr) {
    const ObjectBuilder child = Widget(parent, std::move(name), box);
    Image& picture = Picture(child, sprite);
    if (image != nullptr) {
        *image = &picture;
    }
    return child.object();
}

// An object without a picture; the window reads only its position, so its size has no effect.
Ref<Transform> Marker(const ObjectBuilder& t, std::string name, Vector2 position) {
    return Widget(t, std::move(name), {{0.5f, 0.5f}, position, {10.0f, 10.0f}}).transform();
}

void BuildOpening(ObjectBuilder& t, TimedChestOpenWindow& view) {
    Picture(Widget(t, "Background", {{0.5f, 0.5f}, {}, {1080.0f, 1920.0f}}), kPanelDark)
        .raycastTarget = true;
    // The markers and the chests share these two points. The big chest starts on one and travels
    // to the other, where the small open chest takes its place without a jump.
    const Vector2 boxStart{0.0f, 150.0f};
    const Vector2 boxEnd{0.0f, 600.0f};
    view.boxStartPos = Marker(t, "BoxStartPos", boxStart);
    view.boxEndPos = Marker(t, "BoxEndPos", boxEnd);
    view.rewardStartPos = Marker(t, "RewardStartPos", boxEnd);
    view.rewardEndPos = Marker(t, "RewardEndPos", {0.0f, 100.0f});

    const ObjectBuilder title =
        Widget(t, "ChestTitle", {{0.5f, 0.5f}, {0.0f, 720.0f}, {1000.0f, 120.0f}});
    view.chestTitleObject = title.object();
    view.chestTitle = &Label(title, "", 72.0f);

    // The small open chest and its rays, where the big one ends up.
    const char* rays[] = {"RaysCommon", "RaysRare", "RaysEpic"};
    const char* raySprites[] = {"Textures/TimedChests/Rays_Common",
                                "Textures/TimedChests/Rays_Rare", "Textures/TimedChests/Rays_Epic"};
    // The window picks the rays by the chest type's number less one, so the order of both arrays
    // matters.
    for (int i = 0; i < 3; ++i) {
        view.chestRays.emplace_back(
            PictureOf(t, rays[i], {{0.5f, 0.5f}, {0.0f, boxEnd.y + 150.0f}, {420.0f, 600.0f}},
                      raySprites[i]));
        view.chestRays.back()->SetActive(false);
    }
    Image* open = nullptr;
    // A side of 500 * 0.44 = 220. It replaces the shrunken big chest in a single step, so keep
    // this size in line with the window's smallBoxScale.
    view.openBox =
        PictureOf(t, "OpenBox", {{0.5f, 0.5f}, boxEnd, {kBigBox * 0.44f, kBigBox * 0.44f}},
                  TimedChestSprites::Path(TimedChestType::Common, TimedChestSprites::OPEN), &open);
    view.openBoxVisual.emplace_back(open);

    // Rays, closed and ajar pictures are children, so moving or scaling the big chest carries them
    // all. The Common sprites are replaced in the window's SetUp.
    const ObjectBuilder big = Widget(t, "BigBox", {{0.5f, 0.5f}, boxStart, {kBigBox, kBigBox}});
    view.bigBox = big.object();
    view.bigBoxRays = PictureOf(big, "Rays", {{0.5f, 0.5f}, {}, {800.0f, 800.0f}}, kStar);
    Image* closed = nullptr;
    view.bigBoxClosedVisual = PictureOf(
        big, "Closed", {{0.5f, 0.5f}, {}, {kBigBox, kBigBox}},
        TimedChestSprites::Path(TimedChestType::Common, TimedChestSprites::CLOSED), &closed);
    view.closedBoxVisual = closed;
    Image* ajar = nullptr;
    view.bixBoxAjarVisual =
        PictureOf(big, "Ajar", {{0.5f, 0.5f}, {}, {kBigBox, kBigBox}},
                  TimedChestSprites::Path(TimedChestType::Common, TimedChestSprites::AJAR), &ajar);
    view.ajarBoxVisual.emplace_back(ajar);

    // One reward at a time flies out of the open chest.
    const ObjectBuilder flying = Widget(t, "RewardShow", {{0.5f, 0.5f}, boxEnd, kCard});
    view.rewardShow = flying.object();
    // The window's Awake loads this card and puts it under RewardShow, unless a card is wired
    // already.
    view.singleRewardCard = std::string(kChestCard);

    view.rewardArea = Widget(t, "RewardArea", {{0.5f, 0.5f}, {0.0f, -150.0f}, kArea}).transform();
    const ObjectBuilder tap =
        Widget(t, "TapToOpen", {{0.5f, 0.5f}, {0.0f, -250.0f}, {900.0f, 90.0f}});
    Label(tap, "TAP TO OPEN", 56.0f);
    view.tapToOpenText = tap.object();

    // The tap-to-open button lies over the big chest.
    const ObjectBuilder action =
        Widget(t, "ActionButton", {{0.5f, 0.5f}, boxStart, {kBigBox, kBigBox}});
    Image& catcher = Picture(action, "");
    // Invisible, yet still a raycast target: without that the button would get no taps.
    catcher.SetAlpha(0.0f);
    catcher.raycastTarget = true;
    view.actionButton = &action.Add<ButtonBase>();

    view.watchAdBtn = &AdFaceButton(
        t, "WatchAdButton", {{0.5f, 0.5f}, {0.0f, -620.0f}, {520.0f, 140.0f}}, "BOOST A REWARD");
    // Shares its place with the ad button. The window hides that one before it shows this one,
    // while NO THANKS sits lower and can appear along with the ad button.
    view.closeBtn = &LabelledButton<ButtonBase>(
        t, "CloseButton", {{0.5f, 0.5f}, {0.0f, -620.0f}, {460.0f, 130.0f}}, kButtonGreen, "CLOSE");
    view.noThanksBtn = &LabelledButton<ButtonBase>(
        t, "NoThanksButton", {{0.5f, 0.5f}, {0.0f, -790.0f}, {360.0f, 100.0f}}, kButtonGrey,
        "NO THANKS", 36.0f);
}

}  // namespace

void RegisterTimedChestOpenTemplates() {
    RegisterScreen<TimedChestOpenWindow>(UniversalScreens::ChestOpen, BuildOpening);
    Resources::RegisterTemplateWith<RectTransform>(HolderPath(0), BuildScrollHolder);
    // Past six the window finds no template and takes the grid; `count` is captured by value
    // because the loop variable changes.
    for (int count = 1; count <= 6; ++count) {
        Resources::RegisterTemplateWith<RectTransform>(
            HolderPath(count), [count](ObjectBuilder& t) { BuildFixedHolder(t, count); });
    }
}

}  // namespace sv
