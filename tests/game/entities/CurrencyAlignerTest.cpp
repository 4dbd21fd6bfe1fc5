/*
 * Checks how currency tags stack, glide and bounce on the aligners that hold them. The fixture
 * sets up a column with a grey group below a yellow one and a shadow that follows its size, while
 * the ammo and upgrade slot aligners are made in the tests that use them. An added tag travels to
 * its slot over time, so a test runs the clock before it compares resting heights. The shadow
 * changes within the call itself and can be checked at once.
 */
#include <vector>

#include "game/entities/currency/AmmoBuildingAligner.h"
#include "game/entities/currency/PlayerCurrencyAligner.h"
#include "game/entities/currency/UpgradeSlotAlignerMultiple.h"
#include "platform/engine/Time.h"
#include "tests/game/entities/CurrencyTest.h"
#include "tests/support/MathExpect.h"

namespace sv {
namespace {

using CT = CurrencyType;

class CurrencyAlignerTest : public CurrencyTest {
protected:
    void SetUp() override {
        CurrencyTest::SetUp();
        GameObject* back = GameObject::Create("Back");
        // Placed off the origin, so that mixing up world and local positions would show.
        back->transform()->SetPosition({5, 0, 0});
        column = back->AddComponent<PlayerCurrencyAligner>();
        column->currencyOrder = {CT::DOG_TAG_GREY, CT::DOG_TAG_YELLOW};
        // Tags are 0.1 apart, and the yellow offset adds to the top of the grey group. With three
        // greys at 0.2, 0.3 and 0.4, the first yellow stands at 0.4 + 0.1 + 0.05 = 0.55.
        column->grayStartOffset = 0.2f;
        column->yellowStartOffset = 0.05f;
        shadow = GameObject::Create("Shadow", back->transform())->transform();
        shadow->SetLocalScale({0.3f, 0.0f, 0.2f});
        column->fakeShadowRoot = shadow;
        // Must follow the shadow's assignment, so that the column starts empty with its shadow
        // hidden.
        column->Clear();
    }

    StackableCurrency* Tag(CT type, const Vector3& at) {
        auto* tag = pool.Get("DogTag")->GetComponent<StackableCurrency>();
        // One pooled template serves for each currency, so the type has to be set after the tag is
        // taken.
        tag->currencyType = type;
        tag->transform()->SetPosition(at);
        return tag;
    }
    StackableCurrency* Glide(CT type) {
        StackableCurrency* tag = Tag(type, column->transform()->position());
        column->AddCurrencyWithAnim(*tag);
        return tag;
    }
    static std::vector<float> Heights(const std::vector<StackableCurrency*>& tags) {
        std::vector<float> heights;
        for (const auto* tag : tags) {
            heights.push_back(tag->transform()->localPosition().y);
        }
        return heights;
    }
    void ExpectHeights(const std::vector<float>& expected) {
        const auto actual = Heights(column->GetAll());
        // Stops the test on a size mismatch, because the loop below indexes both lists.
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_NEAR(actual[i], expected[i], 1e-4f) << "tag " << i;
        }
    }

    PlayerCurrencyAligner* column = nullptr;
    Transform* shadow = nullptr;
};

TEST_F(CurrencyAlignerTest, ColumnStacksGroupsAboveOffsetsAndSlidesOnChanges) {
    StackableCurrency* lowestGrey = Glide(CT::DOG_TAG_GREY);
    Glide(CT::DOG_TAG_YELLOW);
    Glide(CT::DOG_TAG_GREY);
    Glide(CT::DOG_TAG_YELLOW);
    Glide(CT::DOG_TAG_GREY);
    Run(0.1f);
    ExpectHeights({0.2f, 0.3f, 0.4f, 0.55f, 0.65f});

    Glide(CT::DOG_TAG_GREY);
    Run(0.1f);
    // The fourth grey takes 0.5 and pushes both yellows up by 0.1.
    ExpectHeights({0.2f, 0.3f, 0.4f, 0.5f, 0.65f, 0.75f});

    EXPECT_EQ(column->GetNextCurrency(CT::DOG_TAG_GREY), lowestGrey);
    // Removal takes the lowest grey, the one GetNextCurrency has just named, and the tags above
    // slide down.
    EXPECT_EQ(column->RemoveCurrency(CT::DOG_TAG_GREY), lowestGrey);
    Run(0.1f);
    ExpectHeights({0.2f, 0.3f, 0.4f, 0.55f, 0.65f});
}

TEST_F(CurrencyAlignerTest, ATagGlidesThirteenUnitsInAFifthOfASecondAndWaitsWhilePaused) {
    StackableCurrency* tag = Tag(CT::DOG_TAG_GREY, column->transform()->position() + Vector3{0, 0.2f, 13.0f});
    column->AddCurrencyWithAnim(*tag);
    const Vector3 slot = column->transform()->position() + Vector3{0, 0.2f, 0};

    Time::SetTimeScale(0.0f);
    // Half a second is longer than the whole flight, so a glide that ignored the time scale would
    // have landed.
    Run(0.5f, 0.05f);
    EXPECT_NEAR(Vector3::Distance(tag->transform()->position(), slot), 13.0f, 1e-3f);

    Time::SetTimeScale(1.0f);
    Run(0.15f, 0.05f);
    // 13 units in 0.2 s is 65 a second: 9.75 are covered after 0.15 s and 3.25 remain.
    EXPECT_NEAR(Vector3::Distance(tag->transform()->position(), slot), 3.25f, 1e-3f);
    Run(0.05f, 0.05f);
    test::ExpectNear(tag->transform()->position(), slot, 1e-5f);
}

TEST_F(CurrencyAlignerTest, InstantAddsStandFromTheOriginThenGlideToTheirSlots) {
    column->AddAllInstant({Tag(CT::DOG_TAG_GREY, {9, 9, 9}), Tag(CT::DOG_TAG_YELLOW, {9, 9, 9}),
                           Tag(CT::DOG_TAG_GREY, {9, 9, 9})});
    // The start offsets do not count yet. The glide then brings them in, and the yellow tag ends
    // at 0.3 + 0.1 + 0.05 = 0.45.
    ExpectHeights({0.0f, 0.1f, 0.2f});
    for (const auto* tag : column->GetAll()) {
        EXPECT_EQ(tag->transform()->parent(), column->transform());
    }
    Run(0.1f);
    ExpectHeights({0.2f, 0.3f, 0.45f});
}

TEST_F(CurrencyAlignerTest, ShadowCountsTheTagsAndHidesWhenEmpty) {
    EXPECT_FALSE(shadow->gameObject()->activeSelf());
    Glide(CT::DOG_TAG_GREY);
    Glide(CT::DOG_TAG_YELLOW);
    EXPECT_TRUE(shadow->gameObject()->activeSelf());
    // The height scale equals the number of tags, while the width keeps its value.
    EXPECT_FLOAT_EQ(shadow->localScale().y, 2.0f);
    EXPECT_FLOAT_EQ(shadow->localScale().x, 0.3f);
    column->RemoveCurrency(CT::DOG_TAG_GREY);
    EXPECT_FLOAT_EQ(shadow->localScale().y, 1.0f);
    column->Clear();
    EXPECT_FALSE(shadow->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(shadow->localScale().y, 0.0f);
}

TEST_F(CurrencyAlignerTest, UnsupportedOperationsLogAndAnswerNone) {
    LogCapture log;
    AmmoBuildingAligner* ammo = GameObject::Create("Ammo")->AddComponent<AmmoBuildingAligner>();
    UpgradeSlotAligner* slot = GameObject::Create("Slot")->AddComponent<UpgradeSlotAligner>();
    StackableCurrency* ammoTag = Tag(CT::AMMO, {});

    column->AddCurrencyWithAnim(*ammoTag);
    EXPECT_TRUE(column->GetAll().empty());
    EXPECT_EQ(column->RemoveCurrency(CT::AMMO), nullptr);
    EXPECT_EQ(ammo->RemoveCurrency(CT::DOG_TAG_GREY), nullptr);
    EXPECT_EQ(ammo->GetNextCurrency(CT::DOG_TAG_GREY), nullptr);
    EXPECT_TRUE(ammo->GetAll().empty());
    ammo->AddCurrencyWithAnim(*ammoTag);
    EXPECT_EQ(slot->RemoveCurrency(CT::DOG_TAG_GREY), nullptr);
    EXPECT_TRUE(slot->GetAll().empty());
    slot->Clear();
    // Nine unsupported calls log one error each; reading the column's tags is supported and adds
    // none.
    EXPECT_EQ(log->Lines(LogType::Error).size(), 9u);
    EXPECT_TRUE(log->Contains(LogType::Error, "AMMO is not in the currency order of Back"));
}

TEST_F(CurrencyAlignerTest, ASecondTagRestartsTheSlotBounceFromRest) {
    struct Case {
        const char* name;
        bool multiple;
        Vector3 resting;
    };
    // The second case rests at a scale of 2, so a bounce that assumed a resting scale of 1 would
    // fail.
    for (const Case& c : {Case{"single", false, Vector3::one()}, Case{"multiple", true, Vector3{2, 2, 2}}}) {
        SCOPED_TRACE(c.name);
        GameObject* slotObject = GameObject::Create("Slot");
        Transform* bouncing = slotObject->transform();
        UpgradeSlotAligner* slot = nullptr;
        if (c.multiple) {
            auto* multiple = slotObject->AddComponent<UpgradeSlotAlignerMultiple>();
            bouncing = GameObject::Create("GreyRoot", slotObject->transform())->transform();
            bouncing->SetLocalScale(c.resting);
            multiple->currencyRoot = {{CT::DOG_TAG_GREY, bouncing, {}}};
            // Has to come after the scale and the root are set, since this is the scale the bounce
            // returns to.
            multiple->CaptureRestingScales();
            slot = multiple;
        } else {
            slot = slotObject->AddComponent<UpgradeSlotAligner>();
        }
        StackableCurrency* first = Tag(CT::DOG_TAG_GREY, {0, 0, 3});
        slot->AddCurrencyWithAnim(*first);
        Run(0.2f);
        test::ExpectNear(first->transform()->localPosition(), Vector3::zero(), 1e-4f);
        Run(0.1f);  // mid-bounce
        EXPECT_GT(bouncing->localScale().x, c.resting.x + 0.01f);

        // Arrives while the first bounce is still running, so the scale is above its resting
        // value.
        slot->AddCurrencyWithAnim(*Tag(CT::DOG_TAG_GREY, {0, 0, 3}));
        Run(0.2f + 0.02f);  // just after the second landing
        // Close to resting again, because the new bounce starts from there and not from the
        // enlarged scale; otherwise repeated tags could make the slot grow.
        EXPECT_NEAR(bouncing->localScale().x, c.resting.x, 0.1f);
        Run(0.5f);
        test::ExpectNear(bouncing->localScale(), c.resting, 1e-4f);
    }
}

}  // namespace
}  // namespace sv
