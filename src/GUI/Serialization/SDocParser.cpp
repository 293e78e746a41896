/*
 * Reads faces in index order and puts their panels into the model. ParsePanels calls the virtual
 * ParsePanel for each face, which reads the flag, the name and then the panel through the panel
 * parser. Derived classes read their header first, call ParsePanels, and end with the base Parse,
 * which needs the panels in place.
 */
#include "GUI/Serialization/SDocParser.h"

#include "GUI/Serialization/ProjectStreamErrors.h"

#include "GUI/Sites/DocumentFormats.h"
#include "GUI/Sites/QLName.h"
#include "GUI/Sites/RecordFields.h"
#include "GUI/Sites/StreamBounds.h"

namespace {

// The layout name of a face, as the stream's name field holds it.
constexpr unsigned long kNameField = 64;
constexpr UInt16 kProjectLayoutType = 32;

} // namespace

SDocParser::SDocParser(std::istream& in, const HORef<SPanelParser>& panelParser)
    : mIn(in), mPanelParser(panelParser) {
    // Bytes that happen to equal a space or newline are data here, and formatted extraction would
    // otherwise pass over them.
    mIn.unsetf(std::ios::skipws);
}

SDocParser::~SDocParser() = default;

void SDocParser::CheckStream() {
    if (!mIn) LException::Throw(kDamagedProjectStream);
}

void SDocParser::CheckFaceCount(UInt16 faceCount, std::streamoff smallestFace) {
    static_assert(kSmallestProjectFace == V1FaceFormat::kStreamSize + V5LayoutFormat::kStreamSize);
    // Four project faces need at least 4 * 9 = 36 bytes, so a count the stream cannot hold is
    // refused before any face is read.
    if (faceCount == 0 || !StreamHolds(mIn, faceCount * smallestFace))
        LException::Throw(kDamagedProjectStream);
}

HORef<SPanel> SDocParser::ParsePanel(SQuilloryModel& model, UInt16 flags) {
    V1FaceFormat face = {};
    mIn >> face;
    CheckStream();
    // The layout head still follows a flag of 0, as FormatAbsentFace writes it; unless it is
    // skipped, the next face would be read from the wrong place.
    if (face.hasPanel == 0) {
        RecordFields::Skip<V5LayoutFormat::kStreamSize>(mIn);
        CheckStream();
        return nullptr;
    }
    char name[kNameField + 2] = {};
    unsigned char count = 0;
    mIn >> QLName(count, name, kNameField);
    CheckStream();
    HORef<SPanel> panel = mPanelParser->Parse(kProjectLayoutType, flags, name);
    panel->SetSourceMap(model.GetDocMargin());
    return panel;
}

void SDocParser::ParsePanels(SQuilloryModel& model, UInt16 flags) {
    model.SetLabelCount(1);
    for (UInt16 index = 0; index < model.FaceCount(); ++index) {
        HORef<SPanel> panel = ParsePanel(model, flags);
        // An absent face leaves the model's entry as it was.
        if (panel == nullptr) continue;
        model.SetPanel(model.IndexToFace(index), panel);
        // Only the first face sets the multi size; when it is absent, the size stays unchanged.
        if (index == 0) {
            model.SetMultiWidth(panel->LayoutWidth());
            model.SetMultiHeight(panel->LayoutHeight());
        }
    }
}

void SDocParser::Parse(SQuilloryModel& model) {
    model.UpdateEditState();
    HORef<SPanel> shown = model.Panel();
    // With no panel shown, the count falls back to one label.
    model.SetLabelCount(shown != nullptr ? shown->CalcMessageRecords() : 1);
}
