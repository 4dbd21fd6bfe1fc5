/*
 * Gives each sprite an equal share of the cycle: a duration of 1 s over 4 sprites changes the
 * image about every 0.25 s.
 */
#include "game/ui/core/UISpritesAnimation.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Image.h"

namespace sv {

void UISpritesAnimation::Start() { image_ = Ref<Image>(GetComponent<Image>()); }

void UISpritesAnimation::Update() {
    // The empty test also keeps the modulo below from dividing by zero.
    if (sprites.empty() || !image_) {
        return;
    }
    timer_ += Time::deltaTime();
    if (timer_ < duration / static_cast<float>(sprites.size())) {
        return;
    }
    timer_ = 0.0f;
    image_->SetSprite(sprites[index_]);
    index_ = (index_ + 1) % sprites.size();
}

}  // namespace sv
