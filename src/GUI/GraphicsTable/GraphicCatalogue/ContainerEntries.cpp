/*
 * Walks a container's records through a buffered parser and picks out the graphics by their type
 * bit.
 */
#include "GUI/GraphicsTable/GraphicCatalogue/ContainerEntries.h"

#include "GUI/Utility/SBufferedFile.h"
#include "Platform/Files/FileRecords.h"

#include <cstring>
#include <string_view>

namespace ContainerEntries {

bool IsNamed(const SVexResParser::value_type& record, const char* name) {
    // A name that fills its field may have no closing zero, so the search stops at the field's
    // size.
    const std::string_view stored(record.name, ::strnlen(record.name, sizeof record.name));
    return name != nullptr && stored == name;
}

void ForEachGraphic(
    const MFileSpec& container,
    const std::function<bool(SVexResParser&, const SVexResParser::value_type&)>& visit) {
    SBufferedFile file(container, fsRdPerm, 4096);
    // Built outside the try, so an exception from opening reaches the caller.
    SVexResParser parser(file);
    try {
        for (auto entry = parser.begin(), last = parser.end(); entry != last; ++entry) {
            if ((entry->type & kGraphicEntryBit) != 0 && !visit(parser, *entry)) return;
        }
    } catch (UInt16) {
        // The entries read before the damage stand.
    }
}

} // namespace ContainerEntries
