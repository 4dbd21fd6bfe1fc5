/*
 * Pins down the planet payload's byte layout with short hex texts, checked against both the
 * encoder and the decoder. A payload opens with a member count, where FF stands for no record at
 * all, and the members follow in a fixed order, each led by its own count. The tests cover
 * complete, partial and absent data first; a parameterised suite then feeds in broken payloads and
 * looks for a fragment of the expected PlanetFileError message.
 */
#include "game/worldmap/PlanetPayload.h"

#include <gtest/gtest.h>

#include "game/worldmap/PlanetFileError.h"
#include "tests/game/worldmap/PlanetFixtures.h"

namespace sv {
namespace {

using testing::HexBytes;

TEST(PlanetPayloadTest, OneAreaRecordEncodesToTheReferenceBytes) {
    // Each direction is compared with fixed bytes, so a mistake made alike in Encode and Decode
    // cannot cancel out as it would in a round trip.
    EXPECT_EQ(PlanetPayload::Encode(testing::OneAreaRecord()), testing::OneAreaPayload());
    EXPECT_EQ(PlanetPayload::Decode(testing::OneAreaPayload()), testing::OneAreaRecord());
}

TEST(PlanetPayloadTest, AbsentRecordIsOneByte) {
    EXPECT_EQ(PlanetPayload::Encode(std::nullopt), HexBytes("FF"));
    EXPECT_EQ(PlanetPayload::Decode(HexBytes("FF")), std::nullopt);
    // Whatever follows the marker is not read.
    EXPECT_EQ(PlanetPayload::Decode(HexBytes("FF 01 02")), std::nullopt);
}

TEST(PlanetPayloadTest, AbsentAndEmptyMembersKeepTheirOwnCounts) {
    SerializedWorldMap record;
    record.triangles = std::vector<std::uint16_t>{};
    record.areaColors = std::vector<std::uint16_t>{7};
    // All six members are written even when absent: FFFFFFFF marks a member that is not there, and
    // a zero count one that is there but empty. Decoding must keep the two apart.
    const auto bytes = HexBytes("06 FFFFFFFF 00000000 FFFFFFFF FFFFFFFF FFFFFFFF 01000000 0700");
    EXPECT_EQ(PlanetPayload::Encode(record), bytes);
    const auto decoded = PlanetPayload::Decode(bytes);
    ASSERT_TRUE(decoded);
    EXPECT_FALSE(decoded->vertices);
    ASSERT_TRUE(decoded->triangles);
    EXPECT_TRUE(decoded->triangles->empty());
    EXPECT_EQ(*decoded, record);
}

TEST(PlanetPayloadTest, ShortMemberCountReadsOnlyTheFrontMembers) {
    // Member count 3: vertices, triangles and triangleAreas, then trailing bytes never read.
    const auto bytes = HexBytes(
        "03 | 01000000 0000803F 00000000 00000000 | 03000000 0000 0000 0000 | 01000000 03000000 "
        "| DEADBEEF");
    const auto decoded = PlanetPayload::Decode(bytes);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->vertices->size(), 1u);
    EXPECT_EQ(*decoded->triangles, (std::vector<std::uint16_t>{0, 0, 0}));
    EXPECT_EQ(*decoded->triangleAreas, std::vector<std::int32_t>{3});
    EXPECT_FALSE(decoded->edgeVertices);
    EXPECT_FALSE(decoded->edgeVertexAreas);
    EXPECT_FALSE(decoded->areaColors);

    // A member count of zero is a record with nothing set, unlike FF, which is no record.
    const auto empty = PlanetPayload::Decode(HexBytes("00"));
    ASSERT_TRUE(empty);
    EXPECT_EQ(*empty, SerializedWorldMap{});
}

TEST(PlanetPayloadTest, FloatsKeepEveryBit) {
    SerializedWorldMap record;
    // The values sit at the edges of float: negative zero, a subnormal, the last value below 1 and
    // one near the maximum.
    record.vertices = std::vector<Vector3>{{-0.0f, 1e-38f, 0.99999994f}, {3.4e38f, -1.5f, 0.1f}};
    const auto decoded = PlanetPayload::Decode(PlanetPayload::Encode(record));
    ASSERT_TRUE(decoded && decoded->vertices);
    for (std::size_t i = 0; i < record.vertices->size(); ++i) {
        EXPECT_TRUE((*decoded->vertices)[i].Equals((*record.vertices)[i]));
        // Negative and positive zero compare equal as floats, so the sign is checked separately.
        EXPECT_EQ(std::signbit((*decoded->vertices)[i].x), std::signbit((*record.vertices)[i].x));
    }
}

struct MalformedPayload {
    const char* name;
    const char* hex;
    const char* message;
};

class PlanetPayloadRejectionTest : public ::testing::TestWithParam<MalformedPayload> {};

TEST_P(PlanetPayloadRejectionTest, FailsWithAnErrorNamingTheFault) {
    const MalformedPayload& c = GetParam();
    try {
        (void)PlanetPayload::Decode(HexBytes(c.hex));
        // Reached only if Decode returned. An exception of another type is not caught here and
        // fails the test through the framework.
        FAIL() << "decoded " << c.name;
    } catch (const PlanetFileError& e) {
        // Only a part of the message has to match, so the wording around it may change.
        EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
}

// Both 7 and 254 are refused, so FF is the only count above 6 with a meaning. In CountPastTheEnd,
// two 16-bit indices need 4 bytes and only 2 are left; in ShortRecordCutShort, one index needs 2
// and none are left. The names become test names, so they must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Layout, PlanetPayloadRejectionTest,
    ::testing::Values(
        MalformedPayload{"Empty", "", "no member count"},
        MalformedPayload{"MemberCountSeven", "07", "member count 7 is above 6"},
        MalformedPayload{"MemberCount254", "FE", "member count 254 is above 6"},
        MalformedPayload{"CountCutShort", "06 0300", "truncated in vertices"},
        MalformedPayload{"MissingLaterMember", "06 FFFFFFFF FFFFFFFF",
                         "truncated in triangleAreas"},
        MalformedPayload{"CountPastTheEnd", "06 FFFFFFFF 02000000 0000",
                         "2 of triangles runs past"},
        MalformedPayload{"VertexCutMidway", "06 01000000 0000803F 0000", "1 of vertices runs past"},
        MalformedPayload{"NegativeCount", "06 FEFFFFFF", "-2 of vertices is negative"},
        MalformedPayload{"MostNegativeCount", "06 FFFFFFFF 00000080", "of triangles is negative"},
        // 0x7FFFFFFF vertices would be 24 GiB: the size must not wrap into something small.
        MalformedPayload{"CountWhoseSizeOverflows", "06 FFFFFF7F 00000000", "runs past the end"},
        MalformedPayload{"ShortRecordCutShort", "02 FFFFFFFF 01000000",
                         "1 of triangles runs past"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sv
