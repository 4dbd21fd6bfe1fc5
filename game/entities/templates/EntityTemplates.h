#pragma once

namespace sv {

// Registers "Prefabs/<Key>" for every pooled key: a root named after the key that carries a
// BasePoolObject (so the pool can hand it out) and the children code finds by name.
void RegisterEntityTemplates();

}  // namespace sv
