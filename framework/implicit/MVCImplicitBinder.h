#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/implicit/IImplicitBinder.h"
#include "framework/implicit/ImplicitTypeCatalog.h"
#include "framework/mediation/IMVCMediationBinder.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/InjectionBinder.h"

namespace sv {

// Turns the annotations of the catalogue's types into injection and mediation bindings. Every
// context has one; the game never asks it to scan.
class MVCImplicitBinder : public IImplicitBinder, public Injectable {
public:
    // One binding to make: its keys in order, what it builds, its scope and name.
    struct ImplicitBindingVO {
        std::vector<ImplicitBindKey> BindTypes;
        std::optional<ImplicitConcreteType> ToType;
        bool IsCrossContext = false;
        std::optional<BindingName> Name;
    };

    Inject<InjectionBinder> injectionBinder{this};
    Inject<IMVCMediationBinder> mediationBinder{this};

    // Set after injection; null until then.
    const ImplicitTypeCatalog* Assembly = nullptr;

    void ScanForAnnotatedClasses(const std::vector<std::string>& usingNamespaces) override;

protected:
    void PostConstruct() override { Assembly = &ImplicitTypeCatalog::Program(); }

private:
    void Bind(const ImplicitBindingVO& record);

    // Bindings made from defaults, which a later implementation of the same key replaces.
    std::vector<std::weak_ptr<Binding>> weakBindings_;
};

}  // namespace sv
