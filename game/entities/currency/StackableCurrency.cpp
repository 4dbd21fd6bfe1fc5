/*
 * Gives a tag its look, its collision switch and its pool hooks. The numeric value of the type is
 * used as a child index, so the child looks must stand in enum order. Both pool hooks turn the
 * collider off, so a pooled tag needs EnableCollision before triggers can find it.
 */
#include "game/entities/currency/StackableCurrency.h"

#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/rendering/MeshRenderer.h"
#include "platform/tween/Tweens.h"

namespace sv {

// Disabled is not in this list and so starts fresh from its own initialiser. A new field has to be
// added here by hand, or copies get its default.
StackableCurrency::StackableCurrency(const StackableCurrency& other)
    : Behaviour(other),
      IInteractable(other),
      IPoolable(other),
      currencyType(other.currencyType),
      meshRenderer(other.meshRenderer),
      changeVisualOnStart(other.changeVisualOnStart),
      boxCollider(other.boxCollider),
      disableInteraction_(other.disableInteraction_),
      poolKey_(other.poolKey_) {}

StackableCurrency::~StackableCurrency() = default;

void StackableCurrency::UpdateVisuals() {
    const Transform* root = transform();
    const int shown = static_cast<int>(currencyType);
    for (int i = 0; i < root->childCount(); ++i) {
        root->GetChild(i)->gameObject()->SetActive(i == shown);
    }
}

void StackableCurrency::DisableCollision() { SetCollision(false); }

void StackableCurrency::EnableCollision() { SetCollision(true); }

bool StackableCurrency::collisionEnabled() const { return boxCollider && boxCollider->enabled(); }

void StackableCurrency::SetCollision(bool on) {
    if (boxCollider) {
        boxCollider->SetEnabled(on);
    }
}

void StackableCurrency::OnGetFromPool() {
    // A tween left over from the last use would go on driving the reused tag, and may have left
    // its scale changed.
    Tweens::Kill(transform());
    transform()->SetLocalScale(Vector3::one());
    DisableCollision();
}

void StackableCurrency::OnReturnFromPool() { DisableCollision(); }

void StackableCurrency::OnEnable() {
    if (!changeVisualOnStart) {
        return;
    }
    const Transform* root = transform();
    const int shown = static_cast<int>(currencyType);
    // Child 0 is hidden before the type's child is shown, so type 0 ends up visible. Other
    // children are not touched here, unlike in UpdateVisuals.
    if (root->childCount() > 0) {
        root->GetChild(0)->gameObject()->SetActive(false);
    }
    if (shown < root->childCount()) {
        root->GetChild(shown)->gameObject()->SetActive(true);
    }
}

void StackableCurrency::OnDisable() { Disabled.Raise(*this); }

}  // namespace sv
