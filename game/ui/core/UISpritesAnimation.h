#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace sv {

class Image;
struct Sprite;

// A flip-book: the image steps through its sprites, one full cycle per `duration` of game
// time. Without sprites it does nothing.
class UISpritesAnimation : public Behaviour {
public:
    float duration = 1.0f;
    std::vector<std::shared_ptr<Sprite>> sprites;

    void Start() override;
    void Update() override;

private:
    Ref<Image> image_;
    float timer_ = 0.0f;
    std::size_t index_ = 0;
};

}  // namespace sv
