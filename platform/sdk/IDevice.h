#pragma once

#include <string>

namespace sv {

// What the game asks of the device itself.
class IDevice {
public:
    virtual ~IDevice() = default;

    // Made once per installation and kept.
    virtual std::string UniqueIdentifier() = 0;
    virtual void OpenURL(const std::string& url) = 0;
    virtual void SetClipboard(const std::string& text) = 0;
    virtual std::string Clipboard() const = 0;
    // The device language's decimal separator.
    virtual char DecimalSeparator() const = 0;
};

}  // namespace sv
