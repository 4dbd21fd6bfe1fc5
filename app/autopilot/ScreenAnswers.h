#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/screen/OpenNormalPanelArgs.h"
#include "platform/ioc/CallbackKey.h"

namespace sv {

class ScreenSignals;

// Answers the screens the level asks for as a player's tap on their button would, a frame
// after each is asked for: the charge button charges, the unit choice takes the first unit
// and lets the game run on, the revive offer is declined, the level-completed window hands
// over to the next level.
class ScreenAnswers {
public:
    ScreenAnswers();
    ScreenAnswers(const ScreenAnswers&) = delete;
    ScreenAnswers& operator=(const ScreenAnswers&) = delete;
    ~ScreenAnswers();

    // Answers every request made since the last call.
    void AnswerPending();

private:
    static void Answer(const OpenNormalPanelArgs& request);

    std::shared_ptr<ScreenSignals> signals_;
    ListenerToken token_;
    std::vector<OpenNormalPanelArgs> pending_;
};

}  // namespace sv
