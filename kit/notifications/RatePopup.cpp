/*
 * Opens the star-rating popup from its registered canvas template and closes it on either answer.
 * Show, Awake and OnDestroy share instance_, which limits the popup to one at a time.
 */
#include "kit/notifications/RatePopup.h"

#include "kit/core/KitServices.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/sdk/IDevice.h"
#include "platform/sdk/Sdk.h"

namespace sv {

void RatePopup::RegisterTemplate() {
    Resources::RegisterTemplate(kResourcePath, [](ObjectBuilder& t) { t.Add<RatePopup>(); });
}

void RatePopup::Show() {
    if (instance_) {
        return;
    }
    // Without a registered template the load can give null, and Show then opens nothing.
    const auto* canvas = Resources::Load<GameObject>(kResourcePath);
    if (canvas == nullptr) {
        return;
    }
    GameObject* opened = Object::Instantiate(canvas);
    instance_ = Ref<RatePopup>(opened->GetComponent<RatePopup>());
}

std::string RatePopup::StorePageUrl() {
    return "https://play.google.com/store/apps/details?id=" + KitServices::device().appId;
}

void RatePopup::StarClicked(int stars) {
    // 4 stars open the store page; 3 just close the popup.
    if (stars >= 4) {
        Sdk::device().OpenURL(StorePageUrl());
    }
    Object::Destroy(gameObject());
}

void RatePopup::NoThanksClicked() {
    Object::Destroy(gameObject());
}

void RatePopup::Awake() {
    instance_ = Ref<RatePopup>(this);
}

void RatePopup::OnDestroy() {
    // Only the popup currently recorded clears the reference, so a late destroy cannot drop a
    // newer one.
    if (instance_.get() == this) {
        instance_ = Ref<RatePopup>();
    }
}

}  // namespace sv
