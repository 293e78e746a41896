#pragma once
// A text field (and an optional spinner, a control whose user constant is its steps per
// displayed unit) bound to a dimension: a 16-bit count of internal steps, shown as a decimal
// number in the user's unit (factor: steps per displayed unit). It parses what is typed back
// into steps, keeps the spinner in step and remembers the starting value for changed and
// revert. The owner forwards the field's edited message to OnFieldEdited and the spinner's
// changed message to OnFieldChanged. The number parts and format are the owner's and must
// outlive the field.

#include "Platform/Core/MacTypes.h"
#include "Platform/Framework/Controls/UKeyFilters.h"

class LControl;
class LEditText;
class MNumberParts;
class MNumFormatString;

class SEditDimensionField {
public:
    static constexpr UInt16 kMaxDimension = 0xFF00;

    SEditDimensionField(UInt16 start, double factor, const MNumberParts& parts,
                        const MNumFormatString& format, LEditText* field, LControl* spinner);
    virtual ~SEditDimensionField() = default;

    // True when x × factor + 0.5 cut toward zero fits 0 to 65535.
    virtual bool DoubleToDimension(UInt16& dimension, double x);
    virtual double DimensionToDouble(UInt16 dimension);
    virtual bool StringToDimension(UInt16& dimension, const unsigned char* text);
    virtual void DimensionToString(Str255 text, UInt16 dimension);
    virtual SInt32 DimensionToSpin(UInt16 dimension);
    virtual UInt16 SpinToDimension(SInt32 spin);
    virtual UInt16 GetDimension();
    virtual void SetDimension(UInt16 dimension);
    // The spinner's range in steps; without a spinner 1 to 65280.
    virtual UInt16 GetMinDimension();
    virtual UInt16 GetMaxDimension();
    virtual void OnFieldEdited();
    virtual void OnFieldChanged();
    virtual void OnRevert();
    // Copies the field's raw text (at most bufferSize bytes) and gives its whole length. A null
    // buffer copies nothing and is logged.
    virtual void GetText(char* buffer, SInt32 bufferSize, SInt32& length);

    bool IsValid() const { return mValid; }
    bool FieldHasChanged();
    // Selects the whole text and makes the field the keyboard target.
    void TargetField();
    double GetUnits() const { return mFactor; }
    void SetUnits(double factor) { mFactor = factor; }

    // Parses the text into the edit value (valid tells whether it parsed).
    void GetEditDimension();
    // Shows the dimension in the text.
    void SetEditDimension(UInt16 dimension);

    LEditText* GetTextField() const { return mField; }
    LControl* GetSpinner() const { return mSpinner; }

protected:
    // Sets the spinner with the spinner reference cleared meanwhile, so that a change notice
    // forwarded at once does not write back into the text.
    void SetSpinnerQuietly(SInt32 value);

    UInt16 mStart;
    UInt16 mEdit;
    bool mValid = false;
    const MNumberParts& mParts;
    const MNumFormatString& mFormat;
    double mFactor;
    LEditText* mField;
    LControl* mSpinner;
};

// The key filter of dimension fields: digits and periods are typed, editing and cursor keys
// pass to the field, other printing characters are rejected.
EKeyStatus FloatField(const EventRecord& keyEvent);
