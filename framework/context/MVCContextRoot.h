#pragma once

#include <memory>
#include <string>

#include "framework/context/IMVCRoot.h"
#include "framework/context/MVCContext.h"
#include "platform/engine/Behaviour.h"
#include "platform/ioc/Injectable.h"

namespace sv {

template <class TContext = void>
class MVCContextRoot;

// The root behaviour of a scene that hosts a context: makes the context when it wakes (or
// when a view asks first), and removes it when destroyed. After the context's bindings the
// root itself receives injection. Derive from MVCContextRoot<TContext>.
template <>
class MVCContextRoot<void> : public Behaviour, public Injectable, public IMVCRoot {
public:
    const std::string& name() const override { return Behaviour::name(); }
    bool requiresContext() const override { return requiresContext_; }
    void SetRequiresContext(bool value) override { requiresContext_ = value; }
    bool registeredWithContext() const override { return registeredWithContext_; }
    void SetRegisteredWithContext(bool value) override { registeredWithContext_ = value; }
    bool autoRegisterWithContext() const override { return autoRegisterWithContext_; }
    bool enabled() const override { return Behaviour::enabled(); }
    bool shouldRegister() const override { return true; }

    std::shared_ptr<IContext> context() override;
    void SetContext(std::shared_ptr<IContext> context) override;
    // The context as made, without making one.
    const std::shared_ptr<MVCContext>& currentContext() const { return _context; }

    void Awake() override;
    void OnDestroy() override;
    // Nothing is destroyed when the application quits: every context lets go of its bindings
    // here, or the links between a context and its binders would outlive the process.
    void OnApplicationQuit() override;

protected:
    MVCContextRoot() = default;
    // A clone makes a context of its own when it wakes.
    MVCContextRoot(const MVCContextRoot& other)
        : Behaviour(other),
          Injectable(other),
          IMVCRoot(other),
          requiresContext_(other.requiresContext_),
          registeredWithContext_(other.registeredWithContext_),
          autoRegisterWithContext_(other.autoRegisterWithContext_) {}
    virtual void InitializeContext() = 0;

    std::shared_ptr<MVCContext> _context;

private:
    bool requiresContext_ = false;
    bool registeredWithContext_ = false;
    bool autoRegisterWithContext_ = false;
    bool destroying_ = false;
};

// The root of a scene whose context is a TContext. The hooks run around the context's
// creation, start and launch; each is empty unless a root overrides it.
template <class TContext>
class MVCContextRoot : public MVCContextRoot<void> {
    static_assert(std::is_base_of_v<MVCContext, TContext>, "a root hosts an MVCContext");

public:
    void Start() override {
        if (_typedContext) {
            _typedContext->Launch();
            AfterLaunchContext();
        }
    }

protected:
    void InitializeContext() override {
        BeforeCreateContext();
        _typedContext = std::make_shared<TContext>();
        _context = _typedContext;
        _typedContext->Initialize(gameObject());
        AfterCreateBeforeStartContext();
        _typedContext->Start();
        AfterStartBeforeLaunchContext();
    }

    virtual void BeforeCreateContext() {}
    virtual void AfterCreateBeforeStartContext() {}
    virtual void AfterStartBeforeLaunchContext() {}
    virtual void AfterLaunchContext() {}

    MVCContextRoot() = default;
    MVCContextRoot(const MVCContextRoot& other) : MVCContextRoot<void>(other) {}

    std::shared_ptr<TContext> _typedContext;
};

}  // namespace sv
