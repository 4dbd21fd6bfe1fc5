#include "game/entities/mounts/BaseMount.h"

namespace sv {

BaseMount::~BaseMount() = default;

}  // namespace sv
