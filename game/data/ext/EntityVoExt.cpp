#include "game/data/ext/EntityVoExt.h"

#include "platform/store/Guid.h"

namespace sv {

void EntityVoExt::GenerateGuid(BaseGameEntityVo& record, IRandom& random, const std::string& name) {
    record.id = Guid::NewGuid(random);
    if (!name.empty()) {
        record.name = name;
    }
}

}  // namespace sv
