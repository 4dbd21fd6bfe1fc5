#pragma once

#include <memory>
#include <string>

#include "game/data/ext/CloneExt.h"
#include "game/data/vo/BaseGameEntityVo.h"

namespace sv {

class EntityIdSource;
class IRandom;

// Play copies of entity templates: every unit, building and mount record of a level is one.
class EntityVoExt {
public:
    // A new GUID id and, when `name` is not empty, that name. The id source keeps the id apart
    // from every record in play; a bare stream serves records outside a level's models.
    static void GenerateGuid(BaseGameEntityVo& record, EntityIdSource& ids,
                             const std::string& name = {});
    static void GenerateGuid(BaseGameEntityVo& record, IRandom& random,
                             const std::string& name = {});

    // A copy of the template (of the template's own kind) with a new identity.
    template <class T, class Ids>
    static std::shared_ptr<T> CloneNewInstance(const std::shared_ptr<T>& templateVo, Ids& ids,
                                               const std::string& name = {}) {
        if (!templateVo) {
            return nullptr;
        }
        std::shared_ptr<T> copy = CloneExt::DeepClone(templateVo);
        GenerateGuid(*copy, ids, name);
        return copy;
    }

    // The template again, keeping the existing record's id and name.
    template <class T>
    static std::shared_ptr<T> ResetFromTemplateInstance(const BaseGameEntityVo& existing,
                                                        const std::shared_ptr<T>& templateVo) {
        if (!templateVo) {
            return nullptr;
        }
        std::shared_ptr<T> copy = CloneExt::DeepClone(templateVo);
        copy->id = existing.id;
        copy->name = existing.name;
        return copy;
    }
};

}  // namespace sv
