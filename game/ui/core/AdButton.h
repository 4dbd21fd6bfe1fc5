#pragma once

#include <string>

#include "game/ui/core/ButtonBase.h"

namespace sv {

class GameObject;

// A rewarded-ad button with two faces: skip (the player holds skip items) or watch an ad.
class AdButton : public ButtonBase {
public:
    Ref<GameObject> skipIt;
    Ref<GameObject> watchAd;
    Ref<Text> adText;
    std::string skipItLocalized = "skip_ad";
    std::string watchAdLocalized = "watch_ad";

    void Awake() override;
    // Skip face and text for a count above 0, the watch-ad face and text otherwise.
    void SetUp(int skipItemCount);

    // This button's own translations of its two faces.
    const std::string& SkipAd() const { return skipAd_; }
    const std::string& WatchAd() const { return watchAd_; }

private:
    // Empty for a missing text, term or translation: no fallback to the term.
    std::string Translate(const std::string& term) const;

    std::string skipAd_;
    std::string watchAd_;
};

}  // namespace sv
