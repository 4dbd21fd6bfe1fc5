/*
 * Exercises the backend service from request to answer. A request is stored as a pending promise
 * and handed to the processor for its command. SetResponse then stores the answer, settles the
 * promise and tells the listener and the shared signal. Most tests use a processor that answers
 * inside the Request call, or none at all so that the promise stays open and SetResponse is called
 * by hand. Later tests cover unreadable answers, the listener that turns socket answers into
 * numbered context events, and the dummy service that answers itself after a delay.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "framework/backend/BackendService.h"
#include "framework/backend/BackendServiceFunctions.h"
#include "framework/backend/BackendServiceListener.h"
#include "framework/backend/DefaultProcessor.h"
#include "framework/backend/DummyBackendService.h"
#include "framework/backend/GenericResponseVO.h"
#include "framework/backend/ResponseProcessor.h"
#include "framework/context/MVCContext.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "tests/platform/engine/EngineTest.h"

namespace sv {
namespace {

struct Profile {
    std::string name;
    int level = 0;
};
// The generated reader demands both keys and throws when one is absent, and it needs Profile to be
// default constructible.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Profile, name, level)

// Answers each request it is given with a success carrying the request's data.
class EchoProcessor : public IRequestProcessor {
public:
    explicit EchoProcessor(std::string command, bool answer = true)
        : command_(std::move(command)), answer_(answer) {}
    void SetService(IProcessorService* service) override { service_ = service; }
    // The answer is given before this returns, so a Request served by this processor comes back
    // with its task already settled. With answer_ false the command is only recorded and the
    // promise stays open.
    void Process(const std::string& command, const std::string& data) override {
        seen.push_back(command);
        if (answer_) {
            GenericResponseVO response(true);
            response.SetData(data);
            service_->SetResponse(command, nlohmann::json(response));
        }
    }
    const std::string& Command() const override { return command_; }

    std::vector<std::string> seen;

private:
    std::string command_;
    bool answer_;
    // Process uses this pointer without a check when it answers, so SetService has to come first.
    IProcessorService* service_ = nullptr;
};

class BackendServiceTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        context = MVCContext::Create<MVCContext>(GameObject::Create("Root"));
        context->Start();
        // A singleton, so the listener a test adds lands on the same signals object the service
        // raises.
        binder().Bind<BackendServiceSignals>().ToSingleton();
        // Both the interface and the concrete class lead to one instance, so code asking for
        // either sees the same promises and stored answers.
        binder().Bind<IBackendService>().Bind<BackendService>().To<BackendService>().ToSingleton();
        service = binder().GetInstance<BackendService>();
    }
    void TearDown() override {
        // The test's own reference goes first, so it does not keep the service alive past the
        // removal of its context.
        service.reset();
        MVCContext::RemoveContext(context);
        EngineTest::TearDown();
    }
    InjectionBinder& binder() { return *context->injectionBinder(); }

    std::shared_ptr<MVCContext> context;
    std::shared_ptr<BackendService> service;
};

TEST_F(BackendServiceTest, AGroupsProcessorAnswersAndEveryoneWaitingHearsIt) {
    const auto auth = std::make_shared<EchoProcessor>("amazon-auth");
    service->AddProcessor(auth);
    std::vector<std::string> heard;
    service->Listen("amazon-auth_login", [&] { heard.push_back("listener"); });
    binder().GetInstance<BackendServiceSignals>()->ResponseHelper.AddListener(
        [&](const std::string& command) { heard.push_back("signal " + command); });

    // The text before the underscore selects the processor: "amazon-auth_login" goes to the one
    // registered as "amazon-auth", which still receives the full command.
    const Task<> task = service->Request("amazon-auth_login", nlohmann::json(Profile{"ann", 3}));

    EXPECT_EQ(auth->seen, std::vector<std::string>{"amazon-auth_login"});
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(heard, (std::vector<std::string>{"listener", "signal amazon-auth_login"}));
    const auto answer = service->GetData<GenericResponseVO>("amazon-auth_login");
    EXPECT_TRUE(answer.success);
    EXPECT_EQ(answer.responseCode, ResponseCode::Success);
    EXPECT_EQ(answer.GetData<Profile>().name, "ann");
    EXPECT_EQ(service->GetData("amazon-auth_login"), "");  // taken out of the store
}

TEST_F(BackendServiceTest, CommandsWithoutAGroupGoToTheirOwnProcessorAndUnservedOnesWait) {
    const auto whole = std::make_shared<EchoProcessor>("ping");
    service->AddProcessor(whole);
    // With no underscore the whole command, "ping", is the key of the processor.
    EXPECT_EQ(service->Request("ping").Status(), TaskStatus::Succeeded);
    EXPECT_EQ(whole->seen, std::vector<std::string>{"ping"});

    // No processor is registered for "shop", so nothing settles this task until a second request
    // replaces it or SetResponse is called.
    const Task<> first = service->Request("shop_buy", std::string("{}"));
    EXPECT_EQ(first.Status(), TaskStatus::Pending);
    const Task<> second = service->Request("shop_buy", std::string("{}"));
    EXPECT_EQ(first.Status(), TaskStatus::Faulted);  // replaced, not left hanging
    EXPECT_EQ(second.Status(), TaskStatus::Pending);
    service->SetResponse("shop_buy", nlohmann::json(GenericResponseVO(true)));
    EXPECT_EQ(second.Status(), TaskStatus::Succeeded);
}

// Waits for a request and, when it is replaced, asks again at once.
Task<> RetryWhenReplaced(BackendService& service, Task<>& retry) {
    try {
        co_await service.Request("shop_buy");
    } catch (const std::exception&) {
        retry = service.Request("shop_buy");
    }
}

TEST_F(BackendServiceTest, AReplacedRequestThatAsksAgainAtOnceLeavesOnlyTheNewestPending) {
    Task<> retry;
    const Task<> waiter = RetryWhenReplaced(*service, retry);
    // Three requests share one command here. The waiter's is faulted by this one, and the retry
    // made during that fault then takes the place of this one, so it is already faulted when the
    // call returns and one promise remains in the map.
    const Task<> replacing = service->Request("shop_buy");  // the waiter retries inside this call

    EXPECT_EQ(waiter.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(replacing.Status(), TaskStatus::Faulted);  // the retry came after it
    ASSERT_EQ(retry.Status(), TaskStatus::Pending);
    EXPECT_EQ(service->PromiseMap().size(), 1u);
    service->SetResponse("shop_buy", nlohmann::json(GenericResponseVO(true)));
    EXPECT_EQ(retry.Status(), TaskStatus::Succeeded);
    EXPECT_TRUE(service->PromiseMap().empty());
}

TEST_F(BackendServiceTest, AListenerThatAsksAgainLeavesItsNewRequestPending) {
    Task<> again;
    // The listener runs inside SetResponse, so the new request arrives while the first is still
    // being answered. It must get a promise of its own and not inherit that answer.
    service->Listen("shop_buy", [&] { again = service->Request("shop_buy"); });
    const Task<> first = service->Request("shop_buy");

    service->SetResponse("shop_buy", nlohmann::json(GenericResponseVO(true)));
    EXPECT_EQ(first.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(again.Status(), TaskStatus::Pending);  // not settled by the answer to the first
    EXPECT_EQ(service->PromiseMap().size(), 1u);
}

TEST_F(BackendServiceTest, RequestLogsNameAndSizeButNeverThePayload) {
    LogCapture capture;
    service->AddProcessor(std::make_shared<DefaultProcessor>());
    service->Request("amazon-auth_login", std::string(R"({"password":"hunter2"})")).Forget();
    service->Request("default", std::string(R"({"token":"hunter2"})")).Forget();
    service->Send("amazon-auth_login", std::string("hunter2"));

    // The payload {"password":"hunter2"} is 22 characters long, which is the size logged in place
    // of the text.
    EXPECT_TRUE(capture->Contains(
        LogType::Log,
        "Service.Request |> command: amazon-auth_login | type: amazon-auth  | data: 22 bytes"));
    EXPECT_FALSE(capture->Contains("hunter2"));
    EXPECT_EQ(service->ClearList(), std::vector<std::string>{"socket_default"});
}

TEST_F(BackendServiceTest, ProcessorsListenersAndProgressKeepTheFirstRegistration) {
    LogCapture capture;
    service->AddProcessor(std::make_shared<EchoProcessor>("amazon-auth"));
    // This second processor never answers. Had it displaced the first, the listener below would
    // not be called and its count would stay at 0.
    service->AddProcessor(std::make_shared<EchoProcessor>("amazon-auth", false));
    EXPECT_TRUE(
        capture->Contains(LogType::Warning, "Data Service already has proccessor for amazon-auth"));

    int first = 0, second = 0;
    service->Listen("amazon-auth_login", [&] { ++first; });
    // Listeners are kept by the part after the underscore, so "other_login" falls into the "login"
    // slot that is already taken, and its callback is dropped.
    service->Listen("other_login", [&] { ++second; });
    EXPECT_TRUE(capture->Contains(LogType::Log, "Already listening command: login"));
    service->Request("amazon-auth_login").Forget();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    service->RemoveListen("amazon-auth_login");
    service->Request("amazon-auth_login").Forget();
    EXPECT_EQ(first, 1);

    std::int64_t progress = 0;
    service->AddProgressBarListener("bar", [&](std::int64_t p) { progress = p; });
    service->UpdateProgressBar("bar", 40);
    service->RemoveProgressBarListener("bar");
    // The callback is gone by now, so 90 never reaches it and the last value seen is 40.
    service->UpdateProgressBar("bar", 90);
    EXPECT_EQ(progress, 40);
}

TEST_F(BackendServiceTest, MalformedAnswersReadAsEmptyRecordsWithAnError) {
    // Written straight into the store, because SetResponse takes a JSON value and could not
    // produce broken text.
    service->ResponseMap()["bad_data"] = "{not json";
    LogCapture capture;
    const auto profile = service->GetData<Profile>("bad_data");
    EXPECT_EQ(profile.name, "");
    EXPECT_TRUE(capture->Contains(LogType::Error, "could not be read"));

    GenericResponseVO response;
    // SetData accepts the text as it is. It is parsed only when GetData asks for a type, and a
    // failure there gives a default Profile, as does a record with no data at all.
    response.SetData(std::string("[1,2"));
    EXPECT_EQ(response.GetData<Profile>().level, 0);
    EXPECT_EQ(GenericResponseVO().GetData<Profile>().name, "");
}

TEST_F(BackendServiceTest, AResponseCodeOutsideTheCodesIsAnUnreadableAnswer) {
    // The code is spliced into the answer as raw JSON, so a case can hold a number too large for
    // an int, a fraction or a quoted string.
    struct Case {
        const char* code;
        bool readable;
        int read;
    };
    // A whole number written as 101.0 is accepted. 4294967397 is 2^32 + 101, so cutting it to 32
    // bits would wrongly give 101, and it must be refused instead.
    for (const Case& c : {Case{"101", true, 101}, Case{"101.0", true, 101},
                          Case{"108888888888888888888888888888888888888881", false, 0},
                          Case{"4294967397", false, 0}, Case{"2.5", false, 0},
                          Case{"\"101\"", false, 0}}) {
        SCOPED_TRACE(c.code);
        service->ResponseMap()["amazon-auth_login"] =
            std::string(R"({"success":true,"responseCode":)") + c.code + R"(,"entity":"{}"})";
        LogCapture capture;
        const auto answer = service->GetData<GenericResponseVO>("amazon-auth_login");
        EXPECT_EQ(capture->Contains(LogType::Error, "could not be read"), !c.readable);
        EXPECT_EQ(answer.success, c.readable);
        // One bad field rejects the whole record: success stays false although the text says true,
        // and the code is the default, 1.
        EXPECT_EQ(static_cast<int>(answer.responseCode), c.readable ? c.read : 1);
    }
}

TEST_F(BackendServiceTest, ResponseProcessorReportsAnAnswerStillMarkedNew) {
    // A default record carries no result yet. The processor is run by hand for it, and its message
    // names the command by the upper-cased part after the underscore, LOGIN.
    service->SetResponse("amazon-auth_login", nlohmann::json(GenericResponseVO()));
    LogCapture capture;
    context->commandBinder->RunCommand<ResponseProcessor>(std::string("amazon-auth_login"));
    EXPECT_TRUE(capture->Contains(
        LogType::Log,
        "LOGIN request is overrided by a promise ( It is not a bug or problem, just reminder )"));
}

TEST_F(BackendServiceTest, ListenerFindsNoSocketFunctionsAmongTheShippedOnes) {
    binder().Bind<BackendServiceListener>().ToSingleton();
    EXPECT_TRUE(binder().GetInstance<BackendServiceListener>()->processorList().empty());

    // No shipped answer becomes a context event, and each function's listening slot is left to
    // its own listener (the service keeps the first one registered).
    int events = 0;
    // Event numbers are positions in the function table, so a handler on each index would notice
    // any answer that was passed on as an event.
    for (std::size_t i = 0; i < BackendServiceFunctions::All.size(); ++i) {
        context->dispatcher->AddListener(static_cast<int>(i), [&] { ++events; });
    }
    for (const std::string_view function : BackendServiceFunctions::All) {
        SCOPED_TRACE(function);
        const std::string command(function);
        int heard = 0;
        service->Listen(command, [&] { ++heard; });
        service->SetResponse(command, nlohmann::json(GenericResponseVO(true)));
        EXPECT_EQ(heard, 1);
        // Frees the slot before the next round, since another function with the same ending would
        // otherwise find it taken and its own callback would be ignored.
        service->RemoveListen(command);
    }
    EXPECT_EQ(events, 0);
}

// A build whose table holds one socket function between two others.
class SocketTableListener : public BackendServiceListener {
public:
    // The socket function sits at index 1, so neither the first nor the last position can be
    // mistaken for it. Static storage keeps the span returned by Functions valid.
    static constexpr std::array<std::string_view, 3> kTable{"shop_buy", "socketlisten_chat",
                                                            "amazon-auth_login"};

protected:
    std::span<const std::string_view> Functions() const override { return kTable; }
};

TEST_F(BackendServiceTest, ListenerRaisesEachSocketAnswerAsTheEventNumberedByItsPlace) {
    std::vector<int> events;
    // The index is captured by value because the handlers run after the loop has ended.
    for (int i = 0; i < 3; ++i) {
        context->dispatcher->AddListener(i, [&events, i] { events.push_back(i); });
    }
    // Bound under the base type, so asking for BackendServiceListener yields the subclass with the
    // three-entry table.
    binder().Bind<BackendServiceListener>().To<SocketTableListener>().ToSingleton();
    EXPECT_EQ(binder().GetInstance<BackendServiceListener>()->processorList(),
              std::vector<std::string>{"socketlisten_chat"});

    service->SetResponse("shop_buy", nlohmann::json(GenericResponseVO(true)));
    service->SetResponse("amazon-auth_login", nlohmann::json(GenericResponseVO(true)));
    EXPECT_TRUE(events.empty());
    service->SetResponse("socketlisten_chat", nlohmann::json(GenericResponseVO(true)));
    // The same answer comes twice to show that the handler stays registered after its first call,
    // hence two entries of 1.
    service->SetResponse("socketlisten_chat", nlohmann::json(GenericResponseVO(true)));
    EXPECT_EQ(events, (std::vector<int>{1, 1}));
}

TEST_F(BackendServiceTest, DummyServiceAnswersItselfAfterATenthOfASecond) {
    binder().Bind<DummyBackendService>().ToSingleton();
    const auto dummy = binder().GetInstance<DummyBackendService>();

    const Task<> task = dummy->Request("amazon-auth_login", std::string("{}"));
    // An answer marked New can be read at once, although the task completes only after the delay.
    // Reading it does not remove it, unlike in BackendService.
    EXPECT_EQ(dummy->GetData<GenericResponseVO>("amazon-auth_login").responseCode,
              ResponseCode::New);
    EXPECT_NE(dummy->GetData("amazon-auth_login"), "");  // kept in the store
    // Three frames at 60 a second are 0.05 seconds, short of the 0.1 second delay. Ten more bring
    // the total to about 0.22 seconds, past it.
    Engine::StepFrames(3, 60.0f);
    EXPECT_EQ(task.Status(), TaskStatus::Pending);
    Engine::StepFrames(10, 60.0f);
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded);

    LogCapture capture;
    dummy->Request("", std::string("{}")).Forget();
    EXPECT_TRUE(capture->Contains(LogType::Warning, "Extension cmd missing!"));
    EXPECT_THROW(dummy->RemoveListen("a_b"), std::logic_error);
}

}  // namespace
}  // namespace sv
