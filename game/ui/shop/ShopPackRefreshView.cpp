#include "game/ui/shop/ShopPackRefreshView.h"

#include <cmath>

#include "game/data/utils/TimeExtensions.h"
#include "game/ui/shop/ShopPackUsesView.h"
#include "platform/engine/Time.h"
#include "platform/store/IClock.h"

namespace sv {

void ShopPackRefreshView::Awake() {
    usesView = GetComponent<ShopPackUsesView>();
}

namespace {

std::int32_t WholeGameSecond() {
    return static_cast<std::int32_t>(std::floor(Time::timeAsDouble()));
}

}  // namespace

void ShopPackRefreshView::SetUp(std::int64_t refreshMoment, bool isActive, std::int32_t uses) {
    // Counting starts from the second it is shown in: a tile filled into the paused shop
    // waits for the game to run.
    lastSecond = WholeGameSecond();
    maxUses = uses;
    refresh = refreshMoment;
    ShowRemaining();
    if (activeButton) {
        activeButton->SetActive(isActive);
    }
    if (inactiveButton) {
        inactiveButton->SetActive(!isActive);
    }
    active = isActive;
}

void ShopPackRefreshView::Update() {
    if (active || refresh == 0) {
        return;
    }
    const std::int32_t second = WholeGameSecond();
    if (second == lastSecond) {
        return;
    }
    lastSecond = second;
    ShowRemaining();
    if (clock && clock->LocalNowSeconds() >= refresh) {
        SetUp(0, true, maxUses);
        if (usesView) {
            usesView->SetUp(maxUses);
        }
    }
}

void ShopPackRefreshView::ShowRemaining() {
    if (!refreshTime) {
        return;
    }
    // A tile without a window to wait for has no countdown (not one back to 1970).
    if (refresh == 0) {
        refreshTime->SetText("");
        return;
    }
    const std::int64_t now = clock ? clock->LocalNowSeconds() : refresh;
    refreshTime->SetText(TimeExtensions::ToPrettyShortTimeString(TimeSpan(static_cast<double>(refresh - now))));
}

}  // namespace sv
