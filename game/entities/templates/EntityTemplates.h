#pragma once

namespace sv {

// Registers "Prefabs/<Key>" for every pooled key: a root named after the key that carries its
// pooled behaviour (a weapon, or a BasePoolObject where no behaviour has its own template yet)
// and the children code finds by name.
void RegisterEntityTemplates();

}  // namespace sv
