#pragma once

#include <memory>

#include "framework/assets/InjectableScriptableObjectContext.h"
#include "platform/engine/Behaviour.h"

namespace sv {

// Owns the asset context, made on the first injection request.
class InjectableScriptableObjectRoot : public Behaviour {
public:
    void Inject(IInjectableScriptableObject* injectable);
    void ValidateInitialization();

    const std::shared_ptr<InjectableScriptableObjectContext>& context() const { return _context; }

    void OnDestroy() override;

private:
    bool _isInitialized = false;
    std::shared_ptr<InjectableScriptableObjectContext> _context;
};

}  // namespace sv
