#pragma once

#include <algorithm>
#include <string>
#include <unordered_set>

#include "framework/screen/IScreenModel.h"
#include "game/data/signals/UISignals.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Mediator.h"

namespace sv {

// The names in whose presence a screen hides: screen keys and situation names.
using HideIfPresentSet = std::unordered_set<std::string>;

// The mediator of a BaseMVCScreenView. Every such screen announces its opening and closing to
// all the others; each hides its own view while any name of its hide-if-present set is
// present. A subclass with no set (null) keeps its view as the template made it.
template <class TView>
class BaseMVCScreenMediator : public Mediator {
public:
    Inject<TView*> view{this};
    Inject<UISignals> uiSignals{this};
    Inject<IScreenModel> screenModel{this};

    void OnRegister() override {
        Mediator::OnRegister();
        if (view->startHidden) {
            view->Hide();
        }
        listenedSignals_ = uiSignals.get();
        listenedSignals_->OnScreenEnabled.AddListener(this, &BaseMVCScreenMediator::OnScreenEnabled);
        listenedSignals_->OnScreenDisabled.AddListener(this,
                                                       &BaseMVCScreenMediator::OnScreenDisabled);
        announcedName_ = ScreenName();
        announced_ = true;
        uiSignals->OnScreenEnabled.Dispatch(announcedName_);
    }

    void OnRemove() override {
        Mediator::OnRemove();
        // Deaf first, so the screen's own departure never reaches its own set.
        StopListening();
        if (!announced_) {
            return;
        }
        announced_ = false;
        uiSignals->OnScreenDisabled.Dispatch(announcedName_);
    }

    void OnDestroy() override { StopListening(); }

protected:
    // Null switches the mechanism off.
    virtual const HideIfPresentSet* hideIfPresent() const = 0;

    void UpdateVisibility() {
        if (hideIfPresent() == nullptr) {
            return;
        }
        if (_visibilityEvents.empty()) {
            view->Show();
        } else {
            view->Hide();
        }
    }

    virtual void OnScreenDisabled(const std::string& name) {
        // A screen replaced by one of its own key leaves after its successor arrived: the
        // name is still present.
        if (!IsOpen(name)) {
            RemoveVisibilityEvent(name);
        }
    }
    virtual void OnScreenEnabled(const std::string& name) { AddVisibilityEvent(name); }

    void AddVisibilityEvent(const std::string& name) {
        const HideIfPresentSet* names = hideIfPresent();
        if (names == nullptr) {
            return;
        }
        if (names->contains(name)) {
            _visibilityEvents.insert(name);
        }
        UpdateVisibility();
    }
    void RemoveVisibilityEvent(const std::string& name) {
        const HideIfPresentSet* names = hideIfPresent();
        if (names == nullptr) {
            return;
        }
        if (names->contains(name)) {
            _visibilityEvents.erase(name);
        }
        UpdateVisibility();
    }

    const HideIfPresentSet& visibilityEvents() const { return _visibilityEvents; }

private:
    std::string ScreenName() const {
        const auto& vo = view->vo();
        return vo != nullptr ? vo->Name() : std::string();
    }
    bool IsOpen(const std::string& name) const {
        const auto& open = screenModel->CurrentPanels();
        return std::any_of(open.begin(), open.end(), [&name](const auto& panel) {
            return panel && panel->vo() != nullptr && panel->vo()->Name() == name;
        });
    }
    void StopListening() {
        if (!listenedSignals_) {
            return;
        }
        listenedSignals_->OnScreenEnabled.RemoveListener(this,
                                                         &BaseMVCScreenMediator::OnScreenEnabled);
        listenedSignals_->OnScreenDisabled.RemoveListener(
            this, &BaseMVCScreenMediator::OnScreenDisabled);
        listenedSignals_.reset();
    }

    HideIfPresentSet _visibilityEvents;
    std::shared_ptr<UISignals> listenedSignals_;
    std::string announcedName_;
    bool announced_ = false;
};

}  // namespace sv
