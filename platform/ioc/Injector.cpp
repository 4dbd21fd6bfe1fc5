/*
 * Turns an object's registered slots into filled members and back again. Inject resolves and fills
 * each slot through the asking binder before it runs the PostConstruct hook, so the hook finds the
 * members set.
 */
#include "platform/ioc/Injector.h"

#include "platform/ioc/InjectionBinder.h"

namespace sv {

void Injector::Inject(Injectable& target, InjectionBinder& asker, const ArgumentScope* overlay) {
    FillMembers(target, asker, overlay);
    PostConstruct(target);
}

void Injector::FillMembers(Injectable& target, InjectionBinder& asker,
                           const ArgumentScope* overlay) {
    try {
        for (InjectSlot* slot : target.slots_) {
            // Resolve may return a pointer to scratch, so it has to live until Fill has taken the
            // value.
            std::any scratch;
            const std::any* value = asker.Resolve(slot->key(), overlay, scratch);
            if (value == nullptr) {
                throw InjectionException("Injection into " + TypeName(typeid(target)) +
                                             " failed: no binding of " + slot->key().ToString() +
                                             " for its member of type " + slot->MemberTypeName() +
                                             ".",
                                         InjectionExceptionType::NULL_BINDING);
            }
            slot->Fill(*value, target);
        }
    } catch (...) {
        // One failure empties all slots: if the third of five fails, the first two are cleared as
        // well.
        ClearMembers(target);
        throw;
    }
}

void Injector::PostConstruct(Injectable& target) {
    target.PostConstruct();
}

void Injector::ClearMembers(Injectable& target) {
    for (InjectSlot* slot : target.slots_) {
        slot->Clear();
    }
}

void Injector::Uninject(Injectable& target) {
    // Deconstruct runs after the clearing, so it must not rely on injected members.
    ClearMembers(target);
    target.Deconstruct();
}

}  // namespace sv
