#include <gtest/gtest.h>

#include "platform/engine/Debug.h"
#include "platform/sdk/IAdsSdk.h"
#include "platform/sdk/IPurchaseLayer.h"
#include "platform/sdk/LocalAdsSdk.h"
#include "platform/sdk/LocalDevice.h"
#include "platform/sdk/Sdk.h"
#include "platform/store/MemoryPlayerPrefs.h"
#include "platform/store/Pcg32Random.h"
#include "tests/platform/sdk/SdkFixture.h"

namespace sv {
namespace {

class LocalDeviceTest : public test::SdkFixture {};

TEST_F(LocalDeviceTest, TheIdentifierIsMadeOncePerInstallation) {
    auto prefs = std::make_shared<MemoryPlayerPrefs>();
    LocalDevice first(prefs, std::make_shared<Pcg32Random>(1));
    const std::string id = first.UniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(first.UniqueIdentifier(), id);
    LocalDevice again(prefs, std::make_shared<Pcg32Random>(2));
    EXPECT_EQ(again.UniqueIdentifier(), id);
    LocalDevice elsewhere(std::make_shared<MemoryPlayerPrefs>(), std::make_shared<Pcg32Random>(2));
    EXPECT_NE(elsewhere.UniqueIdentifier(), id);
}

TEST_F(LocalDeviceTest, AddressesAreLoggedAndOnlyWebAddressesMayOpenABrowser) {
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

class SdkRegistryTest : public test::SdkFixture {};

TEST_F(SdkRegistryTest, TheEngineResetEmptiesTheRegistryAndDropsAnswersDue) {
    auto ads = std::make_shared<LocalAdsSdk>();
    Sdk::SetAds(ads);
    EXPECT_EQ(&Sdk::ads(), ads.get());
    bool answered = false;
    ads->Initialize([&](bool) { answered = true; });
    int toggles = 0;
    IPurchaseLayer::OverlayToggled().Add([&](bool) { ++toggles; });
    EXPECT_EQ(Sdk::scheduler().PendingCount(), 1u);
    Engine::Reset();
    EXPECT_EQ(Sdk::scheduler().PendingCount(), 0u);
    EXPECT_NE(&Sdk::ads(), ads.get());  // a fresh local stand-in
    EXPECT_EQ(IPurchaseLayer::OverlayToggled().size(), 0u);
    Run(2.0);
    EXPECT_FALSE(answered);
}

TEST_F(SdkRegistryTest, AnAnswerScheduledForNowWaitsForTheNextFrame) {
    int ran = 0;
    auto owner = std::make_shared<int>(0);
    Sdk::scheduler().After(0.0, owner, [&] {
        ++ran;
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
