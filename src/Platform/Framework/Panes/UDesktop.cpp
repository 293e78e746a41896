#include "Platform/Framework/Panes/UDesktop.h"

#include "Platform/Events/Events.h"
#include "Platform/Framework/Panes/LWindow.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<LWindow*>& Windows() {
    static std::vector<LWindow*> windows;
    return windows;
}

int sDeactivations = 0;

// The front visible framework window of the layer, in the Window Manager's order.
LWindow* TopOf(EWindowLayer layer) {
    for (WindowRef w = GetWindowList(); w != nullptr; w = GetNextWindow(w)) {
        if (!IsWindowVisible(w)) continue;
        LWindow* window = LWindow::FetchWindowObject(w);
        if (window != nullptr && window->GetLayer() == layer) return window;
    }
    return nullptr;
}

} // namespace

LWindow* UDesktop::FindWindow(LWindow* window) {
    const auto& all = Windows();
    return std::find(all.begin(), all.end(), window) != all.end() ? window : nullptr;
}

LWindow* UDesktop::FetchTopRegular() {
    return TopOf(EWindowLayer::regular);
}

LWindow* UDesktop::FetchTopFloater() {
    return TopOf(EWindowLayer::floating);
}

LWindow* UDesktop::FetchTopModal() {
    return TopOf(EWindowLayer::modal);
}

void UDesktop::SelectDeskWindow(LWindow* window) {
    if (FindWindow(window) == nullptr) return;
    LWindow* const modal = FetchTopModal();
    if (modal != nullptr && modal != window && window->GetLayer() != EWindowLayer::modal) {
        // Behind the modal window: shown, but not brought over it.
        window->Show();
        return;
    }
    window->Show();
    SelectWindow(window->GetMacWindow());
    if (sDeactivations > 0) return;
    // A modal window takes the activation from every other; a regular one from the other
    // regular windows; the floating windows stay active together.
    const EWindowLayer layer = window->GetLayer();
    for (LWindow* other : std::vector<LWindow*>(Windows())) {
        if (other == window || FindWindow(other) == nullptr || !other->IsActive()) continue;
        if (layer == EWindowLayer::modal ||
            (layer == EWindowLayer::regular && other->GetLayer() == EWindowLayer::regular))
            other->Deactivate();
    }
    window->Activate();
}

Boolean UDesktop::WindowIsSelected(const LWindow* window) {
    return window != nullptr && window->IsVisible() && TopOf(window->GetLayer()) == window;
}

Boolean UDesktop::WindowTakesClicks(const LWindow* window) {
    LWindow* modal = FetchTopModal();
    return modal == nullptr || modal == window;
}

void UDesktop::Deactivate() {
    if (sDeactivations++ > 0) return;
    for (LWindow* window : std::vector<LWindow*>(Windows()))
        if (FindWindow(window) != nullptr && window->IsActive()) window->Deactivate();
}

void UDesktop::Activate() {
    if (sDeactivations == 0 || --sDeactivations > 0) return;
    LWindow* top = FetchTopModal();
    if (top == nullptr) top = FetchTopRegular();
    if (top != nullptr) top->Activate();
    if (FetchTopModal() != nullptr) return;
    for (LWindow* window : std::vector<LWindow*>(Windows()))
        if (FindWindow(window) != nullptr && window->GetLayer() == EWindowLayer::floating &&
            window->IsVisible())
            window->Activate();
}

Boolean UDesktop::IsDeactivated() {
    return sDeactivations > 0;
}

namespace {
// Windows built from interface files take no clicks or keys while a modal window is up or the
// desktop is suspended, as the framework's floating windows take none then.
bool WidgetWindowsTakeInput() {
    return sDeactivations == 0 && UDesktop::FetchTopModal() == nullptr &&
           WindowsGetModalWindow() == nullptr;
}
} // namespace

void UDesktop::AddWindow(LWindow* window) {
    EventsSetWidgetWindowGate(WidgetWindowsTakeInput);
    if (FindWindow(window) == nullptr) Windows().push_back(window);
}

void UDesktop::RemoveWindow(LWindow* window) {
    auto& all = Windows();
    all.erase(std::remove(all.begin(), all.end(), window), all.end());
}
