#pragma once
// The drawing structure of symbol and shape sites: the library's symbol record filled from the
// site, with the site's graphic borrowed from the graphic registry for the structure's life.

#include "GUI/Sites/SVexStruct.h"

#include "Drawlib/v_records.h"

class SVexSymbol : public SVexStruct {
public:
    SVexSymbol(Site* site, UInt16 drawOptions, VexoutType outputType);
    // Writes the record's do-level into the site and gives the borrowed graphic back.
    ~SVexSymbol() override;

    void GetBoundingRect(Rect& bounds) override;
    void MapBoundingRect(Rect& bounds, const Mapping& mapping) override;
    // Draws through the output device, clipped to the site's crop.
    void Draw(Handle output, const Mapping& mapping) override;
    void Update(const MergeFieldList* fields) override;

    const VexSymbol& Record() const { return mRecord; }

private:
    VexSymbol mRecord{};
    UInt16 mSavedFlags = 0; // the borrowed graphic's handle flags
};
