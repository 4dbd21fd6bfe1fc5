#pragma once

namespace sv {

// The ear of the game: a master volume and a pause switch over every audio source.
class AudioListener {
public:
    static float volume() { return volume_; }
    static void SetVolume(float v) { volume_ = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }
    static bool pause() { return pause_; }
    static void SetPause(bool paused) { pause_ = paused; }
    static void Reset() {
        volume_ = 1.0f;
        pause_ = false;
    }

private:
    static inline float volume_ = 1.0f;
    static inline bool pause_ = false;
};

}  // namespace sv
