#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

// Runs of the game in a window under a virtual display (needs SV_E2E_DIR and STORMVALE_EXE).
namespace sv::test {

// Whether a missing window tool fails the test (CI must show the window works) or skips it.
inline bool RequireWindow() {
    const char* ci = std::getenv("CI");
    return ci != nullptr && *ci != '\0' && std::string(ci) != "false";
}

inline bool OnPath(const std::string& tool) {
    return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
}

// Why the game cannot be run in a window here; empty when it can.
inline std::string WindowMissing() {
    const std::filesystem::path module =
        std::filesystem::path(STORMVALE_EXE).parent_path() / "stormvale_window.so";
    if (OnPath("xvfb-run") && std::filesystem::exists(module)) {
        return {};
    }
    return "needs xvfb-run and the window module (SDL2, SDL2_ttf, SDL2_image): run scripts/setup";
}

// The wrapper that runs the game under a virtual display of `size` ("540x960").
inline std::string VirtualDisplay(const std::string& size) {
    return "LSAN_OPTIONS=suppressions='" SV_E2E_DIR "/window.supp' xvfb-run -a -s '-screen 0 " +
           size + "x24'";
}

// Ends a window test here: a failure in CI, a skip elsewhere.
#define SV_REQUIRE_WINDOW()                                   \
    do {                                                      \
        const std::string why = ::sv::test::WindowMissing();  \
        if (!why.empty()) {                                   \
            if (::sv::test::RequireWindow()) {                \
                FAIL() << why;                                \
            }                                                 \
            GTEST_SKIP() << why;                              \
        }                                                     \
    } while (0)

}  // namespace sv::test
