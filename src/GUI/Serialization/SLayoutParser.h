#pragma once
// Reads a layout (template) stream into a model of its project type: one bare panel record per
// face, no header, no face flags and no names. Every panel takes the layout's name, and the
// layout type of a layout of one face (4) or of several (8).

#include "GUI/Serialization/SDocParser.h"

class SLayoutParser : public SDocParser {
public:
    // name is borrowed and may be null.
    SLayoutParser(std::istream& in, const HORef<SPanelParser>& panelParser, const char* name);

    HORef<SPanel> ParsePanel(SQuilloryModel& model, UInt16 flags) override;
    void Parse(SQuilloryModel& model) override;

    static constexpr UInt16 kSingleFaceLayout = 4;
    static constexpr UInt16 kMultiFaceLayout = 8;

protected:
    const char* LayoutName() const { return mName; }

private:
    const char* mName;
};
