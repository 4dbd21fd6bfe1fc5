/*
 * Keeps a list of named clips, each with its own clock and playing flag, and moves those clocks
 * forward. Play, Stop and Rewind only change flags and times; time passes in Advance, which
 * AdvanceAll calls for the registered players that are attached, active and enabled. Play stops
 * the other states, so one clip runs at a time. Constructors register the player and the
 * destructor takes it out again.
 */
#include "platform/engine/animation/Animation.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Lifecycle.h"
#include "platform/engine/animation/AnimationSystem.h"

namespace sv {
namespace {

// The static reference is set on the first call, so the registry is requested once and shared by
// later calls.
ComponentRegistry<Animation>& Players() {
    static ComponentRegistry<Animation>& players =
        Lifecycle::KeepWithWorld<ComponentRegistry<Animation>>();
    return players;
}

}  // namespace

Animation::Animation() {
    EnsureAnimationSystem();
    Players().Add(*this, registered_);
}

Animation::Animation(const Animation& other)
    : Behaviour(other),
      clip(other.clip),
      playAutomatically(other.playAutomatically),
      states_(other.states_) {
    // A copy shares the clips but not the playback: its states start stopped at 0.
    for (State& s : states_) {
        s.playing = false;
        s.time = 0.0f;
    }
    Players().Add(*this, registered_);
}

Animation::~Animation() {
    Players().Remove(registered_);
}

void Animation::AddClip(std::shared_ptr<AnimationClip> newClip, std::string name) {
    if (!newClip) {
        return;
    }
    if (State* existing = Find(name)) {
        // Replacing a clip keeps the state's time and playing flag, so a running name carries on
        // with the new clip.
        existing->clip = std::move(newClip);
        return;
    }
    states_.push_back({std::move(name), std::move(newClip)});
}

void Animation::RemoveClip(std::string_view name) {
    std::erase_if(states_, [&](const State& s) { return s.name == name; });
}

std::shared_ptr<AnimationClip> Animation::GetClip(std::string_view name) const {
    const State* s = Find(name);
    return s != nullptr ? s->clip : nullptr;
}

std::vector<std::string> Animation::GetClipNames() const {
    std::vector<std::string> names;
    names.reserve(states_.size());
    for (const State& s : states_) {
        names.push_back(s.name);
    }
    return names;
}

Animation::State* Animation::Find(std::string_view name) {
    for (State& s : states_) {
        if (s.name == name) {
            return &s;
        }
    }
    return nullptr;
}

const Animation::State* Animation::Find(std::string_view name) const {
    return const_cast<Animation*>(this)->Find(name);
}

// The default clip is added under its own name if that name is free. If a state already has the
// name, that state's clip plays, even when it is a different one.
bool Animation::Play() {
    if (!clip) {
        return false;
    }
    if (Find(clip->name) == nullptr) {
        AddClip(clip, clip->name);
    }
    return Play(clip->name);
}

bool Animation::Play(std::string_view name) {
    State* target = Find(name);
    if (target == nullptr) {
        return false;
    }
    for (State& s : states_) {
        if (&s != target) {
            s.playing = false;
            s.time = 0.0f;
        }
    }
    // The target's time is left alone: a running clip continues, and a ClampForever clip held at
    // its end stays there unless rewound first.
    target->playing = true;
    return true;
}

void Animation::Stop() {
    for (State& s : states_) {
        s.playing = false;
        s.time = 0.0f;
    }
}

void Animation::Stop(std::string_view name) {
    if (State* s = Find(name)) {
        s->playing = false;
        s->time = 0.0f;
    }
}

// Unlike Stop, leaves the playing flags as they are, so a running clip goes on from 0.
void Animation::Rewind() {
    for (State& s : states_) {
        s.time = 0.0f;
    }
}

void Animation::Rewind(std::string_view name) {
    if (State* s = Find(name)) {
        s->time = 0.0f;
    }
}

bool Animation::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const State& s) { return s.playing; });
}

bool Animation::IsPlaying(std::string_view name) const {
    const State* s = Find(name);
    return s != nullptr && s->playing;
}

float Animation::GetTime(std::string_view name) const {
    const State* s = Find(name);
    return s != nullptr ? s->time : 0.0f;
}

void Animation::Start() {
    if (playAutomatically && clip) {
        Play();
    }
}

// Clocks are reset as well, so nothing resumes midway when the component is enabled again.
void Animation::OnDisable() {
    Stop();
}

void Animation::Advance(float dt) {
    for (State& s : states_) {
        if (!s.playing || !s.clip) {
            continue;
        }
        s.time += dt;
        const float length = s.clip->length;
        // Reaching the length exactly already counts as the end.
        if (s.time < length) {
            continue;
        }
        switch (s.clip->wrapMode) {
            case WrapMode::Loop:
                // Carries the overshoot over: with length 2, a time of 2.2 becomes 0.2, and a step
                // of several lengths wraps too. The length check avoids a remainder by zero, which
                // would be NaN.
                s.time = length > 0.0f ? std::fmod(s.time, length) : 0.0f;
                break;
            case WrapMode::ClampForever:
                // Still flagged as playing, so isPlaying stays true until it is stopped or another
                // clip is played.
                s.time = length;
                break;
            case WrapMode::Once:
                s.playing = false;
                // A finished clip reads as time 0, not its length, and the next Play starts from
                // the beginning.
                s.time = 0.0f;
                break;
        }
    }
}

void Animation::AdvanceAll(float dt) {
    Players().ForEach([dt](Animation& p) {
        // Players that are skipped keep their times unchanged.
        if (p.gameObject() != nullptr && p.isActiveAndEnabled()) {
            p.Advance(dt);
        }
    });
}

}  // namespace sv
