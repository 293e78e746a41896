/*
 * Checks the control once, at construction, so later calls use it unchecked.
 */
#include "Toolbox/MControl.h"

#include "Platform/Core/LException.h"

MControl::MControl(ControlRef control) : m_control(control) {
    if (control == nullptr) LException::Throw(err_NilPointer);
}
