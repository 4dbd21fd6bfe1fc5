/*
 * Checks how annotations recorded in a program-wide catalog turn into bindings when a context's
 * implicit binder scans for them. Each fixture test fills the catalog, scans through the first
 * context and then asks it, or a second context, for components. The sample classes sit in two
 * named namespaces, one for working annotations and one for annotations that break a rule, and the
 * prefix given to the scan picks between them. The catalog is shared by the whole program, so the
 * fixture clears it before and after each test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/implicit/ImplicitBindingException.h"
#include "framework/implicit/MVCImplicitBinder.h"
#include "framework/view/MVCView.h"
#include "platform/ioc/Mediator.h"
#include "tests/framework/context/ContextTestSupport.h"

namespace sv::implicitscan {

class IWallet {
public:
    virtual ~IWallet() = default;
    virtual int Coins() const = 0;
};
// The wallets differ only in the number they return, which tells a test which one was bound: 1
// here, 100 for RichWallet and 5 for Bank.
class DefaultWallet : public IWallet {
public:
    int Coins() const override { return 1; }
};
class RichWallet : public IWallet {
public:
    int Coins() const override { return 100; }
};
class IBank {
public:
    virtual ~IBank() = default;
};
// Has two unrelated interfaces, so one object can be looked up through either of them.
class Bank : public IBank, public IWallet {
public:
    int Coins() const override { return 5; }
};
class Unrelated {};
class RadarView : public MVCView {};
class RadarMediator : public Mediator {};

}  // namespace sv::implicitscan

namespace sv::brokenscan {
class IGun {
public:
    virtual ~IGun() = default;
};
// Deliberately not an IGun, so annotating the pair from either side has to fail.
class Stick {};
class LonelyView : public MVCView {};
}  // namespace sv::brokenscan

namespace sv::test {
namespace {

using namespace sv::implicitscan;

class MVCImplicitBinderTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        catalog.Clear();
        first = MVCContext::Create<TestContext<1>>(GameObject::Create("AppRoot"));
        second = MVCContext::Create<TestContext<2>>(GameObject::Create("LevelRoot"));
    }
    void TearDown() override {
        catalog.Clear();
        first.reset();
        second.reset();
        FrameworkTest::TearDown();
    }
    void Scan(MVCContext& context, const std::vector<std::string>& prefixes) {
        context.implicitBinder->ScanForAnnotatedClasses(prefixes);
    }

    // A reference to the one program-wide catalog, not a copy, so what a test adds here is what
    // the scan reads.
    ImplicitTypeCatalog& catalog = ImplicitTypeCatalog::Program();
    std::shared_ptr<TestContext<1>> first;
    std::shared_ptr<TestContext<2>> second;
};

TEST_F(MVCImplicitBinderTest, DefaultsGiveWayToImplementationsAndScopesAreKept) {
    catalog.Type<IWallet>().ImplementedBy<DefaultWallet>();
    catalog.Type<IBank>().ImplementedBy<Bank>(InjectionBindingScope::CROSS_CONTEXT);
    // Competes with the default set above for the same interface and wins, so Coins() gives 100
    // and not 1.
    catalog.Type<RichWallet>().Implements<IWallet>();
    catalog.Type<RadarMediator>().Mediates<RadarView>();
    catalog.Type<Unrelated>();  // no annotation: nothing bound
    Scan(*first, {"sv::implicitscan"});

    EXPECT_EQ(first->GetComponent<IWallet>()->Coins(), 100);
    EXPECT_EQ(second->GetComponent<IWallet>(), nullptr) << "single-context bindings stay local";
    const auto bank = first->GetComponent<IBank>();
    ASSERT_NE(bank, nullptr);
    // The bank was bound across contexts, so the second context gets the very same object although
    // only the first was scanned.
    EXPECT_EQ(second->GetComponent<IBank>(), bank);
    EXPECT_EQ(first->GetComponent<Unrelated>(), nullptr);
    EXPECT_NE(first->mediationBinder->GetBinding<RadarView>(), nullptr);
}

TEST_F(MVCImplicitBinderTest, OneClassUnderSeveralInterfacesIsOneSingleton) {
    // The name is given only with the second interface, yet both interfaces are then looked up
    // under it.
    catalog.Type<Bank>().Implements<IBank>().Implements<IWallet>(
        InjectionBindingScope::SINGLE_CONTEXT, BindingName("vault"));
    Scan(*first, {"sv::implicitscan"});
    const auto wallet = first->GetComponent<IWallet>("vault");
    ASSERT_NE(wallet, nullptr);
    // The two interfaces are separate bases with no common type to compare, so both pointers are
    // brought back to Bank first.
    EXPECT_EQ(std::dynamic_pointer_cast<Bank>(first->GetComponent<IBank>("vault")),
              std::dynamic_pointer_cast<Bank>(wallet));
}

TEST_F(MVCImplicitBinderTest, ScanChecksThrowTheirFixedTexts) {
    // Each row holds an annotation that breaks one rule, with the exception type and the exact
    // text the scan must give for it.
    const struct {
        const char* name;
        std::function<void()> annotate;
        ImplicitBindingExceptionType type;
        const char* message;
    } cases[] = {
        {"default that does not implement",
         [this] { catalog.Type<brokenscan::IGun>().ImplementedBy<brokenscan::Stick>(); },
         ImplicitBindingExceptionType::IMPLICIT_BINDING_IMPLEMENTATION_DOES_NOT_IMPLEMENT_INTERFACE,
         "Default Type: sv::brokenscan::Stick does not implement annotated interface "
         "sv::brokenscan::IGun"},
        {"class that does not implement",
         [this] { catalog.Type<brokenscan::Stick>().Implements<brokenscan::IGun>(); },
         ImplicitBindingExceptionType::
             IMPLICIT_BINDING_TYPE_DOES_NOT_IMPLEMENT_DESIGNATED_INTERFACE,
         "Annotated type sv::brokenscan::Stick does not implement Default Interface "
         "sv::brokenscan::IGun"},
        {"view without a mediator",
         [this] { catalog.Type<brokenscan::LonelyView>().MediatedBy<void>(); },
         ImplicitBindingExceptionType::IMPLICIT_BINDING_MEDIATOR_TYPE_IS_NULL,
         "Cannot implicitly bind view of type: sv::brokenscan::LonelyView due to null "
         "MediatorType"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the bad annotation of the previous row would still be in the catalog and
        // could throw in place of the current one.
        catalog.Clear();
        c.annotate();
        try {
            Scan(*first, {"sv::brokenscan"});
            // Reached only when the scan did not throw. It records the failure and returns from
            // the test, so the catch below does not see it.
            FAIL();
        } catch (const ImplicitBindingException& e) {
            EXPECT_EQ(e.type, c.type);
            EXPECT_STREQ(e.what(), c.message);
        }
        // The failed scan must not leave a binding behind; the first context is used again for the
        // next row.
        EXPECT_EQ(first->GetComponent<brokenscan::IGun>(), nullptr);
    }

    // Built directly and not by a context, so nothing has been injected and the scan has to refuse
    // before it looks at any type.
    MVCImplicitBinder uninjected;
    try {
        uninjected.ScanForAnnotatedClasses({"sv"});
        FAIL();
    } catch (const ImplicitBindingException& e) {
        EXPECT_EQ(e.type, ImplicitBindingExceptionType::UNINITIALIZED_ASSEMBLY);
        EXPECT_STREQ(e.what(), "Assembly was not initialized yet for Implicit Bindings!");
    }
}

TEST_F(MVCImplicitBinderTest, OnlyTypesUnderTheGivenPrefixesAreScanned) {
    catalog.Type<IWallet>().ImplementedBy<DefaultWallet>();
    // This annotation would make a scan throw, so the scan below passing shows that the type was
    // skipped.
    catalog.Type<brokenscan::Stick>().Implements<brokenscan::IGun>();
    // The prefix is matched as text and need not be a whole namespace: "sv::implicit" covers
    // sv::implicitscan but not sv::brokenscan.
    Scan(*first, {"sv::implicit"});
    EXPECT_EQ(first->GetComponent<IWallet>()->Coins(), 1);
    // The separators inside the template arguments do not count: only the part before "<" is
    // split, which leaves "sv::a". A name with no separator gives an empty namespace.
    EXPECT_EQ(ImplicitTypeCatalog::NamespaceOf("sv::a::Box<sv::b::C>"), "sv::a");
    EXPECT_EQ(ImplicitTypeCatalog::NamespaceOf("Global"), "");
}

}  // namespace
}  // namespace sv::test
