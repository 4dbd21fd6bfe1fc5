#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/sdk/IDevice.h"

namespace sv {

class IPlayerPrefs;
class IRandom;

// This machine as the device. Its identifier lives in the device preferences. An address
// to open is logged; a browser starts only while a person's click in the window allows it,
// and only for http and https addresses. The clipboard is the process's own.
class LocalDevice : public IDevice {
public:
    static constexpr const char* kIdKey = "device_unique_id";

    LocalDevice(std::shared_ptr<IPlayerPrefs> prefs, std::shared_ptr<IRandom> random);

    std::string UniqueIdentifier() override;
    void OpenURL(const std::string& url) override;
    void SetClipboard(const std::string& text) override { clipboard_ = text; }
    std::string Clipboard() const override { return clipboard_; }
    char DecimalSeparator() const override { return decimalSeparator_; }

    // The window allows a browser while it handles a person's click.
    void SetBrowserAllowed(bool allowed) { browserAllowed_ = allowed; }
    void SetDecimalSeparator(char separator) { decimalSeparator_ = separator; }
    // The address opened last, empty before the first.
    const std::string& lastOpenedUrl() const { return lastOpenedUrl_; }

    static bool IsWebAddress(const std::string& url);
    // The environment's number locale's separator, "." when it names none.
    static char EnvironmentDecimalSeparator();

private:
    std::shared_ptr<IPlayerPrefs> prefs_;
    std::shared_ptr<IRandom> random_;
    std::optional<std::string> id_;
    std::string clipboard_;
    std::string lastOpenedUrl_;
    bool browserAllowed_ = false;
    char decimalSeparator_;
};

}  // namespace sv
