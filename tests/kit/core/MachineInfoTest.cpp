/*
 * Checks how MachineInfo::Describe() builds a device description from kernel names and the text of
 * the cpu and memory tables, and that KitServices uses such a description by default. The parsing
 * cases feed in fixed texts, so they do not depend on the host. The last test compares with the
 * real machine through uname().
 */
#include "kit/core/MachineInfo.h"

#include <gtest/gtest.h>

#include <sys/utsname.h>

namespace sv {
namespace {

// The two processors have different clocks and the first one counts: 2445.604 is rounded to 2446.
// The line "model : 1" must not be mistaken for the model name.
const char* const kDesktopCpu =
    "processor\t: 0\nvendor_id\t: AuthenticAMD\nmodel\t\t: 1\nmodel name\t: AMD EPYC\n"
    "cpu MHz\t\t: 2445.604\n\nprocessor\t: 1\nmodel name\t: AMD EPYC\ncpu MHz\t\t: 1800.000\n";
// The board's own Model line at the end wins over the processor's model name. BogoMIPS is not a
// clock, so the frequency stays 0.
const char* const kBoardCpu =
    "processor\t: 0\nmodel name\t: ARMv7 Processor rev 3 (v7l)\nBogoMIPS\t: 108.00\n\n"
    "Hardware\t: BCM2835\nModel\t\t: Raspberry Pi 4 Model B Rev 1.4\n";
const char* const kMemory = "MemTotal:       24678068 kB\nMemFree:        11763736 kB\n";

TEST(MachineInfoTest, DescribesTheMachineFromTheKernelsTables) {
    struct Case {
        const char* name;
        MachineFacts facts;
        const char* model;
        const char* system;
        int memoryMb;
        int cpuMhz;
    };
    // Memory is given in kB and cut down to whole MB: 24678068 / 1024 = 24099.67 becomes 24099.
    // Missing or garbled entries fall back to "desktop", "Linux" and 0, and empty name parts add
    // no stray spaces to the system text.
    const Case cases[] = {
        {"desktop",
         {"Linux", "6.1.0-18-amd64", "x86_64", kDesktopCpu, kMemory},
         "AMD EPYC",
         "Linux 6.1.0-18-amd64 x86_64",
         24099,
         2446},
        {"board without a clock line",
         {"Linux", "6.6.20+rpt-rpi-v8", "aarch64", kBoardCpu, "MemTotal: 3884484 kB\n"},
         "Raspberry Pi 4 Model B Rev 1.4",
         "Linux 6.6.20+rpt-rpi-v8 aarch64",
         3793,
         0},
        {"nothing readable", {}, "desktop", "Linux", 0, 0},
        {"garbled tables",
         {"Linux", "", "", "model name:\ncpu MHz : fast\n", "MemTotal: lots\n"},
         "desktop",
         "Linux",
         0,
         0},
    };
    for (const Case& c : cases) {
        const KitDeviceInfo device = MachineInfo::Describe(c.facts);
        EXPECT_EQ(device.deviceModel, c.model) << c.name;
        EXPECT_EQ(device.operatingSystem, c.system) << c.name;
        EXPECT_EQ(device.graphicsMemory, c.memoryMb) << c.name;
        EXPECT_EQ(device.cpuFrequency, c.cpuMhz) << c.name;
        EXPECT_EQ(device.appId, KitDeviceInfo{}.appId) << c.name;  // not the machine's to say
    }
}

TEST(MachineInfoTest, TheKitReportsThisMachineUnlessTheBootstrapHandsInADevice) {
    KitServices::Reset();
    utsname names{};
    // The expected text below is built from these names, so the test stops here if they cannot be
    // read.
    ASSERT_EQ(::uname(&names), 0);
    const KitDeviceInfo& device = KitServices::device();
    EXPECT_EQ(device.operatingSystem, std::string(names.sysname) + " " + names.release + " " +
                                          names.machine);
    EXPECT_GT(device.graphicsMemory, 0);  // every Linux kernel has a meminfo table

    KitDeviceInfo handed;
    handed.deviceModel = "Pixel 8";
    KitServices::SetDevice(handed);
    EXPECT_EQ(KitServices::device().deviceModel, "Pixel 8");
    // Drops the handed-in device so that it does not carry over into later tests.
    KitServices::Reset();
}

}  // namespace
}  // namespace sv
