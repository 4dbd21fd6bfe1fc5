#pragma once

#include "game/ui/core/InjectableMVCScreenView.h"

namespace sv {

// Shows the lobby campaign window; runs on its own, so its mediator is the empty one.
class CampaignWindow : public InjectableMVCScreenView<> {};

}  // namespace sv
