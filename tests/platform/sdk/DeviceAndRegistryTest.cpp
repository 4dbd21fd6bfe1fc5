/*
 * Tests LocalDevice and the Sdk registry with its scheduler. The device part checks what is stored
 * through the player prefs, what is only logged, and how a link is handed to an outside program.
 * The registry part checks that Engine::Reset clears everything global: the installed SDK, the
 * listeners and the answers still due. Scheduled work runs only as frames are stepped.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "platform/engine/Debug.h"
#include "platform/sdk/IAdsSdk.h"
#include "platform/sdk/IPurchaseLayer.h"
#include "platform/sdk/LocalAdsSdk.h"
#include "platform/sdk/LocalDevice.h"
#include "platform/sdk/Sdk.h"
#include "platform/store/MemoryPlayerPrefs.h"
#include "platform/store/Pcg32Random.h"
#include "tests/platform/sdk/SdkFixture.h"
#include "tests/support/TempFolder.h"

namespace sv {
namespace {

class LocalDeviceTest : public test::SdkFixture {};

TEST_F(LocalDeviceTest, TheIdentifierIsMadeOncePerInstallation) {
    auto prefs = std::make_shared<MemoryPlayerPrefs>();
    LocalDevice first(prefs, std::make_shared<Pcg32Random>(1));
    const std::string id = first.UniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(first.UniqueIdentifier(), id);
    // Another seed over the same prefs: an equal identifier can only have come from the store.
    LocalDevice again(prefs, std::make_shared<Pcg32Random>(2));
    EXPECT_EQ(again.UniqueIdentifier(), id);
    // The same seed as the device above but with empty prefs, so a new identifier is made.
    LocalDevice elsewhere(std::make_shared<MemoryPlayerPrefs>(), std::make_shared<Pcg32Random>(2));
    EXPECT_NE(elsewhere.UniqueIdentifier(), id);
}

TEST_F(LocalDeviceTest, AddressesAreLoggedAndOnlyWebAddressesMayOpenABrowser) {
    // No prefs are passed, as logging, the clipboard and the separator are used here without a
    // store.
    LocalDevice device(nullptr, std::make_shared<Pcg32Random>(1));
    LogCapture log;
    device.OpenURL("https://example.invalid/privacy");
    EXPECT_TRUE(log->Contains("OpenURL: https://example.invalid/privacy"));
    EXPECT_EQ(device.lastOpenedUrl(), "https://example.invalid/privacy");
    EXPECT_TRUE(LocalDevice::IsWebAddress("http://a"));
    EXPECT_FALSE(LocalDevice::IsWebAddress("file:///etc/passwd"));
    EXPECT_FALSE(LocalDevice::IsWebAddress("; rm -rf ~"));
    device.SetClipboard("3f2a");
    EXPECT_EQ(device.Clipboard(), "3f2a");
    device.SetDecimalSeparator(',');
    EXPECT_EQ(device.DecimalSeparator(), ',');
}

// A link opened from a click reaches the opener as its one argument, and the game is left with
// no child process, running or finished, however many links it opens.
TEST_F(LocalDeviceTest, AnOpenedLinkLeavesNoChildProcessBehind) {
    test::TempFolder folder;
    // A script under this name, placed first on the PATH, takes the place of the desktop's link
    // opener.
    const std::filesystem::path opener = folder.path() / "xdg-open";
    {
        std::ofstream script(opener);
        // Each run writes to a .part file named after its process id and then renames it, so a
        // file without that ending is complete. No newline is added, which allows an exact
        // comparison.
        script << "#!/bin/sh\nprintf '%s' \"$1\" > \"$0.$$.part\" && mv \"$0.$$.part\" \"$0.$$\"\n";
    }
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    // Copied into a string, since the pointer from getenv may not survive the setenv that follows.
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (folder.path().string() + ":/usr/bin:/bin").c_str(), 1);
    LocalDevice device(nullptr, std::make_shared<Pcg32Random>(1));
    device.SetBrowserAllowed(true);
    // The space, quotes and shell characters would split or change the address if a shell read it
    // on the way.
    const std::string url = "https://example.invalid/a b?c=1&d=';rm -rf ~'";
    for (int link = 0; link < 3; ++link) {
        device.OpenURL(url);
        int status = 0;
        // With WNOHANG a running child gives 0 and a finished one its process id; only -1 with
        // ECHILD means there is none at all.
        EXPECT_EQ(::waitpid(-1, &status, WNOHANG), -1) << "link " << link;
        EXPECT_EQ(errno, ECHILD);
    }
    int opened = 0;
    // The openers run on their own, so poll for up to 500 * 10 ms = 5 seconds and count afresh
    // each round.
    for (int wait = 0; wait < 500 && opened < 3; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        opened = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            opened += entry.path().extension() != ".part" && entry.path() != opener ? 1 : 0;
        }
    }
    ::setenv("PATH", path.c_str(), 1);
    // An ASSERT leaves the test on failure, so the PATH is restored before it.
    ASSERT_EQ(opened, 3);
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        if (entry.path() != opener) {
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            EXPECT_EQ(text.str(), url);
        }
    }
}

class SdkRegistryTest : public test::SdkFixture {};

TEST_F(SdkRegistryTest, TheEngineResetEmptiesTheRegistryAndDropsAnswersDue) {
    auto ads = std::make_shared<LocalAdsSdk>();
    Sdk::SetAds(ads);
    EXPECT_EQ(&Sdk::ads(), ads.get());
    bool answered = false;
    ads->Initialize([&](bool) { answered = true; });
    int toggles = 0;
    IPurchaseLayer::OverlayToggled().Add([&](bool) { ++toggles; });
    // The one entry is the start's answer, not yet delivered.
    EXPECT_EQ(Sdk::scheduler().PendingCount(), 1u);
    Engine::Reset();
    EXPECT_EQ(Sdk::scheduler().PendingCount(), 0u);
    EXPECT_NE(&Sdk::ads(), ads.get());  // a fresh local stand-in
    EXPECT_EQ(IPurchaseLayer::OverlayToggled().size(), 0u);
    // Gives a dropped answer time to arrive if the reset had left it in place.
    Run(2.0);
    EXPECT_FALSE(answered);
}

TEST_F(SdkRegistryTest, AnAnswerScheduledForNowWaitsForTheNextFrame) {
    int ran = 0;
    auto owner = std::make_shared<int>(0);
    Sdk::scheduler().After(0.0, owner, [&] {
        ++ran;
        // Scheduled from inside a running action, it still waits for the next frame, so one step
        // cannot loop on work that renews itself.
        Sdk::scheduler().After(0.0, owner, [&] { ++ran; });
    });
    EXPECT_EQ(ran, 0);
    Engine::Step(kFrame);
    EXPECT_EQ(ran, 1);
    Engine::Step(kFrame);
    EXPECT_EQ(ran, 2);
}

}  // namespace
}  // namespace sv
