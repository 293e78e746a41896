#include "GUI/InsertCommands/GraphicCommands/GraphicCommands.h"

#include "GUI/InsertCommands/GraphicCommands/ChooseGraphic.h"

#include "GUI/Document/SQuilloryPane.h"
#include "GUI/InsertCommands/GraphicsDialogs/SBrowseShapesDialog.h"
#include "GUI/InsertCommands/GraphicsDialogs/SGraphicsDialog.h"
#include "GUI/Sites/SQuilloryModel.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Resources/MacResources.h"

namespace {

constexpr ResType kHelpSequenceType = FourCC("hSeq");

// The first 16-bit value of the 'hSeq' resource of the id; throws when there is none.
SInt16 HelpSequence(ResIDT id) {
    Handle sequence = GetResource(kHelpSequenceType, id);
    if (sequence == nullptr || *sequence == nullptr || GetHandleSize(sequence) < 2) {
        const OSErr err = ResError();
        if (sequence != nullptr) ReleaseResource(sequence);
        throw LException(err != noErr ? ExceptionCode(err) : ExceptionCode(resNotFound));
    }
    const auto* bytes = reinterpret_cast<const UInt8*>(*sequence);
    const SInt16 topic = SInt16((bytes[0] << 8) | bytes[1]);
    ReleaseResource(sequence);
    return topic;
}

HORef<SSite> NewGraphic(SQuilloryPane& pane, UInt16 kind, UInt16 flags) {
    const APoint size = pane.GetInsertSize();
    return new SSite(kind, flags, pane.GetInsertPivot(), UInt16(size.x), UInt16(size.y), 0,
                     nullptr);
}

} // namespace

SGraphicCommandAttachment::SGraphicCommandAttachment(SQuilloryPane* pane, CommandT command)
    : SInsertSiteCommandAttachment(pane, command) {}

SGraphicCommandAttachment::~SGraphicCommandAttachment() = default;

void SGraphicCommandAttachment::ExecuteCommand(SInt32) {
    HORef<SSite> site = NewGraphic(*GetPane(), kGraphicSite, 0);
    if (!ChooseGraphic<SGraphicsDialog>(*GetPane(), *site)) return;
    Insert(site, SEditLayoutAction::kInvalidateAddedOrRemoved);
}

SGraphicBorderCommandAttachment::SGraphicBorderCommandAttachment(SQuilloryPane* pane,
                                                                 CommandT command)
    : SInsertSiteCommandAttachment(pane, command) {}

SGraphicBorderCommandAttachment::~SGraphicBorderCommandAttachment() = default;

void SGraphicBorderCommandAttachment::ExecuteCommand(SInt32) {
    HORef<SSite> site = NewGraphic(*GetPane(), kGraphicSite, kSiteBorder);
    const SInt16 help = HelpSequence(GetResID());
    if (!ChooseGraphic<SSpecialGraphicsDialog>(*GetPane(), *site, help)) return;
    FillPanel(*site);
    Insert(site, SEditLayoutAction::kInvalidateAddedOrRemoved);
}

SGraphicBackCommandAttachment::SGraphicBackCommandAttachment(SQuilloryPane* pane, CommandT command)
    : SInsertSiteCommandAttachment(pane, command) {}

SGraphicBackCommandAttachment::~SGraphicBackCommandAttachment() = default;

void SGraphicBackCommandAttachment::ExecuteCommand(SInt32) {
    HORef<SSite> site = NewGraphic(*GetPane(), kGraphicSite, kSiteBackground);
    const SInt16 help = HelpSequence(GetResID());
    if (!ChooseGraphic<SSpecialGraphicsDialog>(*GetPane(), *site, help)) return;
    FillPanel(*site);
    site->SetLength(UInt16(site->GetPlacement().length + 1));
    site->SetPivot({SInt16(site->Pivot().x - kLeftOfCentre), site->Pivot().y});
    Insert(site, SEditLayoutAction::kInvalidateAll);
}

SBasicShapesCommandAttachment::SBasicShapesCommandAttachment(SQuilloryPane* pane, CommandT command)
    : SInsertSiteCommandAttachment(pane, command) {}

SBasicShapesCommandAttachment::~SBasicShapesCommandAttachment() = default;

void SBasicShapesCommandAttachment::ExecuteCommand(SInt32) {
    HORef<SSite> site = NewGraphic(*GetPane(), kSymbolSite, kSiteBasic);
    site->SetMiscGraphicCategory(kBasicShapesCategory);
    site->SetupCustomColors();
    if (!ChooseGraphic<SBrowseShapesDialog>(*GetPane(), *site)) return;
    Insert(site, SEditLayoutAction::kInvalidateAddedOrRemoved);
}
