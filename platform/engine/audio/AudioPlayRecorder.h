#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/engine/math/Vector3.h"

namespace sv {

// One sound started: what tests assert on and what the window turns into a tone.
struct AudioPlayEvent {
    float time = 0.0f;  // unscaled time of the frame
    std::string clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    float spatialBlend = 0.0f;
    Vector3 position;
    bool oneShot = false;
};

class AudioPlayRecorder {
public:
    // Keeps the newest kMaxEvents, so a long session does not grow without end.
    static void Record(AudioPlayEvent event) {
        if (events_.size() >= kMaxEvents) {
            events_.erase(events_.begin(), events_.begin() + kMaxEvents / 2);
        }
        events_.push_back(std::move(event));
    }
    static constexpr std::size_t kMaxEvents = 4096;
    static const std::vector<AudioPlayEvent>& events() { return events_; }
    static void Clear() { events_.clear(); }

private:
    static inline std::vector<AudioPlayEvent> events_;
};

}  // namespace sv
