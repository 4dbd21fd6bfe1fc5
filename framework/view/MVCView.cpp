/*
 * Ties a view's life cycle to a context. Engine callbacks and the manual Initialize and
 * RemoveRegistration check the registered flag, then go through StartContextOperation, which finds
 * a context and passes it to DoContextOperation. That method calls the context and updates the
 * flag on add and remove. If no context is found, the operation is logged and dropped with the
 * flag unchanged.
 */
#include "framework/view/MVCView.h"

#include "framework/context/IMVCRoot.h"
#include "framework/view/ViewOperationHandler.h"
#include "platform/engine/Debug.h"
#include "platform/ioc/Mediator.h"

namespace sv {

// A clone starts unregistered: registration belongs to the live object, not its fields.
MVCView::MVCView(const MVCView& other)
    : Behaviour(other),
      Injectable(other),
      _showDebug(other._showDebug),
      isInjectable_(other.isInjectable_),
      requiresContext_(other.requiresContext_),
      registerWithContext_(other.registerWithContext_) {}

bool MVCView::shouldRegister() const {
    return enabled() && gameObject()->activeInHierarchy();
}

void MVCView::Awake() {
    if (autoRegisterWithContext() && !registeredWithContext() && shouldRegister()) {
        StartContextOperation(*this, OperationType::Add, false);
    }
}

void MVCView::OnEnable() {
    // A view enabled before it is registered sends nothing here; its later Add is the first the
    // context hears of it.
    if (registeredWithContext()) {
        StartContextOperation(*this, OperationType::Enable, false);
    }
}

void MVCView::Start() {
    // Second chance for a view that was inactive, disabled or without a context in Awake; one
    // registered there is skipped.
    if (autoRegisterWithContext() && !registeredWithContext() && shouldRegister()) {
        StartContextOperation(*this, OperationType::Add, true);
    }
}

void MVCView::OnDisable() {
    if (registeredWithContext()) {
        StartContextOperation(*this, OperationType::Disable, false);
    }
}

void MVCView::OnDestroy() {
    // The flag also prevents a second Remove when RemoveRegistration has already run.
    if (registeredWithContext()) {
        StartContextOperation(*this, OperationType::Remove, false);
    }
}

void MVCView::Initialize() {
    // Neither the auto-register setting nor shouldRegister is asked, so an inactive view is
    // registered too.
    if (registeredWithContext()) {
        Debug::LogWarning(
            "You are trying to register a view that has already been registered with context!");
        return;
    }
    StartContextOperation(*this, OperationType::Add, false);
}

void MVCView::RemoveRegistration() {
    if (!registeredWithContext()) {
        return;
    }
    StartContextOperation(*this, OperationType::Remove, false);
    // Needed when no context was found: the step that normally clears the flag is then not
    // reached, and a later Initialize would be refused.
    SetRegisteredWithContext(false);
    // At once, so that a view handed out again in the same frame gets fresh mediators; all of
    // them, or one left behind would count as present and never be registered again.
    while (auto* mediator = GetComponent<Mediator>()) {
        // Removal has to be immediate, or the loop would keep finding the same mediator.
        Object::DestroyImmediate(mediator);
    }
}

void MVCView::StartContextOperation(MVCView& view, OperationType type, bool /*finalTry*/) {
    std::shared_ptr<IContext> context;
    // The search starts from this object, while the operation applies to the view passed in; the
    // callers here pass *this for both.
    if (initType() == InititializationType::Bubble) {
        FindContextRecursively(context);
    } else {
        context = ViewOperationHandler::FirstMVCContext();
    }
    if (!context) {
        Debug::LogError("Context cannot be found by " + view.name());
        return;
    }
    view.DoContextOperation(type, *context);
}

bool MVCView::FindContextRecursively(std::shared_ptr<IContext>& context) {
    Transform* ancestor = transform()->parent();
    // Depth runs from 0 to 99, so at most 100 ancestors are looked at, whether or not they carry a
    // root.
    for (int depth = 0; ancestor != nullptr && depth < kMaxContextSearchDepth; ++depth) {
        if (auto* root = ancestor->gameObject()->GetComponent<IMVCRoot>()) {
            if (_showDebug) {
                Debug::Log("Root found = " + root->name());
            }
            // A root that has no context yet does not end the search; the climb goes on to its
            // ancestors. The caller's pointer is written only on success.
            if (auto found = root->context()) {
                if (_showDebug) {
                    Debug::Log("Context found");
                }
                context = std::move(found);
                return true;
            }
        }
        ancestor = ancestor->parent();
    }
    return false;
}

void MVCView::DoContextOperation(OperationType type, IContext& context) {
    switch (type) {
        case OperationType::Add:
            context.AddView(*this);
            // Set after the context returns, so during AddView the view still reads as
            // unregistered, and an exception there leaves it so. Enable and Disable leave the flag
            // alone.
            SetRegisteredWithContext(true);
            break;
        case OperationType::Remove:
            context.RemoveView(*this);
            SetRegisteredWithContext(false);
            break;
        case OperationType::Enable:
            context.EnableView(*this);
            break;
        case OperationType::Disable:
            context.DisableView(*this);
            break;
    }
}

}  // namespace sv
