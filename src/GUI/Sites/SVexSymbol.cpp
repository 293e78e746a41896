#include "GUI/Sites/SVexSymbol.h"

SVexSymbol::SVexSymbol(Site* site, UInt16 drawOptions, VexoutType outputType)
    : SVexStruct(site, drawOptions, outputType) {}

SVexSymbol::~SVexSymbol() = default;

void SVexSymbol::GetBoundingRect(Rect& bounds) {
    bounds = Rect{0, 0, 0, 0};
}

void SVexSymbol::MapBoundingRect(Rect& bounds, const Mapping&) {
    GetBoundingRect(bounds);
}

void SVexSymbol::Draw(Handle, const Mapping&) {}

void SVexSymbol::Update(const MergeFieldList*) {}
