#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/command/MVCCommand.h"
#include "framework/command/MVCSignalCommandBinder.h"
#include "platform/ioc/InjectionBinder.h"

namespace sv::test {

// What the test commands write to and what they are told to do, by command name.
struct Journal {
    std::vector<std::string> lines;
    std::map<std::string, std::function<void(MVCCommandBase&)>> actions;
    std::vector<std::shared_ptr<MVCCommandBase>> kept;
    int constructed = 0;

    void Keep(MVCCommandBase& command) {
        command.Retain();
        kept.push_back(command.shared_from_this());
    }
};

// A context's command side, without scenes: its binder over a shared one, the command binder
// bound the way a context binds it, and a journal for the commands.
class CommandTestContext {
public:
    explicit CommandTestContext(std::shared_ptr<InjectionBinder> shared = nullptr,
                                std::shared_ptr<Journal> journal = std::make_shared<Journal>())
        : injectionBinder(std::make_shared<InjectionBinder>(std::move(shared))),
          journal(std::move(journal)) {
        injectionBinder->Bind<InjectionBinder>().ToValue(injectionBinder);
        injectionBinder->Bind<IMVCCommandBinder>()
            .Bind<MVCCommandBinder>()
            .To<MVCSignalCommandBinder>()
            .ToSingleton();
        injectionBinder->Bind<Journal>().ToValue(this->journal);
        commandBinder = injectionBinder->GetInstance<MVCCommandBinder>();
    }
    CommandTestContext(const CommandTestContext&) = delete;
    CommandTestContext& operator=(const CommandTestContext&) = delete;
    ~CommandTestContext() { Remove(); }

    // What a context removal does: leave every signal, then unbind everything.
    void Remove() {
        if (!commandBinder) {
            return;
        }
        commandBinder->OnRemove();
        commandBinder->UnbindAll();
        injectionBinder->UnbindAll();
        journal->kept.clear();
        commandBinder.reset();
    }

    std::shared_ptr<InjectionBinder> injectionBinder;
    std::shared_ptr<Journal> journal;
    std::shared_ptr<MVCCommandBinder> commandBinder;
};

// Distinct command types that log their name and run the journal's action for it.
template <int N>
class StepCommand : public MVCCommand<> {
public:
    Inject<Journal> journal{this};

    StepCommand() { ++constructedCount; }

    static std::string Name() { return "c" + std::to_string(N); }

    void Execute() override {
        const auto keep = journal.get();  // an action may remove the context and uninject us
        keep->lines.push_back(Name());
        if (const auto it = keep->actions.find(Name()); it != keep->actions.end()) {
            const auto action = it->second;
            action(*this);
        }
    }
    void Cancel() override { journal->lines.push_back("cancel " + Name()); }

    static inline int constructedCount = 0;
};

}  // namespace sv::test
