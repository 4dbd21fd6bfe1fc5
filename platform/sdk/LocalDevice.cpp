#include "platform/sdk/LocalDevice.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>

#include <locale>
#include <stdexcept>

#include "platform/engine/Debug.h"
#include "platform/store/Guid.h"
#include "platform/store/IPlayerPrefs.h"
#include "platform/store/IRandom.h"

extern char** environ;

namespace sv {

LocalDevice::LocalDevice(std::shared_ptr<IPlayerPrefs> prefs, std::shared_ptr<IRandom> random)
    : prefs_(std::move(prefs)),
      random_(std::move(random)),
      decimalSeparator_(EnvironmentDecimalSeparator()) {}

std::string LocalDevice::UniqueIdentifier() {
    if (id_) {
        return *id_;
    }
    std::string id = prefs_ ? prefs_->GetString(kIdKey) : std::string();
    if (id.empty()) {
        id = Guid::NewCompactGuid(*random_);
        if (prefs_) {
            prefs_->SetString(kIdKey, id);
            prefs_->Save();
        }
    }
    id_ = id;
    return id;
}

bool LocalDevice::IsWebAddress(const std::string& url) {
    return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

void LocalDevice::OpenURL(const std::string& url) {
    Debug::Log("OpenURL: " + url);
    lastOpenedUrl_ = url;
    if (!browserAllowed_ || !IsWebAddress(url)) {
        return;
    }
    // The address is one argument of the opener, never read by a shell. The opener runs in a
    // session of its own ("setsid --fork" leaves at once), so the one child to wait for here
    // ends straight away and the game keeps no child, running or dead, per link.
    std::string launcher = "setsid";
    std::string detach = "--fork";
    std::string opener = "xdg-open";
    std::string address = url;
    char* argv[] = {launcher.data(), detach.data(), opener.data(), address.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "setsid", nullptr, nullptr, argv, environ) != 0) {
        Debug::LogWarning("OpenURL: no browser opener on this machine");
        return;
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            return;
        }
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        Debug::LogWarning("OpenURL: no browser opener on this machine");
    }
}

char LocalDevice::EnvironmentDecimalSeparator() {
    try {
        return std::use_facet<std::numpunct<char>>(std::locale("")).decimal_point();
    } catch (const std::runtime_error&) {
        return '.';
    }
}

}  // namespace sv
