/*
 * Exercises planet records as compressed streams, as files on disk and as resources under the
 * assets folder, including the error text of each failure. Serialize and WriteFile produce the
 * data, and Deserialize, LoadFromFile and LoadFromResource read it back. Tests that touch the disk
 * use a fixture with its own temporary folder, while the stream tests work in memory or from a
 * stored fixture.
 */
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <sys/resource.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "game/worldmap/BrotliStream.h"
#include "game/worldmap/PlanetFileError.h"
#include "game/worldmap/PlanetPayload.h"
#include "game/worldmap/SerializedWorldMap.h"
#include "tests/game/worldmap/PlanetFixtures.h"
#include "tests/game/worldmap/PlanetTestChecks.h"

namespace sv {
namespace {

namespace fs = std::filesystem;

using testing::ErrorOf;

class SerializedWorldMapFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep tests that run at the same time in separate processes
        // out of each other's folders.
        dir_ = fs::temp_directory_path() /
               ("planet-file-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path dir_;
};

TEST_F(SerializedWorldMapFileTest, WrittenFileDecodesWithTheBrotliTool) {
    const fs::path file = dir_ / "Planet1.bytes";
    SerializedWorldMap::WriteFile(file.string(), testing::OneAreaRecord());
    const fs::path decoded = dir_ / "payload";
    // The separate command line tool has to be installed for this test. Using it shows that the
    // file is ordinary Brotli and not just something the project's own reader understands.
    const std::string command = "brotli -d -c '" + file.string() + "' > '" + decoded.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream in(decoded, std::ios::binary);
    const std::vector<std::uint8_t> payload{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(payload, testing::OneAreaPayload());
    EXPECT_EQ(SerializedWorldMap::LoadFromFile(file.string()), testing::OneAreaRecord());
}

TEST_F(SerializedWorldMapFileTest, WritingReplacesAnExistingFile) {
    const fs::path file = dir_ / "Planet1.bytes";
    // The temporary stream closes at the end of this statement, so the old bytes are on disk
    // before WriteFile runs. They are no planet, so the load below can only match if they were
    // replaced.
    std::ofstream(file) << std::string(4096, 'x');
    SerializedWorldMap::WriteFile(file.string(), testing::OneAreaRecord());
    EXPECT_EQ(SerializedWorldMap::LoadFromFile(file.string()), testing::OneAreaRecord());
}

TEST_F(SerializedWorldMapFileTest, AFailedWriteKeepsTheOldFile) {
    const fs::path file = dir_ / "Planet1.bytes";
    const std::string old(4096, 'x');
    std::ofstream(file) << old;
    // A file size limit below the planet's size makes the write fail part-way, as a full
    // disk would.
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Going over the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
    // write call return an error instead.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered; the hard limit stays, so the process may raise the soft one
    // again afterwards.
    small.rlim_cur = 16;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The error is stored and checked later, so the limit and the handler are back in place before
    // any expectation can fail or print.
    const std::string error =
        ErrorOf([&] { SerializedWorldMap::WriteFile(file.string(), testing::OneAreaRecord()); });
    ::setrlimit(RLIMIT_FSIZE, &saved);
    // Restored after the limit, so no write can meet the small limit while the signal would still
    // end the process.
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(error, "Could not write file " + file.string());
    std::ifstream in(file, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), old);
    // One entry means that the old file is alone in the folder and the failed write left no
    // partial file beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST(SerializedWorldMapTest, ReadsAStreamOfAnotherQualityAndWindow) {
    // Made with `brotli -q 11 -w 16`, where the writer uses quality 0 and window 22.
    const auto stream = testing::ReadFixture("OneArea.q11w16.br");
    // Guards the test itself: if both streams were equal, reading the fixture would prove nothing
    // about other settings.
    EXPECT_NE(stream, SerializedWorldMap::Serialize(testing::OneAreaRecord()));
    EXPECT_EQ(SerializedWorldMap::Deserialize(stream), testing::OneAreaRecord());
}

TEST(SerializedWorldMapTest, AbsentRecordRoundTrips) {
    // An absent record is a valid payload of its own and comes back as nullopt, not as an empty
    // record or an error.
    EXPECT_EQ(SerializedWorldMap::Deserialize(SerializedWorldMap::Serialize(std::nullopt)),
              std::nullopt);
}

TEST(SerializedWorldMapTest, RejectsStreamsThatAreNotPlanets) {
    const auto stream = SerializedWorldMap::Serialize(testing::OneAreaRecord());
    // A stream that ends early gets the same message as an empty one, while bytes that cannot be
    // Brotli get a different message below.
    const std::vector<std::uint8_t> cut(stream.begin(), stream.end() - 2);
    EXPECT_EQ(ErrorOf([&] { (void)SerializedWorldMap::Deserialize(cut); }),
              "Planet data is not a complete Brotli stream");
    EXPECT_EQ(ErrorOf([] { (void)SerializedWorldMap::Deserialize({}); }),
              "Planet data is not a complete Brotli stream");
    const std::string text = "this is not brotli";
    const std::vector<std::uint8_t> garbage(text.begin(), text.end());
    EXPECT_NE(ErrorOf([&] {
                  (void)SerializedWorldMap::Deserialize(garbage);
              }).find("Planet data is not a valid Brotli stream"),
              std::string::npos);
    // A sound stream around a payload that breaks a rule.
    auto record = testing::OneAreaRecord();
    (*record.triangles)[0] = 3;
    // Encode and Compress let the broken record through, so it is Deserialize that applies the
    // record rules. Index 3 is one past the last of the three vertices.
    const auto badIndex = BrotliStream::Compress(PlanetPayload::Encode(record));
    EXPECT_NE(
        ErrorOf([&] { (void)SerializedWorldMap::Deserialize(badIndex); }).find("triangles index 3"),
        std::string::npos);
}

TEST(SerializedWorldMapTest, RefusesATinyFileOfOneFaceCopiedOverAndOver) {
    // Every copy shares all three vertices: finding neighbours would compare each face with
    // every other one, and the lobby would stall on a file of a few hundred bytes.
    SerializedWorldMap record;
    record.vertices = std::vector<Vector3>{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    record.triangles.emplace();
    for (int copy = 0; copy < 65536; ++copy) {
        record.triangles->insert(record.triangles->end(), {0, 1, 2});
    }
    // The count matches the 196,608 indices, so the area rules hold and only the limit on faces
    // per vertex is broken.
    record.triangleAreas = std::vector<std::int32_t>{3 * 65536};
    record.edgeVertices = std::vector<std::uint16_t>{0};
    record.edgeVertexAreas = std::vector<std::int32_t>{1};
    record.areaColors = std::vector<std::uint16_t>{1};
    // Quality 11 is Brotli's strongest setting, which squeezes the repeated triple into the tiny
    // file checked below.
    const auto file = BrotliStream::Compress(PlanetPayload::Encode(record), 11);
    EXPECT_LT(file.size(), 512u);
    EXPECT_EQ(ErrorOf([&] { (void)SerializedWorldMap::Deserialize(file); }),
              "Planet data vertex 0 is shared by more than 64 faces");
}

TEST(SerializedWorldMapTest, StopsDecompressingPastTheSizeLimit) {
    // A few kilobytes of stream that would unpack to 9 MiB.
    const std::vector<std::uint8_t> huge(9 * 1024 * 1024, 0);
    const auto bomb = BrotliStream::Compress(huge);
    EXPECT_LT(bomb.size(), 64u * 1024);
    EXPECT_EQ(ErrorOf([&] { (void)SerializedWorldMap::Deserialize(bomb); }),
              "Planet data decompresses to more than 8388608 bytes");
    // A payload of exactly the limit must still pass. Decompress is called directly because these
    // bytes only test the size and are not a planet.
    const std::vector<std::uint8_t> atLimit(SerializedWorldMap::kMaxPayloadBytes, 1);
    EXPECT_EQ(BrotliStream::Decompress(BrotliStream::Compress(atLimit),
                                       SerializedWorldMap::kMaxPayloadBytes)
                  .size(),
              atLimit.size());
}

TEST_F(SerializedWorldMapFileTest, MissingFilesAndResourcesNameTheirPath) {
    const std::string missing = (dir_ / "Planet9.bytes").string();
    EXPECT_EQ(ErrorOf([&] { (void)SerializedWorldMap::LoadFromFile(missing); }),
              "Could not load file " + missing);
    // On Linux a folder can be opened for reading and fails only when it is read, so this covers a
    // different failure from a missing path.
    EXPECT_EQ(ErrorOf([&] { (void)SerializedWorldMap::LoadFromFile(dir_.string()); }),
              "Could not load file " + dir_.string());

    // Resource names are resolved under this root with ".bytes" added, so "Planets/Planet3" is the
    // file Planets/Planet3.bytes in the test's folder.
    const testing::ScopedAssetsRoot assets(dir_.string());
    fs::create_directories(dir_ / "Planets");
    std::ofstream(dir_ / "Planets" / "Planet2.bytes").close();  // a resource with no bytes
    EXPECT_EQ(ErrorOf([] { (void)SerializedWorldMap::LoadFromResource("Planets/Planet1"); }),
              "Could not load resource Planets/Planet1");
    EXPECT_EQ(ErrorOf([] { (void)SerializedWorldMap::LoadFromResource("Planets/Planet2"); }),
              "Could not load resource Planets/Planet2");

    SerializedWorldMap::WriteFile((dir_ / "Planets" / "Planet3.bytes").string(),
                                  testing::OneAreaRecord());
    // Loading a real planet from the same root shows that the two failures above come from the
    // files and not from the folder setting.
    EXPECT_EQ(SerializedWorldMap::LoadFromResource("Planets/Planet3"), testing::OneAreaRecord());
}

}  // namespace
}  // namespace sv
