#pragma once
// The program's string table "Brindlemark" as far as the project chooser's titles need it.

namespace ChooserTitles {

// The text of the key, or null when the table has none.
const char* Lookup(const char* key);

} // namespace ChooserTitles
