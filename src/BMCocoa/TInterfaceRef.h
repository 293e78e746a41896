#pragma once
// A stored pointer to one of the application's interface objects: retained while stored,
// released when dropped or replaced (the new one is retained before the old one is released, so
// storing the same object again keeps it alive).

template <typename Interface> class TInterfaceRef {
public:
    TInterfaceRef() = default;
    explicit TInterfaceRef(Interface* object) { Set(object); }
    ~TInterfaceRef() { Set(nullptr); }
    TInterfaceRef(const TInterfaceRef&) = delete;
    TInterfaceRef& operator=(const TInterfaceRef&) = delete;

    void Set(Interface* object) {
        if (object != nullptr) object->Retain();
        Interface* old = mObject;
        mObject = object;
        if (old != nullptr) old->Release();
    }
    Interface* Get() const { return mObject; }

private:
    Interface* mObject = nullptr;
};
