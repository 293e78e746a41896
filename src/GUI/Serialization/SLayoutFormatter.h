#pragma once
// Writes a layout (template) stream: every face's panel record alone, in face order. A layout
// has no way to store a face without a panel, so a model with such a face throws paramErr
// before a byte is written.

#include "GUI/Serialization/SDocFormatter.h"

class SLayoutFormatter : public SDocFormatter {
public:
    using SDocFormatter::SDocFormatter;
    void FormatPanel(SPanel& panel) override;
    void Format(SQuilloryModel& model) override;
};
