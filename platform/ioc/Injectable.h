#pragma once

#include <any>
#include <cstddef>
#include <vector>

#include "platform/ioc/BindingKey.h"

namespace sv {

class Injectable;

// One injected member. Inject<T> is the only kind; the injector sees members through this.
class InjectSlot {
public:
    virtual ~InjectSlot() = default;

    virtual const BindingKey& key() const = 0;
    // The member's declared form, for error texts.
    virtual std::string MemberTypeName() const = 0;
    // Takes the resolved value; throws InjectionException when its form is wrong or empty.
    virtual void Fill(const std::any& value, const Injectable& owner) = 0;
    virtual void Clear() = 0;

protected:
    explicit InjectSlot(Injectable& owner);
    // Copied only as part of its owner (a cloned component): the copy sits at the same place
    // in the new owner and registers there, empty until the new owner is injected.
    InjectSlot(const InjectSlot& other);
    InjectSlot& operator=(const InjectSlot&) = delete;

private:
    void Register(Injectable& owner);

    std::ptrdiff_t ownerOffset_ = 0;
};

// Base of every class that receives injection: commands, mediators, models, services.
// Injected members are Inject<T> fields that register themselves in declaration order;
// after they are filled, PostConstruct runs; Uninject clears them, then Deconstruct runs.
class Injectable {
public:
    Injectable() = default;
    // A copy (a cloned component) starts with no members registered; its own Inject members
    // register as they are copied.
    Injectable(const Injectable&) {}
    Injectable& operator=(const Injectable&) = delete;
    virtual ~Injectable() = default;

protected:
    virtual void PostConstruct() {}
    virtual void Deconstruct() {}

private:
    friend class InjectSlot;
    friend class Injector;

    std::vector<InjectSlot*> slots_;
};

inline InjectSlot::InjectSlot(Injectable& owner) {
    Register(owner);
}

inline InjectSlot::InjectSlot(const InjectSlot& other) : ownerOffset_(other.ownerOffset_) {
    Register(*reinterpret_cast<Injectable*>(reinterpret_cast<char*>(this) - ownerOffset_));
}

inline void InjectSlot::Register(Injectable& owner) {
    ownerOffset_ = reinterpret_cast<const char*>(this) - reinterpret_cast<const char*>(&owner);
    if (owner.slots_.empty()) {
        owner.slots_.reserve(8);  // most classes have a handful of members: one allocation
    }
    owner.slots_.push_back(this);
}

}  // namespace sv
