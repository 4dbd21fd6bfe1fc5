/*
 * Tracks which sounds are playing by counting time, without producing any audio itself. Sources
 * join a shared registry on construction, and a system in the player loop advances them each frame
 * on unscaled time. Play and PlayOneShot set the source's state and log an event to
 * AudioPlayRecorder; Advance later ends the main clip and the one-shots. The main clip keeps a
 * position that moves with the current pitch, while a one-shot keeps only a countdown fixed at its
 * start.
 */
#include "platform/engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Lifecycle.h"
#include "platform/engine/PlayerLoop.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/audio/AudioListener.h"
#include "platform/engine/audio/AudioPlayRecorder.h"

namespace sv {
namespace {

// Every live source, so one frame step advances them all.
ComponentRegistry<AudioSource>& Sources() {
    static ComponentRegistry<AudioSource>& sources =
        Lifecycle::KeepWithWorld<ComponentRegistry<AudioSource>>();
    return sources;
}

void RegisterAudioSystem() {
    // The static's initialiser runs on the first call only, so many sources still share a single
    // system.
    static const bool registered = [] {
        PlayerLoop::AddSystem(
            FramePhase::Update, 500, "Audio",
            [] { AudioSource::AdvanceAll(Time::unscaledDeltaTime()); },
            [] {
                AudioListener::Reset();
                AudioPlayRecorder::Clear();
            });
        return true;
    }();
    (void)registered;
}

}  // namespace

AudioSource::AudioSource() {
    RegisterAudioSystem();
    Sources().Add(*this, registered_);
}

// Copies the settings and the clip but no playback state: the copy starts stopped and unpaused,
// and registers itself separately.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other),
      loop(other.loop),
      volume(other.volume),
      pitch(other.pitch),
      spatialBlend(other.spatialBlend),
      mute(other.mute),
      playOnAwake(other.playOnAwake),
      clip_(other.clip_) {
    Sources().Add(*this, registered_);
}

AudioSource::~AudioSource() {
    Sources().Remove(registered_);
}

void AudioSource::Awake() {
    if (playOnAwake) {
        Play();
    }
}

void AudioSource::OnDisable() {
    playing_ = false;
    oneShots_.clear();
}

void AudioSource::Record(const AudioClip& clip, float volumeScale, bool oneShot) const {
    AudioPlayEvent e;
    e.time = Time::unscaledTime();
    e.clip = clip.name;
    e.volume = volume * volumeScale;
    e.pitch = pitch;
    e.spatialBlend = spatialBlend;
    e.position = gameObject() != nullptr ? transform()->position() : Vector3::zero();
    e.oneShot = oneShot;
    AudioPlayRecorder::Record(std::move(e));
}

void AudioSource::Play() {
    // A source without a game object may play; one that has an object must be active and enabled.
    if (!clip_ || (gameObject() != nullptr && !isActiveAndEnabled())) {
        return;
    }
    playing_ = true;
    paused_ = false;
    time_ = 0.0f;
    Record(*clip_, 1.0f, false);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip || (gameObject() != nullptr && !isActiveAndEnabled())) {
        return;
    }
    const float rate = std::fabs(pitch);
    // At pitch 2 a 3 s clip counts down from 1.5 s. Pitch 0 would divide by zero, so the plain
    // length is used.
    oneShots_.push_back({rate > 0.0f ? clip->length / rate : clip->length});
    Record(*clip, volumeScale, true);
}

void AudioSource::Stop() {
    playing_ = false;
    time_ = 0.0f;
    oneShots_.clear();
}

bool AudioSource::isPlaying() const {
    return playing_ || !oneShots_.empty();
}

void AudioSource::Advance(float dt) {
    if (paused_) {
        return;
    }
    if (playing_ && clip_) {
        time_ += dt * std::fabs(pitch);
        if (time_ >= clip_->length) {
            if (loop && clip_->length > 0.0f) {
                // Keeps the overshoot: 2.1 s into a 2 s loop continues at 0.1 s.
                time_ = std::fmod(time_, clip_->length);
            } else {
                playing_ = false;
                time_ = 0.0f;
            }
        }
    }
    for (Voice& v : oneShots_) {
        v.remaining -= dt;
    }
    std::erase_if(oneShots_, [](const Voice& v) { return v.remaining <= 0.0f; });
}

void AudioSource::AdvanceAll(float unscaledDelta) {
    if (AudioListener::pause()) {
        return;
    }
    Sources().ForEach([unscaledDelta](AudioSource& s) { s.Advance(unscaledDelta); });
}

}  // namespace sv
