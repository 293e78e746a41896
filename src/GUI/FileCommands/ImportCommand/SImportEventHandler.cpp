/*
 * Reads the event's parameters, fills in absent ones and inserts one new graphic site. The file is
 * required, while name, point and size have fallbacks. The collection loads the picture into the
 * site before the insert action is made, so a failed load throws while there is still nothing to
 * undo.
 */
#include "GUI/FileCommands/ImportCommand/SImportEventHandler.h"

#include "GUI/Document/SQuilloryDoc.h"
#include "GUI/Document/SQuilloryPane.h"
#include "GUI/EditCommands/Actions/SInsertSiteAction.h"
#include "GUI/FileCommands/ImportCommand/ImportEvent.h"
#include "GUI/FileCommands/ImportCommand/SImportGFXDialog.h"
#include "GUI/GraphicsTable/SGraphicRegistry.h"
#include "GUI/Sites/SQuilloryModel.h"
#include "GUI/Sites/SSite.h"

#include "Platform/AppleEvents/AppleEvents.h"
#include "Platform/Core/LException.h"
#include "Platform/Files/Files.h"

#include <memory>
#include <string>

namespace {

// The site's alignment: to the left, and to the top.
constexpr UInt8 kAlignLeft = 0x10;
constexpr UInt8 kAlignTop = 0x01;

// The point parameter, or the fallback when the event has none; one of another type is thrown.
Point PointParam(const AEDesc& event, AEKeyword key, APoint fallback) {
    Point point{};
    DescType type = 0;
    Size size = 0;
    const OSErr err = AEGetParamPtr(&event, key, typeQDPoint, &type, &point, sizeof point, &size);
    // APoint is given as x, y but Point is vertical first: a fallback of x 30, y 40 becomes {40,
    // 30}.
    if (err == errAEDescNotFound) return Point{SInt16(fallback.y), SInt16(fallback.x)};
    LException::ThrowIfOSErr(err);
    return point;
}

// The graphic's name inside a container: at most 255 bytes, empty when absent.
std::string NameParam(const AEDesc& event) {
    char name[255];
    DescType type = 0;
    Size size = 0;
    const OSErr err =
        AEGetParamPtr(&event, ImportEvent::keyName, typeChar, &type, name, sizeof name, &size);
    if (err == errAEDescNotFound) return {};
    LException::ThrowIfOSErr(err);
    // The size is the parameter's full length, which may exceed what was copied: 300 bytes yield a
    // name of 255, 12 bytes one of 12. The buffer has no terminating zero, so the length must be
    // given.
    return std::string(name, size_t(size < Size(sizeof name) ? size : Size(sizeof name)));
}

} // namespace

SImportEventHandler::SImportEventHandler(SQuilloryDoc* document, SInt16 resID)
    : mDocument(document), mResID(resID) {}

void SImportEventHandler::HandleAppleEvent(const AEDesc& event, AEDesc&, AEDesc&, long) {
    SQuilloryPane& pane = *mDocument->GetPane();
    FSSpec file{};
    DescType type = 0;
    Size size = 0;
    LException::ThrowIfOSErr(
        AEGetParamPtr(&event, ImportEvent::keyFile, typeFSS, &type, &file, sizeof file, &size));
    std::string name = NameParam(event);
    const Point pivot = PointParam(event, ImportEvent::keyPivot, pane.GetInsertPivot());
    const Point extent = PointParam(event, ImportEvent::keySize, pane.GetInsertSize());

    SGraphicCollection* collection = SGraphicRegistry::TheGraphicCollection();
    if (collection == nullptr) LException::Throw(errAEEventNotHandled, "no graphics collection");
    // Makes a separate site on each call, so the one the dialog previews in is not the one
    // inserted. Here h goes to x and v to y, undoing the swap in PointParam.
    const auto newSite = [&] {
        return HORef<SSite>(new SSite(kGraphicSite, 0, APoint{pivot.h, pivot.v}, UInt16(extent.h),
                                      UInt16(extent.v), 1, nullptr));
    };
    if (name.empty() && ImportEvent::IsContainer(file)) {
        // A container named without a graphic: the user picks one, even when a script sent it.
        SImportGFXDialog dialog(&pane, newSite(), pane.Model()->GetProfile(), file);
        // With a single graphic Run answers true without asking, and the name is still taken from
        // the dialog's list.
        if (!dialog.Run()) LException::Throw(userCanceledErr, "the graphic was not chosen");
        Str255 chosen;
        dialog.GetGraphicName(chosen);
        // The first byte is the length, so the text starts at byte 1.
        name.assign(reinterpret_cast<const char*>(chosen + 1), chosen[0]);
    }

    HORef<SSite> site = newSite();
    collection->ImportGraphic(*site, file, name.c_str());
    site->SetAlignmentX(kAlignLeft);
    site->SetAlignmentY(kAlignTop);
    auto action = std::make_unique<SInsertSiteAction>(mResID, &pane, site,
                                                      SEditLayoutAction::kInvalidateAddedOrRemoved);
    // The pane takes the action over after a successful edit; when the edit answers false, the
    // unique_ptr deletes it.
    if (action->EditSitesAndUpdate()) pane.PostAction(action.release());
}
