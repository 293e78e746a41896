/*
 * Fetches the data of a graphic stored in a container file. GetResource walks the container's
 * entries to the one bearing the graphic's name, has the parser read it into a block and copies
 * that block into a new handle. Nothing is kept between calls, so each successful call yields a
 * handle of its own.
 */
#include "GUI/GraphicsTable/GraphicCatalogue/SBMVexResCollectionGraphic.h"

#include "GUI/GraphicsTable/GraphicCatalogue/ContainerEntries.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SystemIcons.h"

#include "GUI/GlobalMemory/SHGlobal.h"
#include "Platform/Memory/MacMemory.h"

#include <memory>

HORef<MIconSuite> SBMVexResCollectionGraphic::GetIcon() const {
    return SystemIcons::Family(kIconFamily);
}

Handle SBMVexResCollectionGraphic::GetResource() const {
    if (GetFileSpec() == nullptr || GetData() == nullptr) return nullptr;
    // Declared outside the callback so that the catch block can dispose of a handle already made.
    Handle data = nullptr;
    try {
        ContainerEntries::ForEachGraphic(
            *GetFileSpec(), [&](SVexResParser& parser, const SVexResParser::value_type& record) {
                // Returning true moves the walk on to the next entry.
                if (!ContainerEntries::IsNamed(record, GetData()->Name())) return true;
                SHGlobal* read = nullptr;
                if (parser.ParseResData(read, record) == 0) {
                    // Frees the parser's block once its bytes have been copied.
                    const std::unique_ptr<SHGlobal> block(read);
                    if (PtrToHand(block->Lock(), &data, block->Size()) != noErr) data = nullptr;
                }
                // The first match ends the walk even when its data could not be read, so a later
                // entry of the same name is not tried.
                return false;
            });
    } catch (...) {
        // A container that cannot be opened or read gives nothing.
        if (data != nullptr) DisposeHandle(data);
        data = nullptr;
    }
    return data;
}
