/*
 * Keeps one first-in, first-out queue per currency type and stacks the queues as a single column
 * in currencyOrder. Adding with animation and removing change only the queues and the shadow;
 * LateUpdate then moves each tag towards the slot its place in the queues gives it, so gaps close
 * by themselves. AddCurrencyInstant sets the poses of the whole column at once. Clear builds the
 * queues, so it has to run again whenever currencyOrder changes.
 */
#include "game/entities/currency/PlayerCurrencyAligner.h"

#include <string>

#include "game/entities/currency/StackableCurrency.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/store/EnumTable.h"
#include "platform/tween/Tweens.h"

namespace sv {

PlayerCurrencyAligner::Queue* PlayerCurrencyAligner::QueueOf(CurrencyType type) {
    for (auto& [held, queue] : _currencyMap) {
        if (held == type) {
            return &queue;
        }
    }
    Debug::LogError("PlayerCurrencyAligner: " + std::string(Enum<CurrencyType>::Name(type)) +
                    " is not in the currency order of " + name());
    return nullptr;
}

// The tag joins the back of its type's queue. False means the type has no queue and nothing was
// stored, so the callers skip layout and shadow.
bool PlayerCurrencyAligner::Append(StackableCurrency& tag) {
    Queue* queue = QueueOf(tag.currencyType);
    if (queue == nullptr) {
        return false;
    }
    queue->emplace_back(&tag);
    return true;
}

void PlayerCurrencyAligner::AddCurrencyInstant(StackableCurrency& tag) {
    if (Append(tag)) {
        // The whole column is laid out again, because a new grey tag pushes up each yellow one
        // above it.
        LayOutAtOnce();
    }
}

void PlayerCurrencyAligner::AddCurrencyWithAnim(StackableCurrency& tag) {
    if (Append(tag)) {
        // No pose is set here: the tag stays where the stacker put it, and LateUpdate adopts it
        // and glides it from there.
        UpdateShadow();
    }
}

StackableCurrency* PlayerCurrencyAligner::RemoveCurrency(CurrencyType type) {
    Queue* queue = QueueOf(type);
    if (queue == nullptr || queue->empty()) {
        return nullptr;
    }
    // The oldest tag leaves, from the bottom of its type's run, and those above sink during the
    // next updates. It is not unparented here.
    StackableCurrency* tag = queue->front().get();
    queue->pop_front();
    UpdateShadow();
    return tag;
}

StackableCurrency* PlayerCurrencyAligner::GetNextCurrency(CurrencyType type) {
    Queue* queue = QueueOf(type);
    return queue == nullptr || queue->empty() ? nullptr : queue->front().get();
}

void PlayerCurrencyAligner::AddAllInstant(const std::vector<StackableCurrency*>& tags) {
    for (StackableCurrency* tag : tags) {
        if (tag != nullptr) {
            AddCurrencyInstant(*tag);
        }
    }
}

std::vector<StackableCurrency*> PlayerCurrencyAligner::GetAll() {
    std::vector<StackableCurrency*> all;
    for (const auto& [type, queue] : _currencyMap) {
        for (const Ref<StackableCurrency>& tag : queue) {
            // Empty Refs are passed over, so the list can be shorter than count(), which takes the
            // queue sizes as they are.
            if (tag) {
                all.push_back(tag.get());
            }
        }
    }
    return all;
}

void PlayerCurrencyAligner::Clear() {
    // Held tags are only forgotten, so a caller that must hand them back has to fetch them with
    // GetAll first.
    _currencyMap.clear();
    for (const CurrencyType type : currencyOrder) {
        _currencyMap.emplace_back(type, Queue{});
    }
    UpdateShadow();
}

std::size_t PlayerCurrencyAligner::count() const {
    std::size_t held = 0;
    for (const auto& [type, queue] : _currencyMap) {
        held += queue.size();
    }
    return held;
}

// The instant layout starts at the origin without the offsets; the glide then takes the
// tags to their offset slots.
void PlayerCurrencyAligner::LayOutAtOnce() {
    Vector3 slot = Vector3::zero();
    for (const auto& [type, queue] : _currencyMap) {
        for (const Ref<StackableCurrency>& tag : queue) {
            if (!tag) {
                continue;
            }
            Transform* t = tag->transform();
            t->SetParent(transform(), true);
            // A tween still running on the transform would overwrite the pose set next.
            Tweens::Kill(t);
            t->SetLocalPosition(slot);
            t->SetLocalRotation(Quaternion::identity());
            slot += Vector3::up() * kSlotHeight;
        }
    }
    UpdateShadow();
}

void PlayerCurrencyAligner::LateUpdate() {
    // Speeds are per second, so multiplying by the frame time keeps the glide equally fast at any
    // frame rate.
    const float step = kGlideSpeed * Time::deltaTime();
    const float turn = kTurnSpeed * Time::deltaTime();
    // With start offsets 0.2 and 0.05 and slot height h, two grey tags and one yellow aim for 0.2,
    // 0.2 + h and 0.25 + 2h.
    Vector3 slot = Vector3::up() * grayStartOffset;
    for (const auto& [type, queue] : _currencyMap) {
        for (const Ref<StackableCurrency>& tag : queue) {
            if (!tag) {
                continue;
            }
            Transform* t = tag->transform();
            if (t->parent() != transform()) {
                t->SetParent(transform(), true);
            }
            t->SetLocalPosition(Vector3::MoveTowards(t->localPosition(), slot, step));
            t->SetLocalRotation(Quaternion::RotateTowards(t->localRotation(), Quaternion::identity(), turn));
            slot += Vector3::up() * kSlotHeight;
        }
        // Added after each type, even an empty one: with no grey tags the first yellow still aims
        // for 0.25, not 0.2.
        slot += Vector3::up() * yellowStartOffset;
    }
}

void PlayerCurrencyAligner::UpdateShadow() {
    if (!fakeShadowRoot) {
        return;
    }
    const std::size_t held = count();
    fakeShadowRoot->gameObject()->SetActive(held > 0);
    Vector3 scale = fakeShadowRoot->localScale();
    // The y scale is the count itself, so 4 tags give 4, while x and z keep the size the shadow
    // was built with.
    scale.y = static_cast<float>(held);
    fakeShadowRoot->SetLocalScale(scale);
}

}  // namespace sv
