#pragma once

#include "framework/screen/IMVCScreenBinder.h"
#include "framework/screen/IScreenModel.h"
#include "platform/ioc/Inject.h"

namespace sv {

// The screen binder over the screen model's type-to-key mapping and the mediation binder of
// the context that created it.
class MVCScreenBinder : public IMVCScreenBinder, public Injectable {
public:
    Inject<IScreenModel> screenModel{this};
    Inject<IMVCMediationBinder> mediationBinder{this};

protected:
    void AddMapping(std::type_index viewType, const std::string& key) override {
        screenModel->AddMapping(viewType, key);
    }
    IMVCMediationBinder& MediationBinder() override { return *mediationBinder; }
};

}  // namespace sv
