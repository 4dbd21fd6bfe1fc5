#pragma once

#include "framework/process/Process.h"

namespace sv {

// A process that is started once per use: Start runs DoStart unless it is already running.
class ContinuousProcess : public Process {
public:
    bool IsStarted() const { return _isRunning; }

    void Start() {
        if (!_isRunning) {
            DoStart();
            _isRunning = true;
        }
    }

    void OnReturn() override {
        _isActive = false;
        _isRunning = false;
    }

protected:
    virtual void DoStart() = 0;

    bool _isRunning = false;
};

}  // namespace sv
