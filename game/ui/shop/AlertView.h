#pragma once

#include <memory>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/ui/Text.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/CancellationTokenSource.h"

namespace sv {

// A short message over a tile ("Not enough Bucks!"), hidden again after its seconds of
// unscaled time; a new alert restarts the wait.
class AlertView : public Behaviour {
public:
    AlertView() = default;
    // A copy shows no alert of the original's.
    AlertView(const AlertView& other) : Behaviour(other), alertText(other.alertText), IsActive(other.IsActive) {}

    Ref<Text> alertText;
    bool IsActive = false;

    void ShowAlert(const std::string& text, float seconds);
    // With the caller's own cancellation: the view's own is left alone.
    void ShowAlert(const std::string& text, float seconds, CancellationToken token);
    void CancelAlert();
    void SetActive(bool active);
    void SetColor(const Color& color);

    void OnDestroy() override;

private:
    void Run(const std::string& text, float seconds, CancellationToken token);

    std::unique_ptr<CancellationTokenSource> alert_;
};

}  // namespace sv
