#pragma once

namespace sv {

// The offer containers, the two pack offers and the restore note.
void RegisterOffersTemplates();

}  // namespace sv
