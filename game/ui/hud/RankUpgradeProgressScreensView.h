#pragma once

#include "framework/view/MVCScreenView.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/ioc/Mediator.h"

namespace sv {

// A rank progress panel (current and next badge and name, the rank area's paid share); no
// flow of the game opens it.
class RankUpgradeProgressScreensView : public MVCScreenView<> {
public:
    Ref<Image> currentRank;
    Ref<Image> nextRank;
    Ref<Text> currentRankText;
    Ref<Text> nextRankText;
    Ref<Image> progressFill;
};

class RankUpgradeProgressScreensMediator : public Mediator {
public:
    Inject<RankUpgradeProgressScreensView*> view{this};
};

}  // namespace sv
