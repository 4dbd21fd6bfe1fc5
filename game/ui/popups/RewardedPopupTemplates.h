#pragma once

namespace sv {

// The in-level offers of a rewarded video: air support, revive, drop pod, boss-level revive.
void RegisterRewardedPopupTemplates();

}  // namespace sv
