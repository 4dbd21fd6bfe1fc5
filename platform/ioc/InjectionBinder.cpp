/*
 * Keeps bindings in a map from type and name to a list, and answers lookups from it. A binding
 * with several types is listed under each of them; Register and Deregister keep those entries and
 * the binding's home_ in step. Resolve runs the whole lookup and has the binding it finds produce
 * the value. The Unbind forms all end in Deregister and leave the shared binder untouched.
 */
#include "platform/ioc/InjectionBinder.h"

#include <algorithm>
#include <unordered_set>

namespace sv {

InjectionBinder::InjectionBinder(std::shared_ptr<InjectionBinder> crossContextBinder)
    : crossContextBinder_(std::move(crossContextBinder)) {}

InjectionBinder::~InjectionBinder() {
    for (auto& [key, entries] : bindings_) {
        for (auto& binding : entries) {
            // A binding still held elsewhere through a shared_ptr can outlive the binder, so its
            // back pointer is reset.
            binding->home_ = nullptr;
        }
    }
}

std::shared_ptr<Binding> InjectionBinder::FindLocal(const BindingKey& key) const {
    const auto it = bindings_.find(key);
    if (it == bindings_.end() || it->second.empty()) {
        return nullptr;
    }
    // Register lets duplicates in and the lookup refuses them: two unnamed Bind<int>() calls
    // succeed, then looking up int throws.
    if (it->second.size() > 1) {
        throw BinderException("Binder cannot look up " + key.ToString() +
                                  ": it is bound more than once in the same binder.",
                              BinderExceptionType::CONFLICT_IN_BINDER);
    }
    return it->second.front();
}

std::shared_ptr<Binding> InjectionBinder::GetBinding(const BindingKey& key) const {
    if (auto local = FindLocal(key)) {
        return local;
    }
    // Asks the shared binder for its own bindings alone; a further binder behind that one is not
    // consulted.
    return crossContextBinder_ ? crossContextBinder_->FindLocal(key) : nullptr;
}

const std::any* InjectionBinder::Resolve(const BindingKey& key, const ArgumentScope* overlay,
                                         std::any& scratch) {
    if (overlay != nullptr) {
        if (const std::any* value = overlay->Find(key)) {
            return value;
        }
    }
    const auto binding = GetBinding(key);
    if (!binding) {
        return nullptr;
    }
    const std::any& value = binding->Resolve(key.type, *this, scratch);
    // A value in scratch already belongs to the caller; only a reference to something the binding
    // holds needs the home check.
    if (&value != &scratch && binding->home() == nullptr) {
        // Unbound while it was being made (its context went away): the binding and what it
        // holds may go when this call returns, so hand out a copy.
        scratch = value;
        return &scratch;
    }
    return &value;
}

void InjectionBinder::Unbind(const BindingKey& key) {
    const auto it = bindings_.find(key);
    if (it == bindings_.end()) {
        return;
    }
    const auto entries = it->second;  // Deregister edits the map
    for (const auto& binding : entries) {
        Deregister(*binding);
    }
}

void InjectionBinder::Unbind(const std::shared_ptr<Binding>& binding) {
    // A binding that belongs to another binder, or was already removed, is left alone.
    if (binding && binding->home_ == this) {
        Deregister(*binding);
    }
}

void InjectionBinder::UnbindAll() {
    // The returned list shares ownership of each binding, so none is destroyed while the loop
    // edits the map.
    for (const auto& binding : LocalBindings()) {
        Deregister(*binding);
    }
}

void InjectionBinder::SetCrossContextBinder(std::shared_ptr<InjectionBinder> binder) {
    crossContextBinder_ = std::move(binder);
}

std::vector<std::shared_ptr<Binding>> InjectionBinder::LocalBindings() const {
    std::vector<std::shared_ptr<Binding>> result;
    std::unordered_set<const Binding*> seen;
    for (const auto& [key, entries] : bindings_) {
        for (const auto& binding : entries) {
            if (seen.insert(binding.get()).second) {
                result.push_back(binding);
            }
        }
    }
    return result;
}

void InjectionBinder::Register(const std::shared_ptr<Binding>& binding) {
    for (const TypeKey type : binding->keys_) {
        bindings_[BindingKey{type, binding->name_}].push_back(binding);
    }
    binding->home_ = this;
}

void InjectionBinder::Deregister(Binding& binding) {
    // Removes the binding under all its types: with keys A and B, Unbind of A drops B too. The
    // caller must hold a share of the binding, because erasing the map's entries may release the
    // others before home_ is written below.
    for (const TypeKey type : binding.keys_) {
        const auto it = bindings_.find(BindingKey{type, binding.name_});
        if (it == bindings_.end()) {
            continue;
        }
        auto& entries = it->second;
        entries.erase(std::remove_if(entries.begin(), entries.end(),
                                     [&](const auto& b) { return b.get() == &binding; }),
                      entries.end());
        if (entries.empty()) {
            bindings_.erase(it);
        }
    }
    binding.home_ = nullptr;
}

}  // namespace sv
