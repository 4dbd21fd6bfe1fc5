#pragma once

#include <string>

#include "framework/screen/PanelCallback.h"
#include "framework/screen/PanelRecord.h"

namespace sv {

// A yes/no dialog request: its texts, its icon and the two answers. Unlike PanelVO every
// field starts empty or false.
class ConfirmPanelVO : public PanelRecord {
public:
    ConfirmPanelVO() : PanelRecord(false, false) {}

    std::string Title;
    std::string Description;
    std::string ButtonLabel;
    std::string CancelButtonLabel;
    // Sprite name under "GUI/Sprites/".
    std::string Icon;
    PanelCallback OnConfirm;
    PanelCallback OnCancel;
};

}  // namespace sv
