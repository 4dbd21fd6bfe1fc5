/*
 * Builds the purchase pop-up and its reward holders in code and registers them under the paths
 * PurchaseSuccessWindow loads from. The screen builder fills the window's references, while the
 * holder builders add the area views the window looks for once it has instantiated a holder. The
 * window tries the holder numbered with its item count first and falls back to number 0, so
 * registration has to come before the first pop-up.
 */
#include "game/ui/universal/PurchaseSuccessTemplates.h"

#include <fmt/format.h>
#include <string>

#include "game/data/screens/UniversalScreens.h"
#include "game/ui/ScreenTemplateKit.h"
#include "game/ui/universal/PurchaseSuccessWindow.h"
#include "platform/engine/ui/GridLayoutGroup.h"

namespace sv {
namespace {

using namespace screen_templates;

constexpr Vector2 kAreaSize{880.0f, 640.0f};
constexpr Vector2 kCardSize{220.0f, 280.0f};
constexpr int kPerRow = 3;
// Two rows of cards take 2 * 280 + 30 = 590 of the area's 640 height; a third row would not fit.
constexpr int kLargestFixedHolder = 6;

// `count` places, three to a row, centred in the area.
void BuildFixedHolder(ObjectBuilder& t, int count) {
    Place(t, {{0.5f, 0.5f}, {}, kAreaSize});
    auto& area = t.Add<ProductRewardAreaView>();
    const int rows = (count + kPerRow - 1) / kPerRow;
    for (int i = 0; i < count; ++i) {
        const int row = i / kPerRow;
        // The last row holds what is left, so it can be centred on its own. With 5 items, row 1
        // has 5 - 3 = 2 places, at x = -125 and 125, and the two rows lie at y = 155 and -155.
        const int inRow = row == rows - 1 ? count - row * kPerRow : kPerRow;
        const float x = (static_cast<float>(i % kPerRow) - (static_cast<float>(inRow) - 1.0f) / 2.0f) * (kCardSize.x + 30.0f);
        const float y = ((static_cast<float>(rows) - 1.0f) / 2.0f - static_cast<float>(row)) * (kCardSize.y + 30.0f);
        const ObjectBuilder holder = Widget(t, "Holder" + std::to_string(i), {{0.5f, 0.5f}, {x, y}, kCardSize});
        // Holders go in by item order, and the window rejects an area with fewer holders than
        // items.
        area.holders.emplace_back(static_cast<RectTransform*>(holder.transform()));
    }
}

// Any other count: a grid that adds a place (a holder with a slot for the card) per item.
void BuildGrowingHolder(ObjectBuilder& t) {
    Place(t, {{0.5f, 0.5f}, {}, kAreaSize});
    auto& area = t.Add<ProductRewardScrollAreaView>();
    const ObjectBuilder content = Widget(t, "Content", {{0.5f, 0.5f}, {}, kAreaSize});
    auto& grid = content.Add<GridLayoutGroup>();
    grid.cellSize = kCardSize;
    grid.spacing = Vector2(0.0f, 10.0f);
    grid.constraint = GridConstraint::FixedColumnCount;
    // Four columns of 220 fill the 880 width exactly, hence no horizontal spacing.
    grid.constraintCount = 4;
    grid.childAlignment = TextAnchor::UpperCenter;
    area.contentArea = static_cast<RectTransform*>(content.transform());
    // The pattern place hangs beside the content, not in it, so it takes up no grid cell itself.
    const ObjectBuilder holder = Widget(t, "EmptyHolder", {{0.5f, 0.5f}, {}, kCardSize});
    Widget(holder, "Slot", {{0.5f, 0.5f}, {}, kCardSize});
    holder.object()->SetActive(false);
    area.emptyHolder = holder.object();
    area.holderHasChild = true;
}

void BuildPurchaseSuccess(ObjectBuilder& t, PurchaseSuccessWindow& view) {
    Picture(Widget(t, "Background", {{0.5f, 0.5f}, {}, {1080.0f, 1920.0f}}), kPanelDark).raycastTarget = true;
    const ObjectBuilder panel = Widget(t, "Panel", {{0.5f, 0.5f}, {}, {960.0f, 1100.0f}});
    Picture(panel, kPanel);
    Label(Widget(panel, "Title", {{0.5f, 1.0f}, {0.0f, -80.0f}, {900.0f, 100.0f}}), "PURCHASE SUCCESSFUL", 56.0f);
    view.rewardArea = static_cast<RectTransform*>(Widget(panel, "RewardArea", {{0.5f, 0.5f}, {0.0f, 20.0f}, kAreaSize}).transform());
    // The window scales this container from zero after the cards have grown in, which leaves the
    // button's own scale alone.
    const ObjectBuilder claim = Widget(panel, "ClaimButtonContainer", {{0.5f, 0.0f}, {0.0f, 110.0f}, {500.0f, 140.0f}});
    view.claimButtonContainer = static_cast<RectTransform*>(claim.transform());
    view.claimButton = &LabelledButton<ButtonBase>(claim, "ClaimButton", {{0.5f, 0.5f}, {}, {420.0f, 120.0f}},
                                                   kButtonGreen, "CLAIM", 48.0f);
}

}  // namespace

void RegisterPurchaseSuccessTemplates() {
    RegisterScreen<PurchaseSuccessWindow>(UniversalScreens::PurchaseSuccess, BuildPurchaseSuccess);
    Resources::RegisterTemplateWith<RectTransform>(fmt::format(PurchaseSuccessWindow::REWARD_HOLDER_PREFAB, 0),
                                                   BuildGrowingHolder);
    // Counts above the limit have no template, which is what sends the window to the grid.
    for (int count = 1; count <= kLargestFixedHolder; ++count) {
        Resources::RegisterTemplateWith<RectTransform>(fmt::format(PurchaseSuccessWindow::REWARD_HOLDER_PREFAB, count),
                                                       [count](ObjectBuilder& t) { BuildFixedHolder(t, count); });
    }
}

}  // namespace sv
