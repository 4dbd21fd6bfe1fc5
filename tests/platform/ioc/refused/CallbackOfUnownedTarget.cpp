// Must not compile: a raw-pointer callback to an object nothing can tell is still alive.
#include "platform/ioc/Signal.h"

namespace {

struct Plain {
    void OnValue(int) {}
};

}  // namespace

int main() {
    Plain plain;
    sv::Signal<int> signal;
    signal.AddListener(&plain, &Plain::OnValue);
}
