/*
 * Builds small physics scenes for tests and keeps a text log of what happens in them. Each object
 * made through the fixture carries a recorder, which turns trigger and collision callbacks into
 * lines in one shared list. A test can place objects, step the engine, then take the list and
 * compare it, so the lines stand in the order the callbacks came.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/physics/Collision.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/physics/SphereCollider.h"
#include "tests/platform/engine/EngineTest.h"

namespace sv {

using Events = std::vector<std::string>;

// Writes "<receiver> <event> <other>" for every physics event its object gets.
class PhysicsRecorder : public Behaviour {
public:
    explicit PhysicsRecorder(Events* events) : events_(events) {}
    void OnTriggerEnter(Collider& other) override { Note("enter", other.name()); }
    void OnTriggerExit(Collider& other) override { Note("exit", other.name()); }
    void OnCollisionEnter(Collision& collision) override {
        Note("hit", collision.gameObject()->name());
    }

private:
    void Note(const char* what, const std::string& other) {
        events_->push_back(gameObject()->name() + " " + what + " " + other);
    }
    // Not owned: the list must outlive any callback that may still write to it.
    Events* events_;
};

class PhysicsTest : public EngineTest {
protected:
    GameObject* Object(const std::string& name, const Vector3& position,
                       Transform* parent = nullptr) {
        GameObject* go =
            parent != nullptr ? GameObject::Create(name, parent) : GameObject::Create(name);
        // Set after parenting and in world space, so a child placed at x = 40 under a parent at x
        // = 40 stands on it, not at 80.
        go->transform()->SetPosition(position);
        go->AddComponent<PhysicsRecorder>(&events);
        return go;
    }
    // A soldier-like mover: upright capsule standing on its origin, kinematic body.
    Rigidbody* Walker(const std::string& name, const Vector3& position) {
        GameObject* go = Object(name, position);
        auto* capsule = go->AddComponent<CapsuleCollider>();
        // Lifts the centre by the 1 unit the capsule reaches downwards, so its foot meets the
        // object's origin.
        capsule->SetCenter({0, 1, 0});
        auto* body = go->AddComponent<Rigidbody>();
        body->SetIsKinematic(true);
        return body;
    }
    BoxCollider* Zone(const std::string& name, const Vector3& position, const Vector3& size) {
        auto* box = Object(name, position)->AddComponent<BoxCollider>();
        box->SetSize(size);
        box->SetIsTrigger(true);
        return box;
    }
    BoxCollider* Wall(const std::string& name, const Vector3& position, const Vector3& size) {
        auto* box = Object(name, position)->AddComponent<BoxCollider>();
        // Full edge lengths, not halves: size 1 at x = 8 covers 7.5 to 8.5.
        box->SetSize(size);
        return box;
    }
    static void Physics1() { Engine::Step(0.02f); }
    // Hands over the log and leaves it empty, so the next call returns only newer events.
    Events Take() { return std::exchange(events, {}); }

    Events events;
};

}  // namespace sv
