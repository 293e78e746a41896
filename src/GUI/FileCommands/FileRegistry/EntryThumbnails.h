#pragma once
// The thumbnails a saved project or layout carries: its first panel drawn once at its own size,
// on white, or on the thumbnail settings' blank colour when the panel holds no sites, then
// scaled to each level of the settings and stored in the entry in their format, the level's
// edge as the item's id. Failures are logged and leave the entry without those thumbnails;
// nothing is raised, so the save goes on.

#include "GUI/Serialization/SVexResourceModelData.h"
#include "GUI/Sites/SQuilloryModel.h"

void StoreThumbnails(SVexResourceModelData& entry, SQuilloryModel& model);
