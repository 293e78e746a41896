/*
 * Turns layout bytes into live objects and lets them out only once their ownership is settled.
 * ReadTop and ReadIntoView differ just in the enclosing view and the test they hand to
 * ReadChecked, which sets the defaults, has UReanimator make the objects, then either returns the
 * first one or deletes what was made and throws. ResourceBytes can supply the bytes.
 */
#include "Platform/Framework/Panes/PaneLayout.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Framework/LAttachment.h"
#include "Platform/Framework/LCommander.h"
#include "Platform/Framework/Panes/LView.h"
#include "Platform/Framework/UReanimator.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Resources/MacResources.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>

namespace {

// Whether something the top object owns will delete the object.
bool IsHeld(const SLayoutObject& made) {
    // The pane test comes first: a pane that is also a commander is judged by its superview alone,
    // so having a supercommander does not make it held.
    if (made.attachable != nullptr)
        if (auto* pane = dynamic_cast<LPane*>(made.attachable))
            return pane->GetSuperView() != nullptr;
    if (made.commander != nullptr) return made.commander->GetSuperCommander() != nullptr;
    if (made.attachment != nullptr) return made.attachment->GetOwnerHost() != nullptr;
    return false;
}

// Puts the default commander and view back however reading ends.
class DefaultsScope {
public:
    explicit DefaultsScope(LCommander* super, LView* enclosing = nullptr)
        : mCommander(LCommander::GetDefaultCommander()), mView(LPane::GetDefaultView()) {
        // A null super keeps the default commander already in force, while a null enclosing view
        // clears the default view, so a top object does not land in a view left from earlier.
        if (super != nullptr) LCommander::SetDefaultCommander(super);
        LPane::SetDefaultView(enclosing);
    }
    ~DefaultsScope() {
        LCommander::SetDefaultCommander(mCommander);
        LPane::SetDefaultView(mView);
    }
    DefaultsScope(const DefaultsScope&) = delete;
    DefaultsScope& operator=(const DefaultsScope&) = delete;

private:
    LCommander* mCommander;
    LView* mView;
};

} // namespace

std::vector<UInt8> PaneLayout::ResourceBytes(ResType type, ResIDT id) {
    Handle resource = GetResource(type, id);
    if (resource == nullptr) {
        OSErr err = ResError();
        LException::Throw(err != noErr ? err : OSErr(resNotFound), "a layout resource is missing");
    }
    // The caller gets its own copy, which stays valid whatever later happens to the resource
    // handle.
    std::vector<UInt8> bytes(size_t(std::max<SInt32>(GetHandleSize(resource), 0)));
    if (!bytes.empty()) std::memcpy(bytes.data(), *resource, bytes.size());
    return bytes;
}

namespace {

LAttachable* ReadChecked(const void* data, SInt32 size, LCommander* super, LView* enclosing,
                         const std::function<bool(LAttachable*)>& wanted, const char* what) {
    std::vector<SLayoutObject> made;
    {
        // The inner block ends before the checks, so the old defaults are back before anything is
        // deleted or thrown.
        DefaultsScope scope(super, enclosing);
        made = UReanimator::AllObjectsFromBytes(data, size);
    }
    LAttachable* top = made.empty() ? nullptr : made.front().attachable;
    const bool topWanted = top != nullptr && wanted(top);
    // The first object is left out because wanted judges it; the empty test keeps begin() + 1 from
    // passing the end.
    const bool allHeld = made.empty() || std::all_of(made.begin() + 1, made.end(), IsHeld);
    if (topWanted && allHeld) return top;
    // The objects nothing holds go first, the last first; the top one takes the rest.
    for (size_t i = made.size(); i-- > 1;)
        if (!IsHeld(made[i])) made[i].destroy(made[i].object);
    // For a window, a pane inside it and a loose attachment, the loop deletes the attachment and
    // skips the pane, which goes here with the window.
    if (!made.empty()) made.front().destroy(made.front().object);
    const std::string message = topWanted ? std::string("a layout object that nothing holds")
                                          : std::string("the layout makes no ") + what;
    LException::Throw(err_BadLayout, message.c_str());
}

} // namespace

LAttachable* PaneLayout::ReadTop(const void* data, SInt32 size, LCommander* super,
                                 bool (*wanted)(LAttachable* top), const char* what) {
    return ReadChecked(data, size, super, nullptr, wanted, what);
}

LPane* PaneLayout::ReadIntoView(const void* data, SInt32 size, LView* view, LCommander* super) {
    // Being a pane is not enough: one whose superview is another view, or none, is refused.
    auto inView = [view](LAttachable* top) {
        auto* pane = dynamic_cast<LPane*>(top);
        return pane != nullptr && pane->GetSuperView() == view;
    };
    return dynamic_cast<LPane*>(
        ReadChecked(data, size, super, view, inView, "pane inside its view"));
}
