/*
 * Passes the player soldier's zone events on to overridable handlers and remembers which zone he
 * is in. OnInit finds the soldier and subscribes, and OnRemove unsubscribes by token. The default
 * handlers only keep the current zone up to date, so an override that relies on it must store it
 * or call the base.
 */
#include "game/gameplay/zones/BaseOnPlayerInteractableCommand.h"

#include <memory>

#include "platform/engine/GameObject.h"

namespace sv {

namespace {

BaseUnitMono* SoldierOf(const std::shared_ptr<UnitVo>& player) {
    return player && player->gameObjectRef ? player->gameObjectRef->GetComponent<BaseUnitMono>()
                                           : nullptr;
}

}  // namespace

void BaseOnPlayerInteractableCommand::OnInit() {
    BaseUpdaterCommand::OnInit();
    playerUnit = SoldierOf(unitModel->GetPlayer());
    if (!playerUnit) {
        return;
    }
    // The soldier's events may outlive the handler: they reach it only while it runs.
    const std::weak_ptr<MVCCommandBase> weak = weak_from_this();
    const auto self = [weak]() {
        return std::static_pointer_cast<BaseOnPlayerInteractableCommand>(weak.lock());
    };
    enterToken_ = playerUnit->OnInteractableEnter.Add([self](IInteractable& zone) {
        // The locked shared pointer keeps the handler alive for the whole call, even if the call
        // itself ends the command.
        if (const auto handler = self(); handler && handler->isRunning()) {
            handler->OnInteractableEnter(zone);
        }
    });
    exitToken_ = playerUnit->OnInteractableExit.Add([self](IInteractable& zone) {
        if (const auto handler = self(); handler && handler->isRunning()) {
            handler->OnInteractableExit(zone);
        }
    });
}

void BaseOnPlayerInteractableCommand::OnRemove() {
    BaseUpdaterCommand::OnRemove();
    Unhook();
}

void BaseOnPlayerInteractableCommand::Unhook() {
    // Zero means not hooked, which makes a second call harmless. The two tokens are set together,
    // so testing one is enough.
    if (playerUnit && enterToken_ != 0) {
        playerUnit->OnInteractableEnter.Remove(enterToken_);
        playerUnit->OnInteractableExit.Remove(exitToken_);
    }
    enterToken_ = 0;
    exitToken_ = 0;
}

void BaseOnPlayerInteractableCommand::OnInteractableEnter(IInteractable& zone) {
    SetCurrentInteractablePlayerIsIn(&zone);
}

void BaseOnPlayerInteractableCommand::OnInteractableExit(IInteractable& zone) {
    // With overlapping zones, entering B before leaving A makes B current; the later exit from A
    // does not match and B stays.
    if (currentInteractablePlayerIsIn() == &zone) {
        SetCurrentInteractablePlayerIsIn(nullptr);
    }
}

IInteractable* BaseOnPlayerInteractableCommand::currentInteractablePlayerIsIn() const {
    return dynamic_cast<IInteractable*>(currentZone_.get());
}

void BaseOnPlayerInteractableCommand::SetCurrentInteractablePlayerIsIn(IInteractable* zone) {
    // A zone that is not an engine object is stored as none.
    currentZone_ = Ref<Object>(dynamic_cast<Object*>(zone));
}

}  // namespace sv
