#pragma once

#ifndef NDEBUG

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"

namespace sv {

// The A/B debug panel ("Vantrell/ABTestCanvas"), opened from the developer options: one row
// per test with its current group and a button per group (the current one green); pressing
// a button forces that group. Debug builds only; kept across scene changes.
class ABTestPanel : public Behaviour {
public:
    static constexpr const char* kResourcePath = "Vantrell/ABTestCanvas";

    struct GroupButton {
        int group = 0;
        bool green = false;
    };
    struct Row {
        std::string name;
        std::string text;  // name + ": " + group
        std::vector<GroupButton> buttons;
    };

    static void Show();
    static void Hide();
    static ABTestPanel* Current();

    std::vector<Row> Rows() const;
    void PressGroup(const std::string& testName, int group);
    // The row's reset control: no forced group.
    void ResetGroup(const std::string& testName);
    void DeleteAllPrefs();
    void ClosePanel() { Hide(); }
};

}  // namespace sv

#endif
