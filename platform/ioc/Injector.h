#pragma once

namespace sv {

class ArgumentScope;
class Injectable;
class InjectionBinder;

// Fills the Inject<T> members of an object and runs its hooks. Members are looked up through
// the asking binder (the overlay first, then its own bindings, then the shared ones).
class Injector {
public:
    // Fills every member, then PostConstruct. On an error the members are cleared again.
    static void Inject(Injectable& target, InjectionBinder& asker,
                       const ArgumentScope* overlay = nullptr);
    static void FillMembers(Injectable& target, InjectionBinder& asker,
                            const ArgumentScope* overlay = nullptr);
    static void PostConstruct(Injectable& target);
    // Empties every member without running Deconstruct.
    static void ClearMembers(Injectable& target);
    // Clears every member, then Deconstruct.
    static void Uninject(Injectable& target);
};

}  // namespace sv
