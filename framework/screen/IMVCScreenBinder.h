#pragma once

#include <string>
#include <typeindex>

#include "framework/mediation/IMVCMediationBinder.h"

namespace sv {

// Binds a screen view type to its key and to its mediators in one step:
//   screenBinder->Bind<SettingsScreensView>("Game/Settings").To<SettingsScreensMediator>();
class IMVCScreenBinder {
public:
    virtual ~IMVCScreenBinder() = default;

    template <class TView>
    MediationBindingBuilder<TView> Bind(const std::string& key) {
        AddMapping(typeid(TView), key);
        return MediationBinder().Bind<TView>();
    }
    // The parameter type is the screen's own business; the binding is the same.
    template <class TView, class TParam>
    MediationBindingBuilder<TView> Bind(const std::string& key) {
        return Bind<TView>(key);
    }

protected:
    virtual void AddMapping(std::type_index viewType, const std::string& key) = 0;
    virtual IMVCMediationBinder& MediationBinder() = 0;
};

}  // namespace sv
