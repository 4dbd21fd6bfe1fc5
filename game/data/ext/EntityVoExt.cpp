/*
 * Both overloads differ only in where the id comes from; one helper writes it to the record.
 */
#include "game/data/ext/EntityVoExt.h"

#include "game/data/services/EntityIdSource.h"
#include "platform/store/Guid.h"

namespace sv {

namespace {

void Identify(BaseGameEntityVo& record, std::string id, const std::string& name) {
    record.id = std::move(id);
    // An empty name leaves the current one, so a clone keeps its template's name.
    if (!name.empty()) {
        record.name = name;
    }
}

}  // namespace

void EntityVoExt::GenerateGuid(BaseGameEntityVo& record, EntityIdSource& ids,
                               const std::string& name) {
    Identify(record, ids.NewId(), name);
}

void EntityVoExt::GenerateGuid(BaseGameEntityVo& record, IRandom& random, const std::string& name) {
    Identify(record, Guid::NewGuid(random), name);
}

}  // namespace sv
