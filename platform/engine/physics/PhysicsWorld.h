#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/physics/IdSet.h"
#include "platform/engine/physics/LayerMask.h"
#include "platform/engine/physics/PhysicsShape.h"
#include "platform/engine/physics/RaycastHit.h"
#include "platform/engine/physics/ShapeTests.h"
#include "platform/engine/physics/SpatialGrid.h"

namespace sv {

class Behaviour;
class CharacterController;
class Collider;
class Collision;
class GameObject;
class Rigidbody;

// The simulation behind Physics and the collider components: the registry of live colliders
// and bodies, their world shapes in the grid, the physics step (moves, ground support,
// dynamic bodies, trigger and contact tracking) and the queries. One per process; it hooks
// itself into the physics step of the frame loop when first used and clears on Engine::Reset.
// It watches the transforms that carry colliders, so a sync rebuilds only what moved.
class PhysicsWorld : private TransformWatcher {
public:
    static PhysicsWorld& Get();

    // Settings, back to their defaults on reset.
    Vector3 gravity{0.0f, -9.81f, 0.0f};
    bool queriesHitTriggers = true;
    bool autoSyncTransforms = true;
    bool groundPlaneEnabled = true;
    float groundHeight = 0.0f;

    void IgnoreLayerCollision(int layer1, int layer2, bool ignore);
    bool GetIgnoreLayerCollision(int layer1, int layer2) const {
        if (layer1 < 0 || layer1 >= LayerMask::LayerCount || layer2 < 0 ||
            layer2 >= LayerMask::LayerCount) {
            return false;
        }
        return (ignored_[layer1] & (1u << layer2)) != 0;
    }

    // Collider and body lifecycle (called by the components).
    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void Forget(Collider& collider);
    void MarkDirty(const Collider& collider);
    // The collider's object changed layer.
    void RefreshLayer(const Collider& collider);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);
    void Forget(Rigidbody& body);
    // The body carrying the collider as its place in the tree stands now.
    Rigidbody* BodyOf(const Collider& collider);
    // The collider's world shape as its transform stands now.
    PhysicsShape ShapeOf(const Collider& collider);

    // One physics step of `dt` seconds.
    void Step(float dt);
    // Brings the world shapes of the colliders that moved in line with their transforms.
    void SyncTransforms();
    void Reset();

    // Queries. Direction need not be unit length; a zero direction only finds overlaps.
    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                 QueryTriggerInteraction triggers, RaycastHit* hit);
    // Every hit, nearest first (ties by collider id), as many as `results` holds.
    int SphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                   int layerMask, QueryTriggerInteraction triggers, std::span<RaycastHit> results);
    // Colliders overlapping `shape`, by collider id.
    void Overlap(const PhysicsShape& shape, int layerMask, QueryTriggerInteraction triggers,
                 std::vector<Collider*>& out);
    // The same, as many as `out` holds, in no promised order (the same world gives the same
    // order); returns how many it wrote.
    std::size_t Overlap(const PhysicsShape& shape, int layerMask, QueryTriggerInteraction triggers,
                        std::span<Collider*> out);

    struct Support {
        bool grounded = false;
        bool sides = false;
        bool above = false;
    };
    // Slides a character controller out of the static colliders and onto the ground.
    Support ResolveCharacter(CharacterController& controller, float floorCos);

    // Pairs in contact after the last step (for tests and diagnostics).
    std::size_t pairCount() const { return pairs_.size(); }

private:
    // Back to the project's collision matrix.
    void ResetLayerMatrix();
    static constexpr int kChainDepth = 4;
    // Solid contacts count while the shapes are this close, so a body resting exactly on a
    // floor stays in contact instead of flickering with rounding.
    static constexpr float kContactMargin = 1e-3f;

    struct Link {
        const Transform* transform = nullptr;
        const Transform* parent = nullptr;
    };
    // The hot parts of a collider, copied where the step and the queries read them.
    struct ColliderSlot {
        Collider* collider = nullptr;
        GameObject* gameObject = nullptr;
        bool live = false;
        bool trigger = false;  // refreshed with the shape; SetIsTrigger marks it stale
        bool characterController = false;
        int layer = 0;  // its object's, kept here so a query need not visit the object
        int body = -1;
        PhysicsShape shape;
        Bounds bounds;
        // The behaviours that hear its events: its object's, then its body's object's when
        // that is another one. Built again when either object's components change.
        std::vector<Behaviour*> receivers;
        bool receiversFresh = false;
        const GameObject* carrier = nullptr;
        std::uint32_t ownComponents = 0;
        std::uint32_t carrierComponents = 0;
    };
    // Whether the shape is out of date, and the parent chain it was built with.
    struct SyncSlot {
        Transform* transform = nullptr;
        bool live = false;
        bool stale = true;  // its transform moved or a setting changed since the last build
        int nextOnTransform = -1;  // the next live collider its transform carries
        int depth = 0;
        std::array<Link, kChainDepth> chain{};
        // The lowest height of its shape below its transform, for the rotation and scale it
        // was found with, until a shape setting changes.
        bool floorKnown = false;
        Quaternion floorRotation;
        Vector3 floorScale;
        float floorLowest = 0.0f;
    };
    struct BodySlot {
        Rigidbody* body = nullptr;
        Transform* transform = nullptr;  // the body's, kept to spare a look through its object
        bool live = false;
        std::vector<int> colliders;  // live colliders it carries, by id
        // The statics that met a box around it when last looked for, by id, while the
        // statics stay as they were then.
        std::vector<int> nearStatics;
        Vector3 lookedLo;
        Vector3 lookedHi;
        std::uint64_t staticsSeen = 0;
    };
    enum class PairKind : std::uint8_t { Trigger, Contact };
    struct Pair {
        int lo;
        int hi;
        PairKind kind;
        auto operator<=>(const Pair&) const = default;
    };

    PhysicsWorld() = default;

    // The slot a component owns, or -1.
    int SlotOf(const Collider& collider) const;
    int SlotOf(const Rigidbody& body) const;
    void OnTransformMoved(Transform& transform, int key) override;
    void MarkStale(int id);
    // The first live collider on `transform` that this world watches it for, or -1.
    int WatchedHead(const Transform& transform) const;
    void WatchTransform(int id);
    void UnwatchTransform(int id);
    // Whether the chain of parents differs from the one the shape was built with.
    bool Reparented(int id) const;
    void Rebuild(int id);
    // Rebuilds a changed collider, first finding its body again when it moved in the tree.
    void Refit(int id);
    // Inline, as every query asks first.
    void SyncIfAuto() {
        if (autoSyncTransforms && !moved_.empty()) {
            SyncTransforms();
        }
    }
    int ResolveBodyId(const Collider& collider) const;
    void ReresolveBodies(const std::vector<int>& colliderIds);
    void ReresolveBody(int colliderId);
    void AttachToBody(int colliderId, int bodyId);
    // Inline, as the step and the pair search ask for every collider they meet.
    int LayerOf(int colliderId) const {
        return std::clamp(colliders_[colliderId].layer, 0, LayerMask::LayerCount - 1);
    }
    bool Blocks(int a, int b) const { return !GetIgnoreLayerCollision(LayerOf(a), LayerOf(b)); }
    bool BodyLike(const ColliderSlot& slot) const {
        return slot.body >= 0 || slot.characterController;
    }
    bool PassesQuery(const ColliderSlot& slot, int layerMask,
                     QueryTriggerInteraction triggers) const;
    // The same rule as the grid reads it, from the collider's tag.
    SpatialGrid::Filter FilterOf(int layerMask, QueryTriggerInteraction triggers) const;
    static SpatialGrid::Tag TagOf(const ColliderSlot& slot);
    // Puts the colliders overlapping `shape` in found_; returns at least how many it holds.
    std::size_t Collect(const PhysicsShape& shape, int layerMask, QueryTriggerInteraction triggers);
    // Empties found_ into `out` by id, as many as fit; returns how many it wrote.
    std::size_t WriteFound(std::span<Collider*> out);
    void DropPairsOf(int colliderId);
    // Keeps the solid colliders without a body, and only those, in the statics' grid.
    void IndexStatic(int id);

    void MoveBody(int bodyId, float dt);
    void Integrate(Rigidbody& body, float dt);
    void RebuildBodyColliders(int bodyId);
    // The solid colliders without a body near the given colliders.
    void NearbyStatics(std::span<const int> movers, std::vector<int>& out);
    // The same for a body's colliders, looked up in the grid only when they leave the box the
    // body last looked in or a static changed.
    void NearbyStaticsOf(int bodyId, std::vector<int>& out);
    static Bounds StaticsReach(std::span<const int> movers,
                               const std::vector<ColliderSlot>& colliders);
    // Finds the deepest contact of the collider with the ground plane or one of `statics`;
    // returns how many it touches.
    int DeepestStaticContact(int colliderId, const std::vector<int>& statics, ShapeContact& out);
    // Moves the transform that carries `colliderId` out of a contact.
    void PushOut(Transform& mover, int colliderId, const ShapeContact& contact);
    void ResolveBody(int bodyId, bool dynamic, float dt);

    void FindPairs(std::vector<Pair>& out);
    // What the pair rules read of each collider, packed for one step's pair search.
    void GatherPairSides();
    // The pairs `movers` (body-like, detecting collisions) make with `near`.
    void PairsOf(std::span<const int> movers, std::span<const SpatialGrid::Found> near,
                 std::vector<Pair>& out);
    // Orders pairs of distinct colliders by their ids.
    void SortPairs(std::vector<Pair>& pairs);
    void Dispatch(const std::vector<Pair>& exits, const std::vector<Pair>& enters);
    // What `self`'s side learns of a new contact, read before either side is told.
    Collision ContactFor(int self, int other) const;
    // Tells every behaviour that hears `self`'s events, while `self` stays live.
    template <class Call>
    void Tell(int self, const char* event, Call&& call);
    void RefreshReceivers(int self);

    std::vector<ColliderSlot> colliders_;
    // The component of each slot again, packed, for the queries that hand many back.
    std::vector<Collider*> componentOf_;
    std::vector<SyncSlot> syncs_;
    std::vector<int> freeColliders_;
    // Ids freed while events are being told wait until the telling is over, so a collider
    // made in a callback cannot take the id of a pair still to be told.
    bool dispatching_ = false;
    std::vector<int> retiredColliders_;
    std::vector<BodySlot> bodies_;
    std::vector<int> freeBodies_;
    SpatialGrid grid_;
    // The solid colliders without a body again, so that a body's step meets only them.
    SpatialGrid staticGrid_{8.0f, 1024};
    std::uint64_t staticsVersion_ = 1;  // moves on whenever the statics' grid changes
    std::array<std::uint32_t, 32> ignored_{};
    std::vector<Pair> pairs_;
    // A cast's hit before its point and normal are worked out.
    struct CastFound {
        float distance;
        int id;
        bool inside;
    };
    // Colliders whose shapes wait for the next sync (some may have been rebuilt meanwhile).
    std::vector<int> moved_;
    std::vector<int> statics_;
    std::vector<CastFound> castHits_;
    IdSet found_;
    SpatialGrid::Reached within_;
    SpatialGrid::Gathered swept_;
    struct PairSide {
        Vector3 lo;  // its bounds' corners
        Vector3 hi;
        const GameObject* gameObject = nullptr;
        int body = -1;
        std::uint32_t layerBit = 0;  // of its clamped layer
        std::uint32_t ignores = 0;   // the layers its layer ignores
        bool meets = false;          // live and detecting collisions
        bool bodyLike = false;
        bool trigger = false;
    };
    std::vector<PairSide> sides_;
    // A collider looking for pairs: its reach's corners, and its shape grown for contacts.
    struct Mover {
        int id;
        Vector3 lo;
        Vector3 hi;
        PhysicsShape inflated;
    };
    std::vector<Mover> movers_;
    std::vector<char> bodyDetects_;
    std::vector<int> controllers_;
    SpatialGrid::Gathered near_;
    std::vector<int> pairStarts_;
    std::vector<Pair> sortedPairs_;
    std::vector<Pair> nowPairs_;
    std::vector<Pair> exits_;
    std::vector<Pair> enters_;
    bool installed_ = false;
};

}  // namespace sv
