#pragma once

namespace sv {

// Whether a view of the system or of an SDK (a full-screen ad) lies over the whole game:
// while it does, touches reach none of the game's widgets.
class ScreenCover {
public:
    static bool covered() { return covered_; }
    static void Set(bool covered) { covered_ = covered; }

private:
    static inline bool covered_ = false;
};

}  // namespace sv
