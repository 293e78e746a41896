#pragma once
// A Control Manager control's value. The control is not owned.

#include "Platform/Controls/Controls.h"

class MControl {
public:
    // A null control throws LException err_NilPointer.
    explicit MControl(ControlRef control);
    virtual ~MControl() = default;

    SInt16 GetValue() const { return GetControlValue(m_control); }
    void SetValue(SInt16 value) { SetControlValue(m_control, value); }

protected:
    ControlRef m_control;
};
