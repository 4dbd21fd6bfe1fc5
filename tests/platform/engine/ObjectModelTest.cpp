/*
 * Covers how objects, components and handles relate: lookups by class or interface, handles to
 * destroyed objects, the transform's tie to its object, and the order of scene roots. Lookups
 * return components in creation order and skip inactive objects unless asked for them. Handles
 * notice at once when their target dies, and remain testable after its memory has been freed.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "tests/platform/engine/EngineTest.h"

namespace sv {
namespace {

// Has no engine base class, so a lookup by this type has to test what each component really is.
class IDamageable {
public:
    virtual ~IDamageable() = default;
    virtual int Health() const = 0;
};

class Unit : public Behaviour, public IDamageable {
public:
    int Health() const override { return 10; }
};

class Marker : public Behaviour {};

class ObjectModelTest : public EngineTest {
protected:
};

TEST_F(ObjectModelTest, LookupsByClassAndInterfaceFollowCreationOrder) {
    GameObject* root = GameObject::Create("root");
    Marker* first = root->AddComponent<Marker>();
    Marker* second = root->AddComponent<Marker>();
    GameObject* mid = GameObject::Create("mid", root->transform());
    GameObject* hidden = GameObject::Create("hidden", mid->transform());
    Unit* unit = hidden->AddComponent<Unit>();
    hidden->SetActive(false);

    EXPECT_EQ(root->GetComponent<Marker>(), first);
    EXPECT_EQ(root->GetComponents<Marker>(), (std::vector<Marker*>{first, second}));
    EXPECT_EQ(root->GetComponent<Transform>(), root->transform());
    // The only match sits on an inactive object, so it is found only when inactive ones are
    // included.
    EXPECT_EQ(root->GetComponentInChildren<IDamageable>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<IDamageable>(true), unit);
    // Two markers and one unit; the transforms are components but not behaviours.
    EXPECT_EQ(root->GetComponentsInChildren<Behaviour>(true).size(), 3u);
    // The search climbs from "hidden" past "mid", which has no marker, to the root and returns the
    // first one added there.
    EXPECT_EQ(unit->GetComponentInParent<Marker>(true), first);

    hidden->SetActive(true);
    EXPECT_EQ(root->GetComponentInChildren<IDamageable>()->Health(), 10);
    Marker* own = nullptr;
    EXPECT_FALSE(unit->TryGetComponent(own));
}

TEST_F(ObjectModelTest, HandlesTestFalseOnceTheirObjectIsGone) {
    GameObject* go = GameObject::Create("h");
    Unit* unit = go->AddComponent<Unit>();
    Ref<Unit> ref = unit;
    Ref<Behaviour> asBase = ref;
    // The way back down to the derived type is checked: As gives an empty handle when the object
    // is of another kind.
    Ref<Unit> back = asBase.As<Unit>();
    Ref<Marker> wrong = asBase.As<Marker>();
    EXPECT_TRUE(ref && asBase && back);
    EXPECT_FALSE(wrong);
    EXPECT_TRUE(ref == back);
    // An object and its component each have an identity of their own.
    EXPECT_NE(go->GetInstanceID(), unit->GetInstanceID());

    Object::DestroyImmediate(go);
    // The handle tests false, compares equal to null and yields null as soon as the object dies,
    // before any frame ends.
    EXPECT_FALSE(ref);
    EXPECT_TRUE(ref == nullptr);
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_THROW(ref->Health(), MissingReferenceException);
    Engine::Step(0.016f);  // frees; the handles stay safe to test
    EXPECT_FALSE(back);
    Object::Destroy(ref);  // nothing left to destroy
}

TEST_F(ObjectModelTest, TheTransformCannotBeDestroyedAlone) {
    LogCapture capture;
    GameObject* go = GameObject::Create("t");
    // Refused with an error, since an object cannot exist without its transform.
    Object::DestroyImmediate(go->transform());
    EXPECT_TRUE(capture->Contains(LogType::Error, "Transform"));
    EXPECT_TRUE(Object::IsAlive(go->transform()));
}

TEST_F(ObjectModelTest, ObjectsJoinTheActiveSceneAsRootsInOrder) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    GameObject::Create("c", a->transform());
    const Scene scene = SceneManager::GetActiveScene();
    EXPECT_EQ(scene.name(), SceneManager::kDefaultSceneName);
    // "c" has a parent, so it is not among the roots.
    EXPECT_EQ(scene.GetRootGameObjects(), (std::vector<GameObject*>{a, b}));
    // For a root, the sibling order is the order in the scene's own root list.
    b->transform()->SetAsFirstSibling();
    EXPECT_EQ(scene.GetRootGameObjects(), (std::vector<GameObject*>{b, a}));
    EXPECT_EQ(a->transform()->GetSiblingIndex(), 1);
}

}  // namespace
}  // namespace sv
