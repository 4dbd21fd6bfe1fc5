#pragma once

#include <any>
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
    static void Register(Injectable& owner, InjectSlot& slot);
};

// Base of every class that receives injection: commands, mediators, models, services.
// Injected members are Inject<T> fields that register themselves in declaration order;
// after they are filled, PostConstruct runs; Uninject clears them, then Deconstruct runs.
class Injectable {
public:
    Injectable() = default;
    Injectable(const Injectable&) = delete;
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

inline void InjectSlot::Register(Injectable& owner, InjectSlot& slot) {
    if (owner.slots_.empty()) {
        owner.slots_.reserve(8);  // most classes have a handful of members: one allocation
    }
    owner.slots_.push_back(&slot);
}

}  // namespace sv
