#pragma once

#include <filesystem>

#include "stormvale/SourceDir.h"
#include "tests/game/meta/MetaFixture.h"

namespace sv::test {

// The meta-game's services on the shipped chest files (copied, so a test may break them).
class ChestFixture : public MetaFixture {
public:
    void SetUp() override {
        MetaFixture::SetUp();
        std::filesystem::copy(std::filesystem::path(STORMVALE_SOURCE_DIR) /
                                  "assets/Data/Config/Chest",
                              assets.path() / "Data/Config/Chest",
                              std::filesystem::copy_options::recursive);
    }
};

}  // namespace sv::test
