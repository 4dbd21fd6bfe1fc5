#pragma once

namespace sv {

// Where a banner sits, so a safe-area canvas can keep screens clear of it.
enum class SafeAreaBannerPosition { Top = 0, Bottom = 1, NoSafeArea = 2 };

}  // namespace sv
