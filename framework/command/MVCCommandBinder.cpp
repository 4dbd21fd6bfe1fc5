/*
 * Turns a reaction to a signal into command runs. ReactTo looks up the binding, and Next creates,
 * executes and releases the command at one index. For a default binding the loop in ReactTo
 * supplies the indices; for a sequence ReleaseCommand calls Next with the following index,
 * possibly long after the dispatch. The three containers of running commands own them, and a
 * release, stop or jump of a command found in none of them does nothing. Bindings are keyed by
 * signal address, with triggerOrder_ holding the same keys in binding order.
 */
#include "framework/command/MVCCommandBinder.h"

#include <algorithm>

#include "framework/command/MVCCommandBase.h"
#include "framework/command/MVCCommandUtils.h"
#include "platform/engine/Debug.h"
#include "platform/ioc/IocException.h"

namespace sv {

namespace {

// The class name without its namespaces; those of template arguments stay.
std::string ShortName(const std::string& typeName) {
    // For "game::Foo<ui::Bar>" the first "::" sets start to 6; the second lies at depth 1 and is
    // skipped, which leaves "Foo<ui::Bar>".
    std::size_t start = 0;
    int depth = 0;
    // Written as i + 1 < size so that the look-ahead stays in range and an empty name does not
    // underflow.
    for (std::size_t i = 0; i + 1 < typeName.size(); ++i) {
        if (typeName[i] == '<') {
            ++depth;
        } else if (typeName[i] == '>') {
            --depth;
        } else if (depth == 0 && typeName[i] == ':' && typeName[i + 1] == ':') {
            start = i + 2;
        }
    }
    return typeName.substr(start);
}

}  // namespace

void MVCCommandBinder::ReactTo(SignalBase& trigger, const SequenceData& sequenceData) {
    std::any data;
    if (!sequenceData.empty()) {
        // Held by shared_ptr so that copies of the any share one SequenceData. With no values the
        // any stays empty.
        data = std::make_shared<const SequenceData>(sequenceData);
    }
    ReactTo(trigger, data, {});
}

void MVCCommandBinder::ReactTo(SignalBase& trigger, const std::any& data,
                               const SequenceData& sequenceData) {
    const auto self = shared_from_this();  // a command may remove this binder's context
    const auto binding = GetBinding(trigger);
    if (!binding || removed_) {
        return;
    }
    if (binding->isSequence()) {
        // Starts only the first command; each release then moves the sequence on.
        Next(binding, data, 0, sequenceData);
        return;
    }
    // One call per command, then one more that only handles Once.
    const std::size_t count = binding->commands().size();
    // With an empty list the single pass has index 0, which already equals the size, so a Once
    // binding is removed at its first reaction.
    for (std::size_t i = 0; i <= count; ++i) {
        Next(binding, data, i, sequenceData);
    }
}

// Runs one step of a row; an index equal to the list size means the row is finished. In a
// sequence, commands that do not retain nest: Next calls ReleaseCommand, which calls Next again.
void MVCCommandBinder::Next(const std::shared_ptr<MVCCommandBinding>& binding, const std::any& data,
                            std::size_t index, const SequenceData& sequenceData) {
    if (removed_) {
        return;  // a command removed this binder's context: the rest of the row has no bindings
    }
    if (index < binding->commands().size()) {
        const CommandType& type = *binding->commands()[index];
        const auto command =
            InvokeCommand(type, binding, data, static_cast<int>(index), sequenceData);
        // Called for retained commands too, which it leaves alone. A command that already released
        // or jumped while executing is no longer found, so the row does not advance twice.
        ReleaseCommand(*command, sequenceData);
    } else if (binding->isOneOff()) {
        Unbind(binding);
    }
}

std::shared_ptr<MVCCommandBase> MVCCommandBinder::InvokeCommand(
    const CommandType& type, const std::shared_ptr<MVCCommandBinding>& binding,
    const std::any& data, int depth, const SequenceData& sequenceData) {
    const auto command = CreateCommand(type, binding, data);
    // Must be set before execution: ReleaseCommand and JumpTo work out positions from this id.
    command->SetSequenceId(depth);
    if (binding->isSequence()) {
        // Registered before it executes, so that a stop, release or jump made from inside the
        // command finds its entry.
        activeSequences_[command.get()] = ActiveSequence{command, binding};
    } else {
        activeCommands_.push_back(command);
    }
    try {
        MVCCommandUtils::ExecuteCommand(command.get(), sequenceData);
    } catch (...) {
        // The error travels to the dispatcher; a command that failed midway is not kept.
        if (!command->retain()) {
            Deactivate(*command);
        }
        // Rethrowing skips the release in Next, so the later commands of this row do not start.
        throw;
    }
    return command;
}

std::shared_ptr<MVCCommandBase> MVCCommandBinder::CreateCommand(
    const CommandType& type, const std::shared_ptr<MVCCommandBinding>& /*binding*/,
    const std::any& data) {
    return GetCommand(type, data, nullptr);
}

std::shared_ptr<MVCCommandBase> MVCCommandBinder::GetCommand(const CommandType& type,
                                                             const std::any& data,
                                                             const ArgumentScope* overlay) {
    std::shared_ptr<MVCCommandBase> command;
    try {
        command = type.make();
    } catch (const std::exception&) {
        // A failing constructor and a null result from make end in the same CommandException
        // below. Exceptions not derived from std::exception pass through unchanged.
        command = nullptr;
    }
    if (!command) {
        std::string message = "A Command ";
        if (data.has_value()) {
            message += "tied to data " + TypeName(data.type());
        }
        message +=
            " could not be instantiated.\nThis might be caused by a null pointer during "
            "instantiation or failing to override Execute (generally you shouldn't have "
            "constructor code in Commands).";
        throw CommandException(message, CommandExceptionType::BAD_CONSTRUCTOR);
    }
    // Injection follows construction, so a command's constructor cannot rely on injected members.
    injectionBinder->Inject(*command, overlay);
    command->SetData(data);
    return command;
}

// Ends a command that no longer retains. In a sequence of three, releasing id 1 starts index 2,
// and releasing id 2 calls Next with 3, which only handles Once.
void MVCCommandBinder::ReleaseCommand(MVCCommandBase& command, const SequenceData& sequenceData) {
    if (command.retain()) {
        return;
    }
    // The containers may hold the last reference, and the command is still read after its entry is
    // erased.
    const auto keep = command.weak_from_this().lock();
    if (Forget(command)) {
        return;
    }
    const auto it = activeSequences_.find(&command);
    if (it == activeSequences_.end()) {
        return;
    }
    // Copied, because erasing the entry destroys its own pointer to the binding.
    const auto binding = it->second.binding;
    const std::any data = command.data();
    activeSequences_.erase(it);
    Next(binding, data, static_cast<std::size_t>(command.sequenceId()) + 1, sequenceData);
}

// Ends a sequence at this command without starting the next one. Commands of default bindings and
// retained runs are not affected.
void MVCCommandBinder::Stop(MVCCommandBase& command) {
    const auto it = activeSequences_.find(&command);
    if (it == activeSequences_.end()) {
        return;
    }
    const auto keep = it->second.command;
    // Erased before Cancel, so a release made from inside Cancel finds no entry and cannot
    // continue the sequence.
    activeSequences_.erase(it);
    keep->Cancel();
}

void MVCCommandBinder::Stop(SignalBase& trigger) {
    const auto binding = GetBinding(trigger);
    if (!binding) {
        return;
    }
    // One binding can have several sequences under way. They are collected first because Cancel
    // may change the map being walked.
    std::vector<std::shared_ptr<MVCCommandBase>> stopped;
    for (auto it = activeSequences_.begin(); it != activeSequences_.end();) {
        if (it->second.binding == binding) {
            stopped.push_back(it->second.command);
            it = activeSequences_.erase(it);
        } else {
            ++it;
        }
    }
    for (const auto& command : stopped) {
        command->Cancel();
    }
}

// Each call adds another binding, even for a signal already bound; GetBinding throws once there
// are two.
MVCCommandBinding& MVCCommandBinder::Bind(SignalBase& trigger) {
    return AddBinding(std::make_shared<MVCCommandBinding>(trigger));
}

MVCCommandBinding& MVCCommandBinder::AddBinding(std::shared_ptr<MVCCommandBinding> binding) {
    SignalBase* const trigger = &binding->trigger();
    auto& entries = bindings_[trigger];
    // Bindings of a signal destroyed while bound: a new signal may have its address.
    if (std::erase_if(entries, [](const auto& b) { return !b->triggerAlive(); }) > 0 &&
        entries.empty()) {
        triggerOrder_.erase(std::remove(triggerOrder_.begin(), triggerOrder_.end(), trigger),
                            triggerOrder_.end());
    }
    // Only the first binding of a signal records its place, so each address appears once in the
    // order.
    if (entries.empty()) {
        triggerOrder_.push_back(trigger);
    }
    entries.push_back(binding);
    OnBindingAdded(*binding);
    // The reference stays valid after the local pointer is gone because bindings_ shares
    // ownership, but only until the binding is removed.
    return *binding;
}

std::shared_ptr<MVCCommandBinding> MVCCommandBinder::GetBinding(SignalBase& trigger) const {
    const auto it = bindings_.find(&trigger);
    // Checking the front is enough: AddBinding drops dead bindings before adding one, so the
    // entries under one address all belong to the same signal.
    if (it == bindings_.end() || it->second.empty() || !it->second.front()->triggerAlive()) {
        return nullptr;  // not bound, or bound to a signal since destroyed at this address
    }
    if (it->second.size() > 1) {
        throw BinderException(
            "Binder cannot look up a signal that is bound more than once in the same binder: " +
                TypeName(typeid(trigger)) + ".",
            BinderExceptionType::CONFLICT_IN_BINDER);
    }
    return it->second.front();
}

// Removes all bindings of the signal and uses only its address, so a destroyed signal does no harm
// here. Sequences under way hold their own binding and go on.
void MVCCommandBinder::Unbind(SignalBase& trigger) {
    if (bindings_.erase(&trigger) > 0) {
        triggerOrder_.erase(std::remove(triggerOrder_.begin(), triggerOrder_.end(), &trigger),
                            triggerOrder_.end());
    }
}

void MVCCommandBinder::Unbind(const std::shared_ptr<MVCCommandBinding>& binding) {
    const auto it = bindings_.find(&binding->trigger());
    if (it == bindings_.end()) {
        return;
    }
    auto& entries = it->second;
    entries.erase(std::remove(entries.begin(), entries.end(), binding), entries.end());
    // The signal stays registered while it has other bindings.
    if (entries.empty()) {
        if (binding->triggerAlive()) {
            // A virtual call, so that a derived binder can also detach its listener from the live
            // signal.
            Unbind(binding->trigger());
        } else {
            MVCCommandBinder::Unbind(binding->trigger());  // a destroyed signal has no listeners
        }
    }
}

void MVCCommandBinder::UnbindAll() {
    // A separate list, since each Unbind below edits triggerOrder_.
    const auto alive = BoundTriggers();
    for (SignalBase* trigger : alive) {
        Unbind(*trigger);
    }
    bindings_.clear();  // signals already destroyed have no listener left to remove
    triggerOrder_.clear();
}

std::vector<SignalBase*> MVCCommandBinder::BoundTriggers() const {
    std::vector<SignalBase*> alive;
    for (SignalBase* trigger : triggerOrder_) {
        // Relies on every address in triggerOrder_ having a non-empty list in bindings_; code that
        // empties a list must drop the address too.
        if (bindings_.at(trigger).front()->triggerAlive()) {
            alive.push_back(trigger);
        }
    }
    return alive;
}

void MVCCommandBinder::Jump(TypeKey target, MVCCommandBase& command,
                            const SequenceData& sequenceData) {
    JumpTo(target, command, sequenceData, true);
}

void MVCCommandBinder::JumpBack(TypeKey target, MVCCommandBase& command,
                                const SequenceData& sequenceData) {
    JumpTo(target, command, sequenceData, false);
}

// Continues a sequence at the target instead of the next command. In a list A, B, C, command B has
// id 1: it may jump forward to C at 2 or back to A at 0, while a jump to itself is refused in both
// directions.
void MVCCommandBinder::JumpTo(TypeKey target, MVCCommandBase& command,
                              const SequenceData& sequenceData, bool forward) {
    // A command that still retains does not move; it has to give up the retain first.
    if (command.retain()) {
        return;
    }
    const auto keep = command.weak_from_this().lock();
    if (Forget(command)) {
        return;  // outside a sequence a jump only releases
    }
    const auto it = activeSequences_.find(&command);
    if (it == activeSequences_.end()) {
        return;
    }
    const auto binding = it->second.binding;
    const auto& commands = binding->commands();
    // Finds the first occurrence, so for a type listed twice the earlier position is the one
    // compared.
    const auto found = std::find_if(commands.begin(), commands.end(),
                                    [&](const CommandType* c) { return c->type == target; });
    if (found == commands.end()) {
        Debug::LogError("There is no command in sequence -" + ShortName(TypeName(target)));
        Stop(command);  // nothing could ever release the sequence otherwise
        return;
    }
    const auto position = static_cast<int>(found - commands.begin());
    const bool allowed =
        forward ? position > command.sequenceId() : position < command.sequenceId();
    if (!allowed) {
        Debug::LogError("Recursive Jump Detected! " + ShortName(TypeName(typeid(command))) +
                        " => " + ShortName(TypeName(target)));
        Stop(command);
        return;
    }
    const std::any data = command.data();
    // Erased before the target starts, so the release that follows this command's execution finds
    // nothing and does not start a second continuation.
    activeSequences_.erase(it);
    Next(binding, data, static_cast<std::size_t>(position), sequenceData);
}

// Runs a command without a binding or data; null values mean empty sequence data.
std::shared_ptr<MVCCommandBase> MVCCommandBinder::RunCommand(const CommandType& type,
                                                             const SequenceData* values) {
    const auto command = GetCommand(type, std::any(), nullptr);
    MVCCommandUtils::ExecuteCommand(command.get(), values ? *values : SequenceData{});
    // Tested after execution, so a command that has already finished is held only by the caller.
    if (command->retain()) {
        retainedRuns_[command.get()] = command;
    }
    return command;
}

void MVCCommandBinder::OnRemove() {
    // Set before any Cancel, so that callbacks from there cannot start further commands of a row.
    removed_ = true;
    // Moved out first: cancelling or dropping a command may call back into the binder.
    auto commands = std::move(activeCommands_);
    auto sequences = std::move(activeSequences_);
    auto runs = std::move(retainedRuns_);
    // A moved-from container has unspecified contents; clearing makes sure it is empty.
    activeCommands_.clear();
    activeSequences_.clear();
    retainedRuns_.clear();
    // A retained command may still listen to shared signals through its own listeners: it
    // ends them in Cancel. The command running now (it removed the context) ends by itself.
    for (const auto& command : commands) {
        CancelRetained(*command);
    }
    for (const auto& [key, sequence] : sequences) {
        CancelRetained(*sequence.command);
    }
    for (const auto& [key, command] : runs) {
        CancelRetained(*command);
    }
}

void MVCCommandBinder::CancelRetained(MVCCommandBase& command) {
    if (!command.retain()) {
        return;
    }
    // One failing Cancel must not keep the remaining commands from being cancelled.
    try {
        command.Cancel();
    } catch (const std::exception& e) {
        Debug::LogException(e, "Cancel of a removed context's command");
    }
}

// Drops a command of a default binding or a retained run; true when it was one.
bool MVCCommandBinder::Forget(MVCCommandBase& command) {
    const auto it = std::find_if(activeCommands_.rbegin(), activeCommands_.rend(),
                                 [&](const auto& c) { return c.get() == &command; });
    if (it != activeCommands_.rend()) {
        // A reverse iterator's base is one past its element. For the last of three, base() is the
        // end and std::next(it).base() is index 2, the element itself.
        activeCommands_.erase(std::next(it).base());
        return true;
    }
    return retainedRuns_.erase(&command) > 0;
}

// Drops the command without cancelling it or advancing its sequence. The caller must hold its own
// reference if it still needs the command.
void MVCCommandBinder::Deactivate(MVCCommandBase& command) {
    Forget(command);
    activeSequences_.erase(&command);
}

}  // namespace sv
