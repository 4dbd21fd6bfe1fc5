#pragma once

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace sv {

// The kit's star-rating popup: satisfied players (4 stars or more) are sent to the game's
// page in the store. At most one is open; the kit's debug page opens it.
class RatePopup : public Behaviour {
public:
    static constexpr const char* kResourcePath = "Vantrell/RateCanvas";

    // Opens the popup unless one is open.
    static void Show();
    static RatePopup* instance() { return instance_.get(); }
    // The store's details page of the application.
    static std::string StorePageUrl();
    // The canvas the popup is made from: its root carries the popup.
    static void RegisterTemplate();

    void StarClicked(int stars);
    void NoThanksClicked();

    void Awake() override;
    void OnDestroy() override;

private:
    static inline Ref<RatePopup> instance_;
};

}  // namespace sv
