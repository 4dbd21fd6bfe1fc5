#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/audio/AudioClip.h"

namespace sv {

// Plays clips at its object's position. Playback runs on real time (a paused game still
// sounds) and stops by itself after length / pitch seconds unless it loops; the listener's
// pause holds every source.
class AudioSource : public Behaviour {
public:
    AudioSource();
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    void SetClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }
    bool loop = false;
    float volume = 1.0f;
    float pitch = 1.0f;
    float spatialBlend = 0.0f;  // 0 flat, 1 fully placed
    bool mute = false;
    bool playOnAwake = false;

    void Play();
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
    void Stop();
    void Pause() { paused_ = true; }
    void UnPause() { paused_ = false; }
    // The main clip or a one-shot is still sounding.
    bool isPlaying() const;
    float time() const { return time_; }

    void Awake() override;
    void OnDisable() override;

    // Advances every source by `unscaledDelta`; the engine calls this once per frame.
    static void AdvanceAll(float unscaledDelta);

private:
    void Advance(float dt);
    void Record(const AudioClip& clip, float volumeScale, bool oneShot) const;

    std::shared_ptr<AudioClip> clip_;
    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0.0f;
    struct Voice {
        float remaining;
    };
    std::vector<Voice> oneShots_;
    ComponentRegistry<AudioSource>::Slot registered_;
};

}  // namespace sv
