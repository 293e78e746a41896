#pragma once
// A text field (and an optional spinner holding the value itself) bound to a 32-bit integer,
// remembering its starting value for changed and revert.

#include "Platform/Core/MacTypes.h"

class LControl;
class LEditText;

class SEditIntegerField {
public:
    SEditIntegerField(SInt32 start, LEditText* field, LControl* spinner);
    virtual ~SEditIntegerField() = default;

    virtual void OnFieldEdited();
    virtual void OnFieldChanged();
    virtual void OnRevert();
    // Puts the spinner's minimum into the field when the typed value lies below it, its maximum
    // when above. Without a spinner nothing is clamped.
    virtual void OnClampValue();

    // Reads the first 15 characters of the text as a whole number (valid with a text field).
    void GetEditDimension();
    void SetEditDimension(SInt32 value);
    SInt32 GetDimension() const { return mValid ? mEdit : mStart; }
    bool IsValid() const { return mValid; }
    bool FieldHasChanged() const { return GetDimension() != mStart; }

private:
    void SetSpinnerQuietly(SInt32 value);

    SInt32 mStart;
    SInt32 mEdit;
    bool mValid = false;
    LEditText* mField;
    LControl* mSpinner;
};
