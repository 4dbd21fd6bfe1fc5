/*
 * Checks that values placed in a scope take priority over a binder's bindings while one object is
 * injected, and that signal arguments become such values with exact error messages. The fixture's
 * binder supplies fallback values and a helper singleton. The first test passes a scope alongside
 * the target and then looks for traces in the helper and the binder. The second fills scopes from
 * signals and compares the exceptions for argument lists that can't be mapped.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/ioc/ArgumentScope.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/InjectionBinder.h"
#include "platform/ioc/Signal.h"

namespace sv {
namespace {

struct UnitVo {
    std::string name;
};

// Asks for the same string key as Target, which is how the first test tells a scoped value from a
// bound one.
struct Helper : Injectable {
    Inject<std::string> label{this};
};

struct Target : Injectable {
    Inject<UnitVo> unit{this};
    Inject<std::string> label{this};
    Inject<Helper> helper{this};
};

class ArgumentScopeTest : public ::testing::Test {
protected:
    void SetUp() override {
        binder->Bind<std::string>().ToValue("context");
        binder->Bind<Helper>().ToSingleton();
    }
    void TearDown() override { binder->UnbindAll(); }

    std::shared_ptr<InjectionBinder> binder = std::make_shared<InjectionBinder>();
};

TEST_F(ArgumentScopeTest, ScopeComesFirstForTheCreatedObjectOnlyAndLeavesTheBinderAsItWas) {
    // The holders differ in form: an object is passed as a shared_ptr, a string as a plain value.
    // The keys name the bare type in both cases.
    const std::any unit = std::make_shared<UnitVo>(UnitVo{"tank"});
    const std::any label = std::string("dispatched");
    ArgumentScope scope;
    scope.Bind(KeyOf<UnitVo>(), unit);
    scope.Bind(KeyOf<std::string>(), label);

    Target target;
    // The scope is an argument of this one call. The unit has no binding in the binder, so it can
    // come from nowhere but the scope.
    binder->Inject(target, &scope);
    EXPECT_EQ(target.unit->name, "tank");
    EXPECT_EQ(*target.label, "dispatched");
    // What the object's own dependencies resolve is not touched by the scope.
    EXPECT_EQ(*target.helper->label, "context");

    // Neither scoped value was written into the binder: there is still no UnitVo binding, and the
    // string is still the one from SetUp().
    EXPECT_EQ(binder->GetBinding<UnitVo>(), nullptr);
    EXPECT_EQ(binder->GetInstance<std::string>(), "context");
}

TEST_F(ArgumentScopeTest, SignalValuesAreBoundByParameterTypeWithFixedErrors) {
    const std::string command = "sv::SomeCommand";
    {
        Signal<UnitVo, std::string> signal;
        // Values are listed in the order of the signal's type parameters, since they are matched
        // to them by position.
        const SignalValues values{std::make_shared<UnitVo>(), std::string("x")};
        ArgumentScope scope;
        scope.BindSignalValues(signal, values, command);
        EXPECT_TRUE(scope.Has(KeyOf<UnitVo>()));
        EXPECT_TRUE(scope.Has(KeyOf<std::string>()));
    }
    struct Case {
        const char* what;
        std::shared_ptr<SignalBase> signal;
        SignalValues values;
        SignalExceptionType type;
        std::string text;
    };
    // Conflicts are judged by type, not value: 1 and 2 differ, but both are int. The null case
    // holds an empty shared_ptr, so a value is present but points to nothing, unlike the last
    // case, where the list itself is too short. The texts are compared whole, and the UnitVo one
    // includes its unnamed namespace, so moving or renaming that struct changes the expected
    // message.
    const Case cases[] = {
        {"two values of one type",
         std::make_shared<Signal<int, int>>(),
         {1, 2},
         SignalExceptionType::COMMAND_VALUE_CONFLICT,
         "SignalCommandBinder: You have attempted to map more than one value of type: int in "
         "Command: sv::SomeCommand. Only the first value of a type will be injected. You may "
         "want to place your values in a VO, instead."},
        {"a null value",
         std::make_shared<Signal<bool, UnitVo>>(),
         {true, std::shared_ptr<UnitVo>()},
         SignalExceptionType::COMMAND_NULL_INJECTION,
         "SignalCommandBinder attempted to bind a null value from a signal to Command: "
         "sv::SomeCommand to type: sv::(anonymous namespace)::UnitVo"},
        {"too few values",
         std::make_shared<Signal<int>>(),
         {},
         SignalExceptionType::COMMAND_VALUE_NOT_FOUND,
         "Could not find an unused injectable value to inject in to Command: sv::SomeCommand "
         "for Type: int"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ArgumentScope scope;
        try {
            scope.BindSignalValues(*c.signal, c.values, command);
            // Reached when nothing was thrown; being non-fatal, it lets the remaining cases run.
            ADD_FAILURE() << "no exception";
        } catch (const SignalException& e) {
            EXPECT_EQ(e.type, c.type);
            EXPECT_EQ(std::string(e.what()), c.text);
        }
    }
}

}  // namespace
}  // namespace sv
