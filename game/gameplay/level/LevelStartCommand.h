#pragma once

#include <array>
#include <string_view>

#include "framework/command/MVCCommand.h"
#include "framework/screen/ScreenSignals.h"
#include "game/data/screens/GameScreens.h"

namespace sv {

// Opens the level's HUD, in this order, and starts the interstitial check without waiting.
class LevelStartCommand : public MVCCommand<> {
public:
    static constexpr std::array<std::string_view, 9> kHudScreens{
        GameScreens::Joystick,        GameScreens::PlayerHealthBar,     GameScreens::WarProgress,
        GameScreens::Fade,            GameScreens::SpecialItemProgress, GameScreens::PlaneBomb,
        GameScreens::Settings,        GameScreens::OffersContainer,
        GameScreens::OfferButtonsHolder};

    Inject<ScreenSignals> screenSignals{this};

    void Execute() override;
};

}  // namespace sv
