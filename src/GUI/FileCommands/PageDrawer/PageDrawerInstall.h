#pragma once
// Gives every project window made from now on its page drawer, and the model its panels'
// thumbnails, which the drawer's rows show; Remove takes both away again.

namespace PageDrawers {

void Install();
void Remove();

} // namespace PageDrawers
