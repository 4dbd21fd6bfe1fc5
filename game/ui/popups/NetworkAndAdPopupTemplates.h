#pragma once

namespace sv {

// The templates of the no-network pop-up, the ad break, the app-open splash, the purchase
// overlay and the internet-required screen, under "Screens/" + key.
void RegisterNetworkAndAdPopupTemplates();

}  // namespace sv
