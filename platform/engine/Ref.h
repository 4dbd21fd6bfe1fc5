#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace sv {

class Object;

// Shared between an object and every handle to it; the object clears it when destroyed.
struct ObjectHandle {
    Object* object = nullptr;
};

// Thrown when code goes through a handle whose object is gone.
class MissingReferenceException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class RefBase;

// While a hierarchy is cloned, handles copied with the components are noted here so that
// the ones pointing inside the source can be turned to the clone's counterparts.
class RefCloneScope {
public:
    RefCloneScope();
    ~RefCloneScope();
    RefCloneScope(const RefCloneScope&) = delete;
    RefCloneScope& operator=(const RefCloneScope&) = delete;

    void Map(const Object* from, Object* to);
    // The clone of `from`, or null.
    Object* Counterpart(const Object* from) const;
    // Points every noted handle whose object was mapped at the counterpart.
    void Remap();

    static RefCloneScope* current() { return current_; }
    void Note(RefBase* ref);
    void Forget(RefBase* ref);

private:
    struct Entry;
    std::unique_ptr<Entry> state_;
    RefCloneScope* previous_;
    static inline RefCloneScope* current_ = nullptr;
};

// Untyped part of Ref<T>: the shared handle block.
class RefBase {
public:
    RefBase() = default;
    explicit RefBase(const Object* object);
    RefBase(const RefBase& other) : handle_(other.handle_) {
        if (RefCloneScope::current() != nullptr) {
            RefCloneScope::current()->Note(this);
        }
    }
    RefBase(RefBase&& other) noexcept : handle_(std::move(other.handle_)) {
        if (RefCloneScope::current() != nullptr) {
            RefCloneScope::current()->Note(this);
        }
    }
    ~RefBase() {
        if (RefCloneScope::current() != nullptr) {
            RefCloneScope::current()->Forget(this);
        }
    }
    RefBase& operator=(const RefBase&) = default;
    RefBase& operator=(RefBase&&) noexcept = default;

    // The object, or null once it is destroyed.
    Object* object() const { return handle_ ? handle_->object : nullptr; }
    explicit operator bool() const { return object() != nullptr; }
    // Same handle block: identity that outlives the object (for keys of maps).
    const ObjectHandle* identity() const { return handle_.get(); }
    void Reset() { handle_.reset(); }

protected:
    [[noreturn]] static void ThrowMissing();

private:
    friend class RefCloneScope;
    std::shared_ptr<ObjectHandle> handle_;
};

// A handle to an engine object: tests false once the object is destroyed, and throws
// MissingReferenceException when dereferenced then. Hold these across frames, never raw
// pointers.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : RefBase(ToObject(object)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : RefBase(other) {}

    T* get() const { return static_cast<T*>(object()); }
    T* operator->() const {
        T* p = get();
        if (p == nullptr) {
            ThrowMissing();
        }
        return p;
    }
    T& operator*() const { return *operator->(); }

    // The same object seen as U, or none when it is not a U.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.object() == b.object(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.object() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    static const Object* ToObject(const T* object) { return object; }
};

// Hashes a handle by its block, so a key stays put after the object dies.
struct RefHash {
    std::size_t operator()(const RefBase& ref) const {
        return std::hash<const ObjectHandle*>{}(ref.identity());
    }
};
struct RefIdentityEqual {
    bool operator()(const RefBase& a, const RefBase& b) const {
        return a.identity() == b.identity();
    }
};

}  // namespace sv
