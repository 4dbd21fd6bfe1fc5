/*
 * Hands out shared instances of T and keeps track of which are idle and which are in use.
 * GetInstance takes from the idle stack, asking instanceProvider for more when it is empty, and
 * ReturnInstance puts an instance back. Add and Remove change the membership directly. The
 * instance count covers idle and in-use instances together, and both growth and the overflow test
 * read it.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "framework/command/IMVCPoolableCommand.h"
#include "framework/pool/PoolException.h"
#include "platform/engine/Debug.h"
#include "platform/ioc/TypeName.h"

namespace sv {

// What a request does once a fixed-size pool is exhausted: throw, log a warning and give null, or
// give null silently.
enum class PoolOverflowBehavior { EXCEPTION = 0, WARNING = 1, IGNORE = 2 };
// Growth without a fixed size: one more instance each time, or as many again as the pool already
// counts.
enum class PoolInflationType { INCREMENT = 0, DOUBLE = 1 };

// A typed pool of interchangeable instances of one concrete type. Without a fixed size it
// grows when it runs dry (by one, or doubling); with one it fills to that size on the first
// request and then overflows.
template <class T>
class MVCPool : public IMVCPoolableCommand {
public:
    using InstanceProvider = std::function<std::shared_ptr<T>()>;

    InstanceProvider instanceProvider;
    TypeKey poolType = TypeKey(typeid(T));
    int size = 0;  // 0: no fixed size
    PoolOverflowBehavior overflowBehavior = PoolOverflowBehavior::EXCEPTION;
    PoolInflationType inflationType = PoolInflationType::DOUBLE;

    // With size 3, the first request makes three instances and hands out one, and a fourth request
    // while all three are out overflows. With no fixed size and DOUBLE, successive dry requests
    // make 1, 1, 2 and 4 instances, for totals of 1, 2, 4 and 8.
    std::shared_ptr<T> GetInstance() {
        if (instancesAvailable_.empty()) {
            int count = 0;
            if (size > 0) {
                if (instanceCount_ > 0) {
                    return Overflow();
                }
                count = size;
            } else {
                count = instanceCount_ == 0 || inflationType == PoolInflationType::INCREMENT
                            ? 1
                            : instanceCount_;
            }
            // Reached only when new instances are needed, so a pool stocked through Add works
            // without a provider until it runs dry.
            if (!instanceProvider) {
                throw PoolException(
                    "A Pool of type: " + TypeName(poolType) + " has no instance provider.",
                    PoolExceptionType::NO_INSTANCE_PROVIDER);
            }
            for (int i = 0; i < count; ++i) {
                Add(instanceProvider());
            }
        }
        auto instance = std::move(instancesAvailable_.back());
        instancesAvailable_.pop_back();
        instancesInUse_.insert(instance);
        return instance;
    }
    // Takes an instance out of the pool on each call, so it is not a way to peek.
    std::shared_ptr<T> value() { return GetInstance(); }

    // Accepts only an instance that is in use now. One from elsewhere, or one already returned, is
    // ignored, which keeps a double return from stacking it twice for two users.
    void ReturnInstance(const std::shared_ptr<T>& instance) {
        if (instancesInUse_.erase(instance) == 0) {
            return;
        }
        // Decided at compile time: T need not have a Restore, but if it does, it runs before the
        // instance becomes idle again.
        if constexpr (requires { instance->Restore(); }) {
            instance->Restore();
        }
        instancesAvailable_.push_back(instance);
    }

    // The check comes first, so a mismatch throws with the count and the stack untouched.
    void Add(const std::shared_ptr<T>& instance) {
        CheckType(instance,
                  "Pool Type mismatch. Pools must consist of a common concrete type.\n\t\tPool "
                  "type: ",
                  "\n\t\tMismatch type: ");
        ++instanceCount_;
        instancesAvailable_.push_back(instance);
    }
    // Not all or nothing: a mismatch throws and leaves the instances before it in the pool.
    void Add(const std::vector<std::shared_ptr<T>>& instances) {
        for (const auto& instance : instances) {
            Add(instance);
        }
    }

    // The type is checked before anything changes. The count only drops for an instance that
    // actually leaves: a pool emptied further must not count below zero, or it would try to
    // grow by a negative number and hand out from an empty stack.
    void Remove(const std::shared_ptr<T>& instance) {
        CheckType(instance,
                  "Attempt to remove a instance from a pool that is of the wrong Type:\n\t\tPool "
                  "type: ",
                  "\n\t\tInstance type: ");
        // An instance in use is merely forgotten, so a later return of it is ignored. Otherwise an
        // idle one is dropped in its place.
        if (instancesInUse_.erase(instance) == 0) {
            if (instancesAvailable_.empty()) {
                return;
            }
            instancesAvailable_.pop_back();  // instances of one pool are interchangeable
        }
        --instanceCount_;
    }
    void Remove(const std::vector<std::shared_ptr<T>>& instances) {
        for (const auto& instance : instances) {
            Remove(instance);
        }
    }

    // Forgets the instances in use as well, so returning them later does nothing. With the count
    // at zero, a fixed-size pool fills again on its next request.
    void Clean() {
        instancesAvailable_.clear();
        instancesInUse_ = {};
        instanceCount_ = 0;
    }

    int available() const { return static_cast<int>(instancesAvailable_.size()); }
    int instanceCount() const { return instanceCount_; }

    // Also drops the fixed size, so the pool grows on demand afterwards; the provider and the
    // overflow and inflation settings stay.
    void Restore() override {
        Clean();
        size = 0;
    }
    void Retain() override { retain_ = true; }
    void Release(SequenceData /*sequenceData*/ = {}) override { retain_ = false; }
    bool retain() const override { return retain_; }

private:
    // Returns null unless the behaviour is EXCEPTION, so users of GetInstance under the other two
    // must check for it.
    std::shared_ptr<T> Overflow() const {
        const std::string message =
            "A pool has overflowed its limit.\n\t\tPool type: " + TypeName(poolType);
        switch (overflowBehavior) {
            case PoolOverflowBehavior::EXCEPTION:
                throw PoolException(message, PoolExceptionType::OVERFLOW);
            case PoolOverflowBehavior::WARNING:
                Debug::LogWarning("WARNING: " + message);
                break;
            case PoolOverflowBehavior::IGNORE:
                break;
        }
        return nullptr;
    }
    // For a polymorphic T this compares the dynamic type, so an instance of a derived class fails
    // unless poolType names that class. A null instance counts as nullptr_t and so fails too.
    void CheckType(const std::shared_ptr<T>& instance, const char* head, const char* tail) const {
        const TypeKey type =
            instance ? TypeKey(typeid(*instance)) : TypeKey(typeid(std::nullptr_t));
        if (type != poolType) {
            throw PoolException(head + TypeName(poolType) + tail + TypeName(type),
                                PoolExceptionType::TYPE_MISMATCH);
        }
    }

    std::vector<std::shared_ptr<T>> instancesAvailable_;  // last in, first out
    std::unordered_set<std::shared_ptr<T>> instancesInUse_;
    int instanceCount_ = 0;
    bool retain_ = false;
};

}  // namespace sv
