/*
 * Shows the tests held by Analytics as rows of group buttons and passes a press on to the matching
 * ABTest. A single static reference holds the open panel, so Show does nothing while one exists
 * and Hide clears it. Rows are computed afresh on each call, so a forced group appears the next
 * time they are asked for.
 */
#include "kit/analytics/ABTestPanel.h"

#ifndef NDEBUG

#include "kit/analytics/Analytics.h"
#include "kit/core/KitServices.h"
#include "platform/engine/GameObject.h"

namespace sv {
namespace {

Ref<ABTestPanel>& Panel() {
    static Ref<ABTestPanel> panel;
    return panel;
}

// The pointer leads into the vector owned by Analytics; use it at once, as CreateAbTests replaces
// that vector.
ABTest* FindTest(const std::string& name) {
    if (std::vector<ABTest>* tests = Analytics::GetABTests()) {
        for (ABTest& test : *tests) {
            if (test.Name() == name) {
                return &test;
            }
        }
    }
    return nullptr;
}

}  // namespace

void ABTestPanel::Show() {
    if (Panel()) {
        return;
    }
    GameObject* object = GameObject::Create("ABTestCanvas");
    Object::DontDestroyOnLoad(object);
    Panel() = Ref<ABTestPanel>(object->AddComponent<ABTestPanel>());
}

void ABTestPanel::Hide() {
    if (ABTestPanel* panel = Panel().get()) {
        Object::Destroy(panel->gameObject());
    }
    Panel().Reset();
}

ABTestPanel* ABTestPanel::Current() {
    return Panel().get();
}

std::vector<ABTestPanel::Row> ABTestPanel::Rows() const {
    std::vector<Row> rows;
    std::vector<ABTest>* tests = Analytics::GetABTests();
    if (tests == nullptr) {
        return rows;
    }
    for (ABTest& test : *tests) {
        Row row;
        row.name = test.Name();
        const int current = test.GroupID();
        row.text = test.Name() + ": " + std::to_string(current);
        // Draws stay below 1, so a test with Percent 1 or more has no outside group and gets no
        // button for 0.
        for (int group = test.Percent() >= 1.0f ? 1 : 0; group <= test.GroupCount(); ++group) {
            row.buttons.push_back({group, group == current});
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

void ABTestPanel::PressGroup(const std::string& testName, int group) {
    if (ABTest* test = FindTest(testName)) {
        test->SetCustomGroupID(group);
    }
}

void ABTestPanel::ResetGroup(const std::string& testName) {
    // ABTest stores -1 as "none", and GroupID goes back to the drawn number.
    PressGroup(testName, -1);
}

void ABTestPanel::DeleteAllPrefs() {
    // ABTest objects in memory keep the numbers they have already cached.
    KitServices::prefs().DeleteAll();
    KitServices::prefs().Save();
}

}  // namespace sv

#endif
