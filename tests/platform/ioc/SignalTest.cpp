/*
 * Checks how signals call their listeners: in what order, how often, and what happens when
 * listeners are added, removed or freed in the middle of a dispatch. Most tests let small recorder
 * objects or lambdas append text to a log the test owns, then compare the whole log, so a missing,
 * extra or misplaced call shows up alike. Other tests look at the type keys a signal reports and
 * at the callback keys by which a listener is found again for removal. The lifetime tests free a
 * listener at an awkward moment and expect it to be skipped or kept alive for its call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ioc/Signal.h"

namespace sv {
namespace {

using Log = std::vector<std::string>;

// Derives from enable_shared_from_this because a raw-pointer listener must be able to tell who
// owns it. The log is held by reference, so it has to outlive the recorder.
struct Recorder : std::enable_shared_from_this<Recorder> {
    Recorder(Log& log, std::string name) : log(log), name(std::move(name)) {}
    void OnValue(int value) { log.push_back(name + ":" + std::to_string(value)); }
    void OnOther(int) { log.push_back(name + ":other"); }
    // Array form of a listener: it gets the signal and all values in one list. For Signal<int> the
    // value at 0 must hold an int, or any_cast throws.
    void OnArray(SignalBase&, const SignalValues& values) {
        log.push_back(name + ":array" + std::to_string(std::any_cast<int>(values.at(0))));
    }
    Log& log;
    std::string name;
};

std::shared_ptr<Recorder> MakeRecorder(Log& log, std::string name) {
    return std::make_shared<Recorder>(log, std::move(name));
}

TEST(Signal, DispatchRunsTheFourListsInOrderAndClearsTheOneTimeLists) {
    Log log;
    Signal<int> signal;
    const auto a = MakeRecorder(log, "a"), b = MakeRecorder(log, "b"),
               once = MakeRecorder(log, "once"), binder = MakeRecorder(log, "binder"),
               onceArray = MakeRecorder(log, "onceArray");
    // Registration runs nearly opposite to the expected call order, so the order in the log can
    // only come from the lists: typed listeners, typed one-time, array listeners, array one-time.
    // The second dispatch finds both one-time lists empty, leaving a, b and binder.
    signal.AddOnce(once.get(), &Recorder::OnValue);
    signal.AddOnce(onceArray.get(), &Recorder::OnArray);
    signal.AddListener(binder.get(), &Recorder::OnArray);
    signal.AddListener(a.get(), &Recorder::OnValue);
    signal.AddListener(b.get(), &Recorder::OnValue);

    signal.Dispatch(1);
    signal.Dispatch(2);
    EXPECT_EQ(log, (Log{"a:1", "b:1", "once:1", "binder:array1", "onceArray:array1", "a:2", "b:2",
                        "binder:array2"}));
}

TEST(Signal, SameListenerTwiceIsIgnoredAndRemovingAnAbsentOneDoesNothing) {
    Log log;
    Signal<int> signal;
    const auto a = MakeRecorder(log, "a"), b = MakeRecorder(log, "b");
    signal.AddListener(a.get(), &Recorder::OnValue);
    // An exact repeat of object and method is dropped, so a:5 appears once. The same object with
    // OnOther is a separate listener, and it survives the removal of OnValue below.
    signal.AddListener(a.get(), &Recorder::OnValue);
    signal.AddListener(a.get(), &Recorder::OnOther);  // another operation of the same object
    signal.RemoveListener(b.get(), &Recorder::OnValue);
    signal.Dispatch(5);
    EXPECT_EQ(log, (Log{"a:5", "a:other"}));

    signal.RemoveListener(a.get(), &Recorder::OnValue);
    log.clear();
    signal.Dispatch(6);
    EXPECT_EQ(log, (Log{"a:other"}));
}

TEST(Signal, RemovalDuringDispatchTakesEffectFromTheNextDispatch) {
    Log log;
    Signal<int> signal;
    const auto later = MakeRecorder(log, "later");
    // Declared ahead of the lambda, which captures it by reference. The token is assigned when
    // AddListener returns and is first read inside the dispatch.
    ListenerToken self;
    self = signal.AddListener([&](int v) {
        log.push_back("self:" + std::to_string(v));
        signal.RemoveListener(self);
        // The listener after this one still hears 1, since a running dispatch works on its own
        // copy of the list. Dispatch 2 finds neither of them, so the log ends after two entries.
        signal.RemoveListener(later.get(), &Recorder::OnValue);
    });
    signal.AddListener(later.get(), &Recorder::OnValue);

    signal.Dispatch(1);
    signal.Dispatch(2);
    EXPECT_EQ(log, (Log{"self:1", "later:1"}));
}

TEST(Signal, OneTimeListenerAddedDuringDispatchWaitsForTheNextOne) {
    Log log;
    Signal<int> signal;
    const auto once = MakeRecorder(log, "once");
    // Also runs in the second dispatch and adds the recorder again, yet once:2 is logged a single
    // time.
    signal.AddListener([&](int) { signal.AddOnce(once.get(), &Recorder::OnValue); });
    signal.Dispatch(1);
    EXPECT_TRUE(log.empty());
    signal.Dispatch(2);
    EXPECT_EQ(log, (Log{"once:2"}));
}

TEST(Signal, ListenerMayDispatchTheSameSignalAgain) {
    Log log;
    Signal<int> signal;
    signal.AddListener([&](int depth) {
        log.push_back("enter" + std::to_string(depth));
        // Stops the recursion at depth 2. Each nested dispatch runs its whole list before the
        // outer one goes on to its second listener, hence second2, second1, second0.
        if (depth < 2) {
            signal.Dispatch(depth + 1);
        }
    });
    signal.AddListener([&](int depth) { log.push_back("second" + std::to_string(depth)); });
    signal.Dispatch(0);
    EXPECT_EQ(log, (Log{"enter0", "enter1", "enter2", "second2", "second1", "second0"}));
}

TEST(Signal, RemoveAllListenersEmptiesEveryList) {
    Log log;
    Signal<int> signal;
    const auto r = MakeRecorder(log, "r");
    signal.AddListener(r.get(), &Recorder::OnValue);
    signal.AddOnce(r.get(), &Recorder::OnOther);
    signal.AddListener(r.get(), &Recorder::OnArray);
    signal.AddOnce(r.get(), &Recorder::OnArray);
    // One entry in each of the four lists, all for the same object.
    EXPECT_EQ(signal.ListenerCount(), 4u);
    signal.RemoveAllListeners();
    signal.Dispatch(1);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(signal.ListenerCount(), 0u);
}

struct UnitVo {};
struct Transform {};

TEST(Signal, TypesAndValuesFollowTheInjectionForms) {
    Signal<UnitVo, bool, Transform*, std::string> signal;
    const auto types = signal.GetTypes();
    ASSERT_EQ(types.size(), 4u);
    EXPECT_EQ(types[0], TypeKey(typeid(UnitVo)));
    EXPECT_EQ(types[1], TypeKey(typeid(bool)));
    EXPECT_EQ(types[2], TypeKey(typeid(Transform*)));
    EXPECT_EQ(types[3], TypeKey(typeid(std::string)));
    // A signal without values is allowed and reports no types.
    EXPECT_TRUE(Signal<>().GetTypes().empty());

    // Collects one flag per value over both dispatches: four false for the first, then true,
    // false, true, false. Only the missing UnitVo and the null Transform pointer count as null; a
    // bool of false does not.
    std::vector<bool> nulls;
    struct Catcher : std::enable_shared_from_this<Catcher> {
        explicit Catcher(std::vector<bool>* nulls) : nulls(nulls) {}
        std::vector<bool>* nulls;
        void OnArray(SignalBase& s, const SignalValues& values) {
            for (std::size_t i = 0; i < values.size(); ++i) {
                nulls->push_back(s.IsNullValue(i, values[i]));
            }
        }
    };
    const auto catcher = std::make_shared<Catcher>(&nulls);
    signal.AddListener(catcher.get(), &Catcher::OnArray);
    Transform transform;
    signal.Dispatch(std::make_shared<UnitVo>(), false, &transform, "");
    signal.Dispatch(nullptr, true, nullptr, "x");
    EXPECT_EQ(nulls, (std::vector<bool>{false, false, false, false, true, false, true, false}));
}

// Only declared: a signal header carries scene objects it does not include.
class UnseenObject;

TEST(Signal, AHandleOfADeclaredOnlyTypeIsKeyedByItsPointer) {
    Signal<Ref<UnseenObject>, UnseenObject*> signal;
    const auto types = signal.GetTypes();
    ASSERT_EQ(types.size(), 2u);
    EXPECT_EQ(types[0], TypeKey(typeid(UnseenObject*)));
    EXPECT_EQ(types[1], types[0]);
    // The key ignores const on the pointed-to type, so a handle and a const pointer meet at the
    // same key.
    EXPECT_EQ(KeyOf<Ref<UnseenObject>>(), KeyOf<const UnseenObject*>());

    int heard = 0;
    // Each null adds 1 and each non-null adds 10, so 2 means one call with both null, while 11 or
    // 20 would betray a value that was not.
    signal.AddListener([&](const Ref<UnseenObject>& handle, UnseenObject* const& pointer) {
        heard += handle ? 10 : 1;
        heard += pointer != nullptr ? 10 : 1;
    });
    signal.Dispatch(nullptr, nullptr);
    EXPECT_EQ(heard, 2);
}

struct Base : std::enable_shared_from_this<Base> {
    virtual ~Base() = default;
    void Tick(float) {}
    void Other(float) {}
};
struct Derived : Base {};

TEST(CallbackKey, MemberPairsCompareEqualAndLambdasGetTokens) {
    const auto d1 = std::make_shared<Derived>(), d2 = std::make_shared<Derived>();
    using Cb = Callback<void(float)>;
    EXPECT_EQ(Cb::Of(d1.get(), &Base::Tick).key(), Cb::Of(d1.get(), &Base::Tick).key());
    // The key must not depend on whether the object is named as Derived or Base, or by raw or
    // shared pointer; otherwise a listener added one way could not be removed another way.
    EXPECT_EQ(Cb::Of(d1.get(), &Base::Tick).key(),
              Cb::Of(static_cast<Base*>(d1.get()), &Base::Tick).key());
    EXPECT_EQ(Cb::Of(d1.get(), &Base::Tick).key(), Cb::Of(d1, &Base::Tick).key());
    EXPECT_NE(Cb::Of(d1.get(), &Base::Tick).key(), Cb::Of(d2.get(), &Base::Tick).key());
    EXPECT_NE(Cb::Of(d1.get(), &Base::Tick).key(), Cb::Of(d1.get(), &Base::Other).key());

    const auto lambda = [](float) {};
    // Two callbacks from the very same lambda still differ, so a lambda can be removed only by the
    // token AddListener returned for it.
    const Cb first(lambda), second(lambda);
    EXPECT_TRUE(first.key().IsToken());
    EXPECT_NE(first.key(), second.key());
}

TEST(Signal, SharedListenerIsKeptAliveUntilRemoved) {
    Log log;
    Signal<int> signal;
    auto recorder = std::make_shared<Recorder>(log, "kept");
    const std::weak_ptr<Recorder> watch = recorder;
    // Passing the shared_ptr itself makes the signal an owner, unlike passing a raw pointer.
    signal.AddListener(recorder, &Recorder::OnValue);
    recorder.reset();
    signal.Dispatch(3);
    EXPECT_EQ(log, (Log{"kept:3"}));
    // The locked temporary lives to the end of this statement, so the object is still there during
    // the removal and goes right after it.
    signal.RemoveListener(watch.lock().get(), &Recorder::OnValue);
    EXPECT_TRUE(watch.expired());
}

// An object freed by an earlier listener of the same dispatch is still in that dispatch's copy
// of the list: it must be skipped, in both the typed and the array lists.
TEST(Signal, AListenerFreedByAnEarlierListenerOfTheDispatchIsSkipped) {
    Log log;
    Signal<int> signal;
    auto victim = MakeRecorder(log, "victim");
    signal.AddListener([&](int) {
        log.push_back("freer");
        // Resetting again in the second dispatch does nothing, as the pointer is already empty.
        victim.reset();
    });
    signal.AddListener(victim.get(), &Recorder::OnValue);
    signal.AddOnce(victim.get(), &Recorder::OnOther);
    signal.AddListener(victim.get(), &Recorder::OnArray);
    signal.Dispatch(1);
    signal.Dispatch(2);
    EXPECT_EQ(log, (Log{"freer", "freer"}));
}

// A listener that lets go of the last owner of itself finishes its call on a live object.
TEST(Signal, AListenerMayFreeItselfAndFinishItsCall) {
    struct Owned : std::enable_shared_from_this<Owned> {
        std::shared_ptr<Owned>* owner = nullptr;
        std::string* seen = nullptr;
        std::string name = "finished after its release";
        void OnValue(int) {
            // Drops the last owner outside the dispatch. Reading name afterwards works only
            // because the dispatch holds the object during the call.
            owner->reset();
            *seen = name;
        }
    };
    std::string seen;
    auto owned = std::make_shared<Owned>();
    // Points at the local shared_ptr rather than copying it, so the object does not own itself.
    owned->owner = &owned;
    owned->seen = &seen;
    const std::weak_ptr<Owned> watch = owned;
    Signal<int> signal;
    signal.AddListener(owned.get(), &Owned::OnValue);
    signal.Dispatch(1);
    EXPECT_EQ(seen, "finished after its release");
    EXPECT_TRUE(watch.expired());
}

struct Counter : Behaviour {
    void OnValue(int) { ++calls; }
    int calls = 0;
};

TEST(Signal, ADestroyedEngineObjectIsNoLongerCalled) {
    Engine::Reset();
    auto* counter = GameObject::Create("counter")->AddComponent<Counter>();
    Signal<int> signal;
    signal.AddListener(counter, &Counter::OnValue);
    signal.Dispatch(1);
    Object::DestroyImmediate(counter->gameObject());  // its memory lasts until the frame ends
    signal.Dispatch(2);
    // The counter can still be read here because no frame has ended since it was destroyed. After
    // the reset below it is not touched again; the last dispatch only has to get past it.
    EXPECT_EQ(counter->calls, 1);
    Engine::Reset();
    signal.Dispatch(3);
}

TEST(CallbackKey, ATargetNotYetOwnedByASharedPtrIsRefused) {
    // The type can know its owner, but on the stack it has none, so the refusal comes at run time
    // as an exception.
    Derived unowned;
    EXPECT_THROW(Callback<void(float)>::Of(&unowned, &Base::Tick), std::invalid_argument);
}

}  // namespace
}  // namespace sv
