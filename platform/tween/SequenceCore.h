#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/TweenCore.h"

namespace sv {

// A timeline of tweens and callbacks. Nested tweens are driven by the sequence, not by the
// tween list; their own delays become offsets on the timeline. Callbacks run when the play
// head reaches them, once per pass.
class SequenceCore final : public TweenCore {
public:
    SequenceCore();

    // False when the sequence already started or `tween` cannot be nested (killed, started,
    // already nested, or this sequence itself).
    bool Append(const std::shared_ptr<TweenCore>& tween);
    bool Join(const std::shared_ptr<TweenCore>& tween);
    bool Insert(float at, const std::shared_ptr<TweenCore>& tween);
    bool AppendInterval(float seconds);
    bool AppendCallback(std::function<void()> callback);
    bool InsertCallback(float at, std::function<void()> callback);

protected:
    void Startup() override;
    void Apply(float t, int loopIndex, bool loopJump) override;
    void OnKilled() override;

private:
    struct Item {
        double at = 0.0;
        std::shared_ptr<TweenCore> tween;  // or a callback
        std::function<void()> callback;
        bool fired = false;
    };

    bool CanAdd(const std::shared_ptr<TweenCore>& tween) const;
    void Place(double at, const std::shared_ptr<TweenCore>& tween);
    void MoveHead(double to, bool loopJump);
    void MoveChild(Item& item, double to, bool forward, bool fire);

    std::vector<Item> items_;
    double lastStart_ = 0.0;  // where Join places
    double head_ = 0.0;
};

}  // namespace sv
