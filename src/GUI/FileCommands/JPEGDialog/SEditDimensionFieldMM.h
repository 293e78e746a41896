#pragma once
// A dimension field without a spinner whose range is its own: by default 72 to 2400 displayed
// units, kept in internal steps.

#include "GUI/Utility/SEditDimensionField.h"

class SEditDimensionFieldMM : public SEditDimensionField {
public:
    SEditDimensionFieldMM(UInt16 value, double units, const MNumberParts& parts,
                          const MNumFormatString& format, LEditText* field);

    // The limits in displayed units, kept as value × units (units cut to a whole number).
    void SetMinDimension(UInt16 value);
    void SetMaxDimension(UInt16 value);
    UInt16 GetMinDimension() override { return mMin; }
    UInt16 GetMaxDimension() override { return mMax; }

private:
    UInt16 mMin;
    UInt16 mMax;
};
