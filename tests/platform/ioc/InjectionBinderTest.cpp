/*
 * Checks how InjectionBinder resolves, builds, fills and caches objects, and how it reports what
 * it cannot do. The fixture has two context binders, first and second, with one parent, shared; a
 * key that the asking binder lacks is looked up in the parent. Bind sets up a key, GetInstance
 * builds or returns the object behind it, and Inject fills the members of an object made
 * elsewhere. Members are filled before PostConstruct runs, and a singleton whose set-up fails is
 * not kept.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/ioc/BindingExtension.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/InjectionBinder.h"

namespace sv {
namespace {

struct Provider : Injectable {
    // The owner text marks which binding an object came from, so a test can tell which binder
    // filled a member.
    explicit Provider(std::string owner = {}) : owner(std::move(owner)) {}
    std::string owner;
};

class IModel {
public:
    virtual ~IModel() = default;
};

// Counts constructions so tests can tell "created once" from "created again".
struct Model : IModel, Injectable {
    static inline int constructed = 0;
    Model() { ++constructed; }
    Inject<Provider> provider{this};
};

struct ModelUser : Injectable {
    Inject<IModel> model{this};
};

class InjectionBinderTest : public ::testing::Test {
protected:
    void SetUp() override { Model::constructed = 0; }
    // A binder that is bound as a value in itself holds its own shared_ptr and would not be freed.
    // Unbinding everything drops that reference.
    void TearDown() override {
        for (auto& binder : {first, second, shared}) {
            binder->UnbindAll();
        }
    }

    // Has to be declared before first and second: members are initialised in declaration order,
    // and both take shared as their parent.
    std::shared_ptr<InjectionBinder> shared = std::make_shared<InjectionBinder>();
    std::shared_ptr<InjectionBinder> first = std::make_shared<InjectionBinder>(shared);
    std::shared_ptr<InjectionBinder> second = std::make_shared<InjectionBinder>(shared);
};

TEST_F(InjectionBinderTest, CrossContextSingletonIsBuiltOnceAndFilledByTheFirstAsker) {
    first->Bind<Provider>().ToValue(std::make_shared<Provider>("first"));
    second->Bind<Provider>().ToValue(std::make_shared<Provider>("second"));
    // The binding goes into shared. The call for second finds it there and reuses it, so both
    // contexts see the same binding and no conflict arises.
    BindingExtension::BindCrossContextSingleton<IModel, Model>(*first);
    BindingExtension::BindCrossContextSingleton<IModel, Model>(*second);

    EXPECT_EQ(first->GetBinding<IModel>(), second->GetBinding<IModel>());
    EXPECT_EQ(shared->GetBinding<IModel>(), first->GetBinding<IModel>());

    // second asks first, so Model's provider is taken from second's bindings. The later request
    // from first gets the same object with that same provider, although first has a Provider of
    // its own.
    const auto fromSecond = second->GetInstance<IModel>();
    const auto fromFirst = first->GetInstance<IModel>();
    EXPECT_EQ(fromFirst, fromSecond);
    EXPECT_EQ(Model::constructed, 1);
    EXPECT_EQ(std::dynamic_pointer_cast<Model>(fromFirst)->provider->owner, "second");
}

TEST_F(InjectionBinderTest, LocalBindingHidesSharedOneOnlyInItsOwnContext) {
    shared->Bind<Provider>().ToValue(std::make_shared<Provider>("shared"));
    BindingExtension::BindCrossContextSingleton<IModel, Model>(*first);
    const auto sharedModel = first->GetInstance<IModel>();

    second->Bind<IModel>().To<Model>().ToSingleton();
    EXPECT_NE(second->GetInstance<IModel>(), sharedModel);
    EXPECT_EQ(first->GetInstance<IModel>(), sharedModel);

    // The extension form returns what exists (here the shared binding) and binds nothing new.
    const auto third = std::make_shared<InjectionBinder>(shared);
    EXPECT_EQ(BindingExtension::BindSingleton<IModel>(*third), shared->GetBinding<IModel>());
    EXPECT_TRUE(third->LocalBindings().empty());

    // Unbinding in a context removes only its own binding.
    second->Unbind<IModel>();
    EXPECT_EQ(second->GetInstance<IModel>(), sharedModel);
}

// A pure interface, as the update provider is: the one-type forms must still compile for it.
struct ITicker {
    virtual ~ITicker() = default;
    virtual int Ticks() const = 0;
};
struct Ticker : ITicker {
    int Ticks() const override { return 7; }
};

TEST_F(InjectionBinderTest, OneTypeFormsOfAnInterfaceReturnWhatIsBoundOrReportNothingToBuild) {
    EXPECT_THROW(
        {
            BindingExtension::BindCrossContextSingleton<ITicker>(*first);
            first->GetInstance<ITicker>();
        },
        InjectionException);
    // The attempt above may leave a binding in the context or in its parent. Both are cleared so
    // that the next Bind is not a second one for the same key, which would be a conflict.
    first->Unbind<ITicker>();
    shared->Unbind<ITicker>();

    shared->Bind<ITicker>().To<Ticker>().ToSingleton();
    EXPECT_EQ(BindingExtension::BindCrossContextSingletonInstance<ITicker>(*second)->Ticks(), 7);
}

TEST_F(InjectionBinderTest, NamedBindingsAreSeparateFromTheUnnamedOne) {
    struct Names : Injectable {
        Inject<std::string> plain{this};
        Inject<std::string> title{this, "title"};
        Inject<std::string> scene{this, "scene"};
    };
    first->Bind<std::string>().ToValue("plain");
    first->Bind<std::string>().ToName("title").ToValue("Stormvale");
    shared->Bind<std::string>().ToName("scene").ToValue(std::string("Lobby"));

    Names names;
    first->Inject(names);
    EXPECT_EQ(*names.plain, "plain");
    EXPECT_EQ(*names.title, "Stormvale");
    EXPECT_EQ(*names.scene, "Lobby");
}

TEST_F(InjectionBinderTest, OneBindingUnderTwoKeysHandsOutOneObject) {
    struct IReader {
        virtual ~IReader() = default;
    };
    struct IWriter {
        virtual ~IWriter() = default;
    };
    struct Store : IReader, IWriter {};
    // The chained Bind adds a second key to the same binding, so both keys share one singleton.
    first->Bind<IReader>().Bind<IWriter>().To<Store>().ToSingleton();

    const auto reader = first->GetInstance<IReader>();
    const auto writer = first->GetInstance<IWriter>();
    // reader and writer point at different base parts of Store, so the two pointers are cast to
    // Store* before they are compared.
    EXPECT_EQ(dynamic_cast<Store*>(reader.get()), dynamic_cast<Store*>(writer.get()));
}

TEST_F(InjectionBinderTest, BindingKindsDecideWhenObjectsAreMadeAndInjected) {
    first->Bind<Provider>().ToValue(std::make_shared<Provider>("p"));
    first->Bind<Model>();  // a concrete type bound to itself: new on every request
    // Both temporaries live until the end of the statement, so the second object cannot reuse the
    // address of a freed first one.
    EXPECT_NE(first->GetInstance<Model>(), first->GetInstance<Model>());
    EXPECT_EQ(Model::constructed, 2);

    // A bound value is injected once, on its first request, unless told otherwise.
    auto injected = std::make_shared<Model>();
    auto untouched = std::make_shared<Model>();
    second->Bind<Provider>().ToValue(std::make_shared<Provider>("p"));
    second->Bind<Model>().ToValue(injected);
    // With ToInject(false) the value is handed out as it is: its provider stays empty although
    // Provider is bound.
    second->Bind<IModel>().ToValue(untouched).ToInject(false);
    EXPECT_EQ(second->GetInstance<Model>()->provider->owner, "p");
    EXPECT_EQ(second->GetInstance<IModel>(), untouched);
    EXPECT_EQ(untouched->provider.get(), nullptr);
}

TEST_F(InjectionBinderTest, FactoryBuildsFromConstructorArguments) {
    struct Service {
        Service(std::shared_ptr<Provider> p, int limit) : provider(std::move(p)), limit(limit) {}
        std::shared_ptr<Provider> provider;
        int limit;
    };
    first->Bind<Provider>().ToValue(std::make_shared<Provider>("ctor"));
    first->Bind<int>().ToName("limit").ToValue(3);
    // Provider and limit are bound in first only, while this binding sits in shared. The factory
    // therefore has to receive the binder that was asked, not the one that holds the binding, or
    // neither argument would be found.
    shared->Bind<Service>()
        .To<Service>([](InjectionBinder& b) {
            return std::make_shared<Service>(b.GetInstance<Provider>(),
                                             b.GetInstance<int>("limit"));
        })
        .ToSingleton();

    const auto service = first->GetInstance<Service>();
    EXPECT_EQ(service->provider->owner, "ctor");
    EXPECT_EQ(service->limit, 3);
}

TEST_F(InjectionBinderTest, PostConstructRunsAfterMembersAndDeconstructAfterClearing) {
    struct Hooks : Injectable {
        Inject<Provider> provider{this};
        std::string seenInPost, seenInDeconstruct = "unset";

    protected:
        void PostConstruct() override { seenInPost = provider->owner; }
        void Deconstruct() override { seenInDeconstruct = provider.get() ? "filled" : "cleared"; }
    };
    first->Bind<Provider>().ToValue(std::make_shared<Provider>("p"));
    Hooks hooks;
    first->Inject(hooks);
    EXPECT_EQ(hooks.seenInPost, "p");
    first->Uninject(hooks);
    EXPECT_EQ(hooks.seenInDeconstruct, "cleared");
}

TEST_F(InjectionBinderTest, SingletonMayAskForItselfInPostConstruct) {
    struct SelfAware : Injectable {
        std::shared_ptr<InjectionBinder> binder;
        std::shared_ptr<SelfAware> self;

    protected:
        // The object has to be on record as the singleton's instance before PostConstruct runs;
        // otherwise this request would start a second build of the same key.
        void PostConstruct() override { self = binder->GetInstance<SelfAware>(); }
    };
    auto object = std::make_shared<SelfAware>();
    object->binder = first;
    first->Bind<SelfAware>()
        .To<SelfAware>([object](InjectionBinder&) { return object; })
        .ToSingleton();
    EXPECT_EQ(first->GetInstance<SelfAware>(), object);
    EXPECT_EQ(object->self, object);
    // Breaks two ownership loops: the object holds itself through self, and it holds first, whose
    // factory holds the object.
    object->self.reset();
    object->binder.reset();
}

TEST_F(InjectionBinderTest, FailedSingletonIsNotCachedHalfFilled) {
    first->Bind<IModel>().To<Model>().ToSingleton();
    // Provider is not bound yet, so Model is constructed but cannot be filled. HasInstance has to
    // stay false, or the next request would hand out the half-filled object.
    EXPECT_THROW(first->GetInstance<IModel>(), InjectionException);
    EXPECT_FALSE(first->GetBinding<IModel>()->HasInstance());

    struct Throwing : Injectable {
    protected:
        void PostConstruct() override { throw std::runtime_error("post"); }
    };
    first->Bind<Throwing>().ToSingleton();
    EXPECT_THROW(first->GetInstance<Throwing>(), std::runtime_error);
    EXPECT_FALSE(first->GetBinding<Throwing>()->HasInstance());

    first->Bind<Provider>().ToValue(std::make_shared<Provider>("late"));
    const auto model = std::dynamic_pointer_cast<Model>(first->GetInstance<IModel>());
    EXPECT_EQ(model->provider->owner, "late");
    EXPECT_EQ(Model::constructed, 2);

    // An object bound as a singleton: a failed PostConstruct leaves it empty and is run again.
    struct FailsOnce : Injectable {
        Inject<Provider> provider{this};
        int attempts = 0;

    protected:
        void PostConstruct() override {
            if (attempts++ == 0) {
                throw std::runtime_error("first");
            }
        }
    };
    const auto object = std::make_shared<FailsOnce>();
    BindingExtension::BindSingleton<FailsOnce>(*first, object);
    EXPECT_THROW(first->GetInstance<FailsOnce>(), std::runtime_error);
    EXPECT_EQ(object->provider.get(), nullptr);
    // The same object is tried again: attempts goes from 0 to 1 in the failed run and to 2 here,
    // and provider, emptied after the failure, is filled anew.
    EXPECT_EQ(first->GetInstance<FailsOnce>(), object);
    EXPECT_EQ(object->attempts, 2);
    EXPECT_EQ(object->provider->owner, "late");
}

TEST_F(InjectionBinderTest, SingletonUnboundWhileItIsMadeIsStillHandedOut) {
    // Its context goes away during its set-up, taking the binding with it.
    struct Leaving : Injectable {
        Inject<InjectionBinder> binder{this};

    protected:
        // binder is already filled when this runs. The unbind removes the entry that GetInstance
        // is still working on, so that call cannot count on finding the binding again afterwards.
        void PostConstruct() override { binder->Unbind<Leaving>(); }
    };
    first->Bind<InjectionBinder>().ToValue(first);
    first->Bind<Leaving>().ToSingleton();
    const auto leaving = first->GetInstance<Leaving>();
    ASSERT_NE(leaving, nullptr);
    EXPECT_EQ(leaving->binder.get(), first);
    EXPECT_EQ(first->GetBinding<Leaving>(), nullptr);
}

struct CycleA;
struct CycleB : Injectable {
    Inject<CycleA> a{this};
};
struct CycleA : Injectable {
    Inject<CycleB> b{this};
};
struct SelfNeeding : Injectable {
    Inject<SelfNeeding> self{this};
};
struct Abstract {
    virtual ~Abstract() = default;
    virtual void Run() = 0;
};
struct RawUser : Injectable {
    Inject<Provider*> provider{this};
};

TEST_F(InjectionBinderTest, ErrorsHaveFixedKindsAndNameWhatFailed) {
    struct Case {
        const char* what;
        std::function<void(InjectionBinder&)> act;
        InjectionExceptionType type;
        std::vector<std::string> fragments;
    };
    const std::vector<Case> cases = {
        {"missing member binding",
         [](InjectionBinder& b) {
             struct NeedsName : Injectable {
                 Inject<std::string> title{this, "title"};
             } target;
             b.Inject(target);
         },
         InjectionExceptionType::NULL_BINDING,
         {"NeedsName", "std::", "title"}},
        {"missing instance",
         [](InjectionBinder& b) { b.GetInstance<Provider>(); },
         InjectionExceptionType::NULL_BINDING,
         {"Provider"}},
        {"singletons needing each other",
         [](InjectionBinder& b) {
             b.Bind<CycleA>().ToSingleton();
             b.Bind<CycleB>().ToSingleton();
             // Building CycleA needs CycleB, which needs the unfinished CycleA. Unlike a request
             // made in PostConstruct, this one comes while members are still being filled, so
             // there is no filled object to hand back.
             b.GetInstance<CycleA>();
         },
         InjectionExceptionType::CIRCULAR_DEPENDENCY,
         {"Circular", "CycleA"}},
        {"transient needing itself",
         [](InjectionBinder& b) {
             b.Bind<SelfNeeding>();
             // Nothing is cached for a transient, so each SelfNeeding would need another one
             // without end unless the binder notices the repeat.
             b.GetInstance<SelfNeeding>();
         },
         InjectionExceptionType::CIRCULAR_DEPENDENCY,
         {"SelfNeeding"}},
        {"interface without a target",
         [](InjectionBinder& b) {
             b.Bind<Abstract>();
             b.GetInstance<Abstract>();
         },
         InjectionExceptionType::NOT_INSTANTIABLE,
         {"Abstract"}},
        // A pointer is keyed apart from the shared form of its class.
        {"member asks for another form",
         [](InjectionBinder& b) {
             b.Bind<Provider>().ToValue(std::make_shared<Provider>());
             RawUser user;
             b.Inject(user);
         },
         InjectionExceptionType::NULL_BINDING,
         {"RawUser", "Provider*"}},
        {"empty value",
         [](InjectionBinder& b) {
             // The key is bound but its value is null, which is why the kind is
             // NULL_VALUE_INJECTION and not NULL_BINDING. The failure lies two levels down:
             // ModelUser needs IModel, which is built as Model, which needs Provider.
             b.Bind<Provider>().ToValue(std::shared_ptr<Provider>());
             ModelUser user;
             b.Bind<IModel>().To<Model>();
             b.Inject(user);
         },
         InjectionExceptionType::NULL_VALUE_INJECTION,
         {"Model", "Provider"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new binder without a parent for each case, so bindings left by one case cannot change
        // the error of the next.
        auto binder = std::make_shared<InjectionBinder>();
        try {
            c.act(*binder);
            ADD_FAILURE() << "no exception";
        } catch (const InjectionException& e) {
            EXPECT_EQ(e.type, c.type);
            for (const auto& fragment : c.fragments) {
                EXPECT_NE(std::string(e.what()).find(fragment), std::string::npos) << e.what();
            }
        }
        binder->UnbindAll();
    }
}

TEST_F(InjectionBinderTest, SameKeyTwiceInOneBinderIsAConflictUntilUnbound) {
    first->Bind<Provider>().ToValue(std::make_shared<Provider>("a"));
    first->Bind<Provider>().ToValue(std::make_shared<Provider>("b"));
    try {
        // The second Bind itself is accepted, and the conflict is reported when the key is
        // requested. Both Bind calls stand outside the try, so a throw from either would fail the
        // test.
        first->GetInstance<Provider>();
        FAIL();
    } catch (const BinderException& e) {
        EXPECT_EQ(e.type, BinderExceptionType::CONFLICT_IN_BINDER);
    }
    first->Unbind<Provider>();
    first->Bind<Provider>().ToValue(std::make_shared<Provider>("c"));
    EXPECT_EQ(first->GetInstance<Provider>()->owner, "c");
}

TEST_F(InjectionBinderTest, FailedInjectionLeavesNoMemberFilled) {
    struct Partial : Injectable {
        Inject<Provider> provider{this};
        Inject<IModel> model{this};
    };
    first->Bind<Provider>().ToValue(std::make_shared<Provider>("p"));
    Partial target;
    // provider could be filled, but model has no binding. The failure has to undo the whole
    // injection, so a provider that was already set is emptied again.
    EXPECT_THROW(first->Inject(target), InjectionException);
    EXPECT_EQ(target.provider.get(), nullptr);
}

}  // namespace
}  // namespace sv
