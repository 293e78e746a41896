#include "GUI/Serialization/SDocFormatter.h"

#include "GUI/Sites/DocumentFormats.h"
#include "GUI/Sites/QLName.h"

#include <cstring>

namespace {

// The name field of a face: a name and its NUL fill at most 64 bytes, so a longer name is
// cut rather than written with a count that the reader refuses.
constexpr unsigned long kNameField = 64;

} // namespace

SDocFormatter::SDocFormatter(std::ostream& out, const HORef<SPanelFormatter>& panelFormatter)
    : mOut(out), mPanelFormatter(panelFormatter) {}

SDocFormatter::~SDocFormatter() = default;

void SDocFormatter::CheckStorable(SQuilloryModel& model) {
    for (UInt16 index = 0; index < model.FaceCount(); ++index) {
        HORef<SPanel> panel = model.GetPanel(model.IndexToFace(index));
        if (panel != nullptr) SPanelFormatter::CheckStorable(*panel);
    }
}

void SDocFormatter::FormatPanel(SPanel& panel) {
    V1FaceFormat face = {1, 0};
    mOut << face;
    char name[kNameField] = {};
    std::strncpy(name, panel.LayoutName(), kNameField - 1);
    unsigned char count = 0;
    mOut << QLName(count, name, kNameField);
    mPanelFormatter->Format(panel);
}

void SDocFormatter::FormatPanels(SQuilloryModel& model) {
    for (UInt16 index = 0; index < model.FaceCount(); ++index) {
        HORef<SPanel> panel = model.GetPanel(model.IndexToFace(index));
        if (panel != nullptr)
            FormatPanel(*panel);
        else
            FormatAbsentFace();
    }
}

void SDocFormatter::FormatAbsentFace() {
    V1FaceFormat face = {0, 0};
    V5LayoutFormat none = {};
    mOut << face << none;
}

void SDocFormatter::Format(SQuilloryModel& model) {
    CheckStorable(model);
    FormatPanels(model);
}
