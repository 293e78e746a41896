/*
 * Writes bare panel records, without the face flag and name a project puts before each.
 */
#include "GUI/Serialization/SLayoutFormatter.h"

#include "Platform/Core/MacErrors.h"

void SLayoutFormatter::FormatPanel(SPanel& panel) {
    PanelFormatter().Format(panel);
}

void SLayoutFormatter::Format(SQuilloryModel& model) {
    // Every face is checked before writing starts, so a missing panel leaves the stream untouched.
    for (UInt16 index = 0; index < model.FaceCount(); ++index)
        if (model.GetPanel(model.IndexToFace(index)) == nullptr)
            LException::Throw(paramErr, "a layout face has no panel");
    SDocFormatter::Format(model);
}
