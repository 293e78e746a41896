/*
 * Sends the selected text's point size to the panel selection's 'ptsz' property as a set-data
 * event. Execution first finds a source text, then walks from the panel's token to its selection
 * object and on to the property. A step that finds nothing ends the command quietly, before any
 * event is sent.
 */
#include "GUI/FontCommands/Commands/SPointSizeCommandAttachment.h"

#include "GUI/Application/ScriptingObjects/SPanelSelectionModelObject.h"
#include "GUI/Document/SQuilloryDoc.h"
#include "GUI/Document/SQuilloryPane.h"
#include "GUI/FontCommands/Commands/FontCommandStatus.h"
#include "GUI/FontCommands/Commands/SFontScriptingProperties.h"

#include "Platform/Core/LException.h"
#include "Platform/Framework/StAEDescriptor.h"

SPointSizeCommandAttachment::SPointSizeCommandAttachment(SQuilloryDoc* document, CommandT command)
    : SCommandAttachment(document->GetPane(), command), mDocument(document) {}

void SPointSizeCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    // ArcPlaced dereferences the selected site, so TextOnlySelection has to be tested first.
    const HORef<SQuilloryModel> model = GetPane()->Model();
    *status.enabled = FontCommandStatus::TextOnlySelection(*model) &&
                      !FontCommandStatus::ArcPlaced(*model->SelectedSite());
}

void SPointSizeCommandAttachment::ExecuteCommand(SInt32) {
    const HORef<SQuilloryModel> model = GetPane()->Model();
    if (!FontCommandStatus::TextOnlySelection(*model)) return;
    const HORef<SPanel> panel = model->Panel();
    if (panel == nullptr) return;
    // A group gives the size of the first text at or after it in the panel.
    HORef<SSite> source = model->SelectedSite();
    // In a panel listing text A, group G, a symbol and text B, with G selected, the first loop
    // stops at G and the second at B, whose size is sent. With no text after G, nothing happens.
    if (source->SiteType() == kGroupSite) {
        const SiteList& sites = panel->GetSiteList();
        auto it = sites.begin();
        while (it != sites.end() && *it != source)
            ++it;
        while (it != sites.end() && (*it)->SiteType() != kTextSite)
            ++it;
        if (it == sites.end()) return;
        source = *it;
    }
    if (source->SiteType() != kTextSite) return;

    // The selection's point-size property, as a script reaches it; without it nothing is sent.
    StAEDescriptor token;
    try {
        mDocument->GetPanelModelFromPanel(panel, token);
    } catch (const LException&) {
        return;
    }
    LModelObject* panelObject = LModelObject::GetModelFromToken(token);
    LModelObject* selection =
        panelObject != nullptr
            ? panelObject->GetModelProperty(SPanelSelectionModelObject::kSelection)
            : nullptr;
    auto* pointSize = dynamic_cast<SPanelFontSizeModelProperty*>(
        selection != nullptr ? selection->GetModelProperty(SPanelFontSizeModelProperty::kPointSize)
                             : nullptr);
    if (pointSize == nullptr) return;
    // The size is widened to 32 bits because the descriptor is declared typeUInt32 and copies
    // sizeof size bytes; a 16-bit variable here would no longer match the type.
    const UInt32 size = source->MiscPointSize();
    StAEDescriptor value;
    LException::ThrowIfOSErr(AECreateDesc(typeUInt32, &size, sizeof size, &value));
    pointSize->SendSetDataAEDesc(value, true);
}
