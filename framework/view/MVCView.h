#pragma once

#include <memory>

#include "framework/context/IContext.h"
#include "platform/engine/Behaviour.h"
#include "platform/ioc/Injectable.h"

namespace sv {

// Base of every view: a behaviour that shows state and leaves talking to models and signals to
// its mediators. It registers with the context of its nearest ancestor root when it wakes (and
// again just before its first frame as the final try), tells the context when it is enabled
// and disabled, and unregisters when it is destroyed.
class MVCView : public Behaviour, public Injectable {
public:
    enum class InititializationType { Bubble = 0, Singleton = 1 };
    enum class OperationType { Add = 0, Remove = 1, Enable = 2, Disable = 3 };

    // How many ancestors the search for a root climbs at most.
    static constexpr int kMaxContextSearchDepth = 100;

    bool _showDebug = false;

    virtual bool requiresContext() const { return requiresContext_; }
    virtual void SetRequiresContext(bool value) { requiresContext_ = value; }
    virtual bool registeredWithContext() const { return registeredWithContext_; }
    virtual void SetRegisteredWithContext(bool value) { registeredWithContext_ = value; }
    virtual bool autoRegisterWithContext() const { return registerWithContext_; }
    virtual void SetAutoRegisterWithContext(bool value) { registerWithContext_ = value; }
    // Enabled, and the object active in the hierarchy.
    virtual bool shouldRegister() const;
    // Whether the view itself is injected when its mediators are made.
    virtual bool isInjectable() const { return isInjectable_; }
    virtual void SetIsInjectable(bool value) { isInjectable_ = value; }
    virtual InititializationType initType() const { return InititializationType::Bubble; }

    // Finds the context and performs one operation on it; logs when there is none.
    virtual void StartContextOperation(MVCView& view, OperationType type, bool finalTry);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

    // Registers now (screens and pooled views are registered this way).
    void Initialize();
    // Unregisters now and drops the mediator behaviours.
    virtual void RemoveRegistration();

    // The context of the nearest ancestor root (never a root on this view's own object).
    bool FindContextRecursively(std::shared_ptr<IContext>& context);
    void DoContextOperation(OperationType type, IContext& context);

protected:
    MVCView() = default;
    MVCView(const MVCView& other);

private:
    bool isInjectable_ = false;
    bool requiresContext_ = true;
    bool registerWithContext_ = true;
    bool registeredWithContext_ = false;
};

}  // namespace sv
