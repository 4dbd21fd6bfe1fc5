// Must not compile: a mediator asking for its view as a shared object.
#include "platform/engine/Behaviour.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Mediator.h"

namespace sv {

struct RadarView : Behaviour {};

struct RadarMediator : Mediator {
    Inject<RadarView> view{this};
};

}  // namespace sv

int main() {
    sv::GameObject::Create("radar")->AddComponent<sv::RadarMediator>();
}
