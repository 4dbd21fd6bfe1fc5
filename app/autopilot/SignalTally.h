#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ioc/CallbackKey.h"

namespace sv {

class GameSignals;
class GameplaySignals;
class LevelSignals;
class SignalBase;

// How often each of the level's signals (the game's, the level's and the gameplay ones) was
// raised, by name. It follows the signal groups the running level injects, so counts go on
// across a level's end and the next level's start.
class SignalTally {
public:
    SignalTally() = default;
    SignalTally(const SignalTally&) = delete;
    SignalTally& operator=(const SignalTally&) = delete;
    ~SignalTally();

    // Listens to the groups the level in play injects, once they differ from the last ones.
    void Follow();
    // How often the signal of that name was raised so far.
    std::int64_t Count(std::string_view name) const;
    // Calls `onRaised` inside every raise of the signal of that name, before it goes on.
    void Watch(const std::string& name, std::function<void()> onRaised) { watchers_[name] = std::move(onRaised); }
    // Whether any tallied group has a signal of that name.
    static bool Knows(std::string_view name);

private:
    struct Listening {
        std::shared_ptr<void> group;
        std::vector<std::pair<SignalBase*, ListenerToken>> tokens;
    };
    template <class Group>
    void Listen(Listening& listening, const std::shared_ptr<Group>& group);
    static void StopListening(Listening& listening);

    std::map<std::string, std::int64_t, std::less<>> counts_;
    std::map<std::string, std::function<void()>, std::less<>> watchers_;
    Listening game_;
    Listening level_;
    Listening gameplay_;
};

}  // namespace sv
