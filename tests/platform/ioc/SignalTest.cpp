#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ioc/Signal.h"

namespace sv {
namespace {

using Log = std::vector<std::string>;

struct Recorder {
    Recorder(Log& log, std::string name) : log(log), name(std::move(name)) {}
    void OnValue(int value) { log.push_back(name + ":" + std::to_string(value)); }
    void OnOther(int) { log.push_back(name + ":other"); }
    void OnArray(SignalBase&, const SignalValues& values) {
        log.push_back(name + ":array" + std::to_string(std::any_cast<int>(values.at(0))));
    }
    Log& log;
    std::string name;
};

TEST(Signal, DispatchRunsTheFourListsInOrderAndClearsTheOneTimeLists) {
    Log log;
    Signal<int> signal;
    Recorder a(log, "a"), b(log, "b"), once(log, "once"), binder(log, "binder"),
        onceArray(log, "onceArray");
    signal.AddOnce(&once, &Recorder::OnValue);
    signal.AddOnce(&onceArray, &Recorder::OnArray);
    signal.AddListener(&binder, &Recorder::OnArray);
    signal.AddListener(&a, &Recorder::OnValue);
    signal.AddListener(&b, &Recorder::OnValue);

    signal.Dispatch(1);
    signal.Dispatch(2);
    EXPECT_EQ(log, (Log{"a:1", "b:1", "once:1", "binder:array1", "onceArray:array1", "a:2", "b:2",
                        "binder:array2"}));
}

TEST(Signal, SameListenerTwiceIsIgnoredAndRemovingAnAbsentOneDoesNothing) {
    Log log;
    Signal<int> signal;
    Recorder a(log, "a"), b(log, "b");
    signal.AddListener(&a, &Recorder::OnValue);
    signal.AddListener(&a, &Recorder::OnValue);
    signal.AddListener(&a, &Recorder::OnOther);  // another operation of the same object
    signal.RemoveListener(&b, &Recorder::OnValue);
    signal.Dispatch(5);
    EXPECT_EQ(log, (Log{"a:5", "a:other"}));

    signal.RemoveListener(&a, &Recorder::OnValue);
    log.clear();
    signal.Dispatch(6);
    EXPECT_EQ(log, (Log{"a:other"}));
}

TEST(Signal, RemovalDuringDispatchTakesEffectFromTheNextDispatch) {
    Log log;
    Signal<int> signal;
    Recorder later(log, "later");
    ListenerToken self;
    self = signal.AddListener([&](int v) {
        log.push_back("self:" + std::to_string(v));
        signal.RemoveListener(self);
        signal.RemoveListener(&later, &Recorder::OnValue);
    });
    signal.AddListener(&later, &Recorder::OnValue);

    signal.Dispatch(1);
    signal.Dispatch(2);
    EXPECT_EQ(log, (Log{"self:1", "later:1"}));
}

TEST(Signal, OneTimeListenerAddedDuringDispatchWaitsForTheNextOne) {
    Log log;
    Signal<int> signal;
    Recorder once(log, "once");
    signal.AddListener([&](int) { signal.AddOnce(&once, &Recorder::OnValue); });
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
    Recorder r(log, "r");
    signal.AddListener(&r, &Recorder::OnValue);
    signal.AddOnce(&r, &Recorder::OnOther);
    signal.AddListener(&r, &Recorder::OnArray);
    signal.AddOnce(&r, &Recorder::OnArray);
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
    EXPECT_EQ(types[2], TypeKey(typeid(Transform)));
    EXPECT_EQ(types[3], TypeKey(typeid(std::string)));
    EXPECT_TRUE(Signal<>().GetTypes().empty());

    std::vector<bool> nulls;
    struct Catcher {
        std::vector<bool>* nulls;
        void OnArray(SignalBase& s, const SignalValues& values) {
            for (std::size_t i = 0; i < values.size(); ++i) {
                nulls->push_back(s.IsNullValue(i, values[i]));
            }
        }
    } catcher{&nulls};
    signal.AddListener(&catcher, &Catcher::OnArray);
    Transform transform;
    signal.Dispatch(std::make_shared<UnitVo>(), false, &transform, "");
    signal.Dispatch(nullptr, true, nullptr, "x");
    EXPECT_EQ(nulls, (std::vector<bool>{false, false, false, false, true, false, true, false}));
}

struct Base {
    virtual ~Base() = default;
    void Tick(float) {}
    void Other(float) {}
};
struct Derived : Base {};

TEST(CallbackKey, MemberPairsCompareEqualAndLambdasGetTokens) {
    Derived d1, d2;
    using Cb = Callback<void(float)>;
    EXPECT_EQ(Cb::Of(&d1, &Base::Tick).key(), Cb::Of(&d1, &Base::Tick).key());
    EXPECT_EQ(Cb::Of(&d1, &Base::Tick).key(), Cb::Of(static_cast<Base*>(&d1), &Base::Tick).key());
    EXPECT_NE(Cb::Of(&d1, &Base::Tick).key(), Cb::Of(&d2, &Base::Tick).key());
    EXPECT_NE(Cb::Of(&d1, &Base::Tick).key(), Cb::Of(&d1, &Base::Other).key());

    const auto lambda = [](float) {};
    const Cb first(lambda), second(lambda);
    EXPECT_TRUE(first.key().IsToken());
    EXPECT_NE(first.key(), second.key());
}

TEST(Signal, SharedListenerIsKeptAliveUntilRemoved) {
    Log log;
    Signal<int> signal;
    auto recorder = std::make_shared<Recorder>(log, "kept");
    const std::weak_ptr<Recorder> watch = recorder;
    signal.AddListener(recorder, &Recorder::OnValue);
    recorder.reset();
    signal.Dispatch(3);
    EXPECT_EQ(log, (Log{"kept:3"}));
    signal.RemoveListener(watch.lock().get(), &Recorder::OnValue);
    EXPECT_TRUE(watch.expired());
}

}  // namespace
}  // namespace sv
