/*
 * Turns annotated catalogue types into bindings in two stages. The scan first turns the
 * annotations of the collected entries into plain records, checks their mediation and binds that
 * at once. After that loop it binds the records, defaults before implementations. Bind removes a
 * binding already under the record's key if weakBindings_ lists it, so an implementation takes a
 * default's place. Since records wait for the loop, a bad annotation throws before the scan has
 * bound any of them.
 */
#include "framework/implicit/MVCImplicitBinder.h"

#include <algorithm>

#include "framework/implicit/ImplicitBindingException.h"
#include "platform/engine/Debug.h"

namespace sv {

namespace {

void CheckMediation(const ImplicitTypeEntry& entry) {
    if (entry.mediatedBy && !entry.mediation) {
        throw ImplicitBindingException(
            "Cannot implicitly bind view of type: " + entry.name + " due to null MediatorType",
            ImplicitBindingExceptionType::IMPLICIT_BINDING_MEDIATOR_TYPE_IS_NULL);
    }
    // An entry with both annotations and no mediation has already thrown above, so this reports a
    // type that only names what it mediates.
    if (!entry.mediatedBy && entry.mediates && !entry.mediation) {
        throw ImplicitBindingException(
            "Cannot implicitly bind Mediator of type: " + entry.name + " due to null ViewType",
            ImplicitBindingExceptionType::IMPLICIT_BINDING_VIEW_TYPE_IS_NULL);
    }
}

MVCImplicitBinder::ImplicitBindingVO DefaultRecord(const ImplicitTypeEntry& entry) {
    // The caller must have tested implementedBy. Name stays empty, so the default lands under the
    // unnamed key, where the scan looks it up again.
    const auto& annotation = *entry.implementedBy;
    if (!annotation.key.implemented) {
        throw ImplicitBindingException(
            "Default Type: " + annotation.defaultType.name +
                " does not implement annotated interface " + entry.name,
            ImplicitBindingExceptionType::
                IMPLICIT_BINDING_IMPLEMENTATION_DOES_NOT_IMPLEMENT_INTERFACE);
    }
    MVCImplicitBinder::ImplicitBindingVO record;
    record.BindTypes = {annotation.key};
    record.ToType = annotation.defaultType;
    record.IsCrossContext = annotation.scope == InjectionBindingScope::CROSS_CONTEXT;
    return record;
}

MVCImplicitBinder::ImplicitBindingVO ImplementationRecord(const ImplicitTypeEntry& entry) {
    MVCImplicitBinder::ImplicitBindingVO record;
    // Each annotation adds one key, so a type with annotations gives Bind the non-empty BindTypes
    // its front() needs. All keys share one binding: IA unnamed, IB named x and IC named y give
    // keys IA, IB, IC and the single name x. Likewise one cross-context annotation makes the whole
    // record cross-context.
    for (const auto& annotation : entry.implements) {
        if (annotation.key) {
            if (!annotation.key->implemented && annotation.key->type != entry.type) {
                throw ImplicitBindingException(
                    "Annotated type " + entry.name + " does not implement Default Interface " +
                        annotation.key->name,
                    ImplicitBindingExceptionType::
                        IMPLICIT_BINDING_TYPE_DOES_NOT_IMPLEMENT_DESIGNATED_INTERFACE);
            }
            record.BindTypes.push_back(*annotation.key);
        } else {
            record.BindTypes.push_back(entry.selfKey);
            if (annotation.nameType) {
                Debug::LogWarning(
                    "You have bound a type: " + entry.name +
                    " as the name of this implements binding. Did you mean to use the (Type, "
                    "InjectionBindingScope) signature instead of the (InjectionBindingScope, "
                    "object) signature?");
            }
        }
        record.IsCrossContext |= annotation.scope == InjectionBindingScope::CROSS_CONTEXT;
        if (!record.Name && annotation.name) {
            record.Name = annotation.name;
        }
    }
    record.ToType = entry.self;
    return record;
}

}  // namespace

void MVCImplicitBinder::ScanForAnnotatedClasses(const std::vector<std::string>& usingNamespaces) {
    if (Assembly == nullptr) {
        throw ImplicitBindingException("Assembly was not initialized yet for Implicit Bindings!",
                                       ImplicitBindingExceptionType::UNINITIALIZED_ASSEMBLY);
    }
    std::vector<ImplicitBindingVO> defaults;
    std::vector<ImplicitBindingVO> implementations;
    for (const ImplicitTypeEntry* entry : Assembly->Collect(usingNamespaces)) {
        if (entry->implementedBy) {
            defaults.push_back(DefaultRecord(*entry));
        }
        if (!entry->implements.empty()) {
            implementations.push_back(ImplementationRecord(*entry));
        }
        CheckMediation(*entry);
        if (entry->mediation && mediationBinder.get()) {
            entry->mediation(*mediationBinder);
        }
    }
    // Defaults go first so that implementations find and replace them. Bind returns nothing, hence
    // the lookup; the weak reference does not keep a replaced default alive.
    for (const auto& record : defaults) {
        Bind(record);
        weakBindings_.push_back(
            injectionBinder->GetBinding(BindingKey{record.BindTypes.front().type, {}}));
    }
    for (const auto& record : implementations) {
        Bind(record);
    }
}

void MVCImplicitBinder::Bind(const ImplicitBindingVO& record) {
    // Only the first key and the name decide what is replaced. A named implementation looks under
    // its name and leaves an unnamed default of the same type in place.
    const ImplicitBindKey& first = record.BindTypes.front();
    const BindingKey key{first.type, record.Name.value_or(BindingName{})};
    // A default made by an earlier record gives way to this one.
    if (const auto existing = injectionBinder->GetBinding(key)) {
        // existing is not null here, so list entries whose binding has gone lock to null and
        // cannot match.
        const bool isWeak = std::any_of(weakBindings_.begin(), weakBindings_.end(),
                                        [&](const auto& weak) { return weak.lock() == existing; });
        if (isWeak) {
            if (InjectionBinder* home = existing->home()) {
                home->Unbind(existing);
            }
        }
    }
    const auto binding = first.bind(*injectionBinder);
    for (std::size_t i = 1; i < record.BindTypes.size(); ++i) {
        binding->AddKey(record.BindTypes[i].type);
    }
    if (record.ToType && record.ToType->make) {
        // Keys and type are copied because the maker can outlive the scan's records. It adds one
        // view per key in key order, with an empty value for a key that has no view function, so
        // positions still match the keys.
        binding->SetMaker(
            [keys = record.BindTypes, type = *record.ToType](InjectionBinder&) {
                const std::shared_ptr<void> object = type.make();
                Binding::Instance instance;
                for (const auto& k : keys) {
                    instance.views.push_back(k.view ? k.view(object) : std::any());
                }
                instance.injectable = type.injectable(object.get());
                return instance;
            },
            true);
    }
    if (record.Name) {
        binding->ToName(*record.Name);
    }
    // Every record becomes a singleton; the annotated scope only decides whether it is also
    // cross-context.
    binding->ToSingleton();
    if (record.IsCrossContext) {
        binding->CrossContext();
    }
}

}  // namespace sv
