#pragma once

namespace sv {

// "Screens/Universal/PurchaseSuccess" and its reward holders
// "Prefabs/PurchaseSuccess/RewardHolder_{1..6}" (one place per item) and RewardHolder_0 (a
// growing grid for any other count).
void RegisterPurchaseSuccessTemplates();

}  // namespace sv
