/*
 * Fills a chest card and runs its clips. BoostAnimation and SetTextOnDelay are thin wrappers: each
 * starts a private coroutine and ties its task to the card, so the work does not outlive the
 * labels it writes to.
 */
#include "game/ui/items/ProductItemTimedChest.h"

#include <cmath>
#include <string>

#include "game/meta/items/ProductItemExtensions.h"
#include "game/ui/items/ProductItemVisuals.h"
#include "platform/tasks/Async.h"

namespace sv {
namespace {

// Rounds to the nearest, since a plain cast would cut 659.99 to 659.
int Milliseconds(float seconds) {
    return static_cast<int>(std::lround(seconds * 1000.0f));
}

}  // namespace

Task<> ProductItemTimedChest::SetUp(const ProductItem& item) {
    ShowProductItem(icon, inventoryIcon, amount, item);
    return {};
}

void ProductItemTimedChest::SetIcon(const ProductItem& item) {
    SetProductIcon(icon, item);
}

Task<> ProductItemTimedChest::BoostAnimation(const ProductItem& boosted, std::int64_t delta) {
    Task<> boost = RunBoost(boosted, delta);
    boost.TieTo(Ref<ProductItemTimedChest>(this));
    return boost;
}

// The item comes by value so that the coroutine keeps its own copy across the wait.
Task<> ProductItemTimedChest::RunBoost(ProductItem boosted, std::int64_t delta) {
    if (added) {
        added->SetText("+" + std::to_string(delta));
    }
    // Stays 0 without an animation or clip, and then the text delay alone sets the duration.
    float clipLength = 0.0f;
    if (anim) {
        anim->Play(BoostAnim);
        if (const auto clip = anim->GetClip(BoostAnim)) {
            clipLength = clip->length;
        }
    }
    // With a 1 s clip the amount changes at 660 ms and the task ends at 1000 ms.
    co_await Async::WhenAll(Async::Delay(Milliseconds(clipLength), true),
                            SetTextOnDelay(kBoostTextDelaySeconds, boosted));
}

void ProductItemTimedChest::QuickSelectAnimation() {
    if (anim) {
        anim->Play(SelectAnim);
    }
}

void ProductItemTimedChest::QuickUnselectAnimation() {
    if (anim) {
        anim->Play(UnselectAnim);
    }
}

Task<> ProductItemTimedChest::SetTextOnDelay(float seconds, const ProductItem& item) {
    Task<> text = RunTextOnDelay(seconds, item);
    text.TieTo(Ref<ProductItemTimedChest>(this));
    return text;
}

Task<> ProductItemTimedChest::RunTextOnDelay(float seconds, ProductItem item) {
    co_await Async::Delay(Milliseconds(seconds), true);
    if (amount) {
        amount->SetText(ProductItemExtensions::GetNamedProductAmount(item));
    }
}

}  // namespace sv
