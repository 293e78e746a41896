/*
 * Brackets an edit of a site: BeginEdit records its name, hidden flag and a drawing structure, and
 * EndEdit compares the changed site with them. A new name or hidden flag forces a full redo before
 * the structure's Update runs, because SVexGraphic, for one, builds its second structure from the
 * site and takes the do-level it finds there.
 */
#include "GUI/Sites/SSite.h"

#include "GUI/Sites/SSiteMemento.h"

#include <cstring>

namespace {

constexpr UInt16 kEditDrawOptions = 0x1000;

} // namespace

void SSite::BeginEdit(SSiteMemento& memento, const MergeFieldList* fields, Handle graphicData) {
    if (IsText())
        std::memcpy(memento.mName, Text().miscFontName, kSiteFontNameSize);
    else if (SiteType() == kGraphicSite)
        std::memcpy(memento.mName, mSite.kind.miscGraphicName, kSiteFontNameSize);
    memento.mStructure = SVexStruct::BuildVexStructure(&mSite, fields, kEditDrawOptions, 0,
                                                       mSite.cgImage, graphicData);
    memento.mHidden = Hidden();
}

void SSite::EndEdit(SSiteMemento& memento, const MergeFieldList* fields) {
    if (Hidden() != memento.mHidden) mSite.doLevel = kRedoAll;
    if (IsText() && strncmp(Text().miscFontName, memento.mName, kSiteFontNameSize) != 0)
        mSite.doLevel = kRedoAll;
    // memcmp does not stop at the name's NUL, so a change in the file path bytes within this
    // length also counts.
    if (SiteType() == kGraphicSite &&
        std::memcmp(mSite.kind.miscGraphicName, memento.mName, kSiteFontNameSize) != 0)
        mSite.doLevel = kRedoAll;
    // Without a structure of the old site nothing can tell how much changed: all is redone.
    if (memento.mStructure == nullptr)
        mSite.doLevel = kRedoAll;
    else
        memento.mStructure->Update(fields);
}
