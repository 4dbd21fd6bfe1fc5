#pragma once

#include <memory>
#include <vector>

#include "framework/command/MVCCommand.h"
#include "framework/update/IUpdateProvider.h"
#include "game/data/models/IGameModel.h"
#include "game/data/signals/LevelSignals.h"
#include "game/data/signals/UISignals.h"

namespace sv {

// Base of the commands that live as long as the level: started by a signal, it keeps itself
// alive, does its work once per frame while the game is neither blocked nor paused, and ends
// when the level is won or the player leaves for the lobby (or when it ends itself early with
// Remove). Its hooks hold the command, so it lives exactly as long as it runs.
class BaseUpdaterCommand : public MVCCommand<> {
public:
    Inject<IUpdateProvider> updateProvider{this};
    Inject<LevelSignals> levelSignals{this};
    Inject<UISignals> uiSignals{this};
    Inject<IGameModel> gameModel{this};

    // Retains the command, then Init.
    void Execute() override;
    // Its context goes away: end as if the level were over.
    void Cancel() override;

    // Hooks the end signals and the per-frame callback, then OnInit.
    void Init();
    // Unhooks everything, OnRemove, then releases the command (a sequence goes on from here).
    // Does nothing once the command has ended.
    void Remove();

    bool isRunning() const { return running_; }

protected:
    // The per-frame work.
    virtual void OnUpdate() {}
    // Set-up once the hooks are in place; an override calls the base too.
    virtual void OnInit() {}
    // Tear-down before the release; an override calls the base too.
    virtual void OnRemove() {}
    // The level is won or left for the lobby; ends the command.
    virtual void OnLevelSuccess();

    // A routine or countdown of this command on the level's update provider: it ends with
    // the command, so nothing it would touch later is gone by then.
    RoutineHandle StartRoutine(Routine routine);
    std::shared_ptr<IScheduledUpdateAction> StartCountdown(float seconds, UpdateAction onUpdate,
                                                           UpdateAction onComplete);

private:
    // Holds the frame's work while the status has the Blocked bit or the time scale is 0.
    bool IsHeld() const;
    void Tick();
    // What the end signals call: OnLevelSuccess, while the command still runs.
    void OnLevelEnded();
    std::shared_ptr<BaseUpdaterCommand> Self();
    void StopPendingWork();

    bool running_ = false;
    std::vector<RoutineHandle> routines_;
    std::vector<std::shared_ptr<IScheduledUpdateAction>> countdowns_;
};

}  // namespace sv
