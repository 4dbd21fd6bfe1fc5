#pragma once

namespace sv {

// Registers the ammunition factory, airport, nuke silo and mortar ("Prefabs/HQ_..."), the
// crate and the drop pod ("Prefabs/Building_..."), and the templates the level finds by their
// behaviour: the nuke, its blast, the starter-pack promoter and the interstitial crate.
void RegisterStrikeBuildingTemplates();

}  // namespace sv
