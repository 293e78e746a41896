#include "Platform/Framework/Controls/LNumberField.h"

#include "Platform/Framework/LStream.h"

LNumberField::LNumberField(LStream* stream) : LEditText(stream) {
    SInt32 minimum = 0, maximum = 0;
    *stream >> minimum >> maximum;
    SetMinValue(minimum);
    SetMaxValue(maximum);
    SetKeyFilter(UKeyFilters::IntegerField);
}
