#pragma once

#include "framework/process/Process.h"

namespace sv {

// A process that is started once per use: Start runs DoStart unless it is already running.
class ContinuousProcess : public Process {
public:
    bool IsStarted() const { return _isRunning; }

    // Marked running before DoStart: a process that gives itself back from its own start is
    // then left not running, so it starts again on its next use.
    void Start() {
        if (_isRunning) {
            return;
        }
        _isRunning = true;
        try {
            DoStart();
        } catch (...) {
            _isRunning = false;
            throw;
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
