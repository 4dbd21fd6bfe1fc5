#pragma once

#include "framework/view/MVCScreenView.h"

namespace sv {

// Shows the lobby campaign window; runs on its own, so its mediator is the empty one.
class CampaignWindow : public MVCScreenView<> {};

}  // namespace sv
