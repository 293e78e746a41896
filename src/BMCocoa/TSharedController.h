#pragma once
// The one reachable controller of a dialog class. A controller makes itself the shared one once
// its window is ready (a controller whose window failed to load never does); a later controller
// that does so replaces the earlier, and releasing the shared controller deletes it. The shared
// reference owns its controller.

#include <memory>

template <typename Controller> class TSharedController {
public:
    virtual ~TSharedController() = default;

    static Controller* sharedController() { return Held().get(); }
    static void releaseSharedController() { Held().reset(); }

protected:
    void MakeShared() {
        Controller* self = static_cast<Controller*>(this);
        if (Held().get() != self) Held().reset(self);
    }

private:
    static std::unique_ptr<Controller>& Held() {
        static std::unique_ptr<Controller> held;
        return held;
    }
};
