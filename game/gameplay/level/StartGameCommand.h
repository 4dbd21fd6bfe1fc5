#pragma once

#include "framework/command/MVCCommand.h"
#include "game/data/signals/TutorialSignals.h"

namespace sv {

// The level is playable: the first-tent tutorial may show.
class StartGameCommand : public MVCCommand<> {
public:
    Inject<TutorialSignals> tutorialSignals{this};

    void Execute() override { tutorialSignals->ShowFirstTentTutorial.Dispatch(); }
};

}  // namespace sv
