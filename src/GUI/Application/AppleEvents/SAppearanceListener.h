#pragma once
// A mix-in for what redraws itself when the desktop's appearance or its fonts change. Every
// listener is in one class-wide list, in the order of making, from its construction to its
// destruction; the application hands the appearance events (5001 to 5004) to all of them.

#include "Platform/AppleEvents/AppleEvents.h"

#include <vector>

class SAppearanceListener {
public:
    static constexpr long kAppearanceChanged = 5001;
    static constexpr long kSystemFontChanged = 5002;
    static constexpr long kSmallSystemFontChanged = 5003;
    static constexpr long kViewsFontChanged = 5004;

    SAppearanceListener();
    SAppearanceListener(const SAppearanceListener&) = delete;
    SAppearanceListener& operator=(const SAppearanceListener&) = delete;
    virtual ~SAppearanceListener();

    // The change operations do nothing here.
    virtual void OnAppearanceChanged(const AEDesc& event);
    virtual void OnSystemFontChanged(const AEDesc& event);
    virtual void OnSmallSystemFontChanged(const AEDesc& event);
    virtual void OnViewsFontChanged(const AEDesc& event);
    // Calls the change operation of the number; other numbers are ignored.
    virtual void OnAppearanceEvent(const AEDesc& event, long number);

    // OnAppearanceEvent of every listener, in list order. A listener destroyed by an earlier
    // one's handling is not called.
    static void BroadcastAppearanceEvent(const AEDesc& event, long number);
    static const std::vector<SAppearanceListener*>& GetListeners() { return sListeners; }

private:
    static std::vector<SAppearanceListener*> sListeners;
};
