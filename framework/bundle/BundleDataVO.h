/*
 * Plain records for requesting a bundle catalogue and reading its rows, with JSON conversion
 * generated from the member names.
 */
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace sv {

// A row of a bundle catalogue.
struct BundleDataVO {
    std::string Key;
    float Version = 0.0f;
    std::string Path;
    std::int64_t Size = 0;
    int Priority = 0;
};
// Members double as the JSON keys, capitals included, so renaming one changes the format; a key
// missing on reading leaves its default value.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BundleDataVO, Key, Version, Path, Size, Priority)

struct BundleInfoResponseVo {
    std::vector<BundleDataVO> list;
    std::string root;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BundleInfoResponseVo, list, root)

struct BundleInfoRequestVo {
    static constexpr const char* TypeDevelopment = "dev";
    static constexpr const char* TypeProduction = "prod";

    std::string platform;
    std::string type;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BundleInfoRequestVo, platform, type)

}  // namespace sv
