#pragma once
// Owning wrappers for the Cairo objects that the QuickDraw and Quartz layers keep, and a guard
// that brackets a block with cairo_save and cairo_restore. Only src/Platform includes this.

#include <cairo.h>

#include <memory>
#include <utility>

template <class T, T* (*Reference)(T*), void (*Destroy)(T*)> class CairoHandle {
public:
    CairoHandle() = default;
    // Takes over a reference the caller holds.
    explicit CairoHandle(T* owned) : mPtr(owned) {}
    ~CairoHandle() { reset(); }
    CairoHandle(const CairoHandle& other) : mPtr(other.mPtr ? Reference(other.mPtr) : nullptr) {}
    CairoHandle(CairoHandle&& other) noexcept : mPtr(std::exchange(other.mPtr, nullptr)) {}
    CairoHandle& operator=(CairoHandle other) noexcept {
        std::swap(mPtr, other.mPtr);
        return *this;
    }

    // A new reference to an object someone else holds.
    static CairoHandle Share(T* borrowed) {
        return CairoHandle(borrowed ? Reference(borrowed) : nullptr);
    }

    T* get() const { return mPtr; }
    explicit operator bool() const { return mPtr != nullptr; }
    void reset(T* owned = nullptr) {
        if (mPtr) Destroy(mPtr);
        mPtr = owned;
    }

private:
    T* mPtr = nullptr;
};

using CairoContext = CairoHandle<cairo_t, cairo_reference, cairo_destroy>;
using CairoSurface = CairoHandle<cairo_surface_t, cairo_surface_reference, cairo_surface_destroy>;
using CairoPattern = CairoHandle<cairo_pattern_t, cairo_pattern_reference, cairo_pattern_destroy>;

struct CairoPathDeleter {
    void operator()(cairo_path_t* path) const { cairo_path_destroy(path); }
};
using CairoPath = std::unique_ptr<cairo_path_t, CairoPathDeleter>;

// Sets the current path aside for a block and puts it back at the end, for work that needs
// a path of its own (clipping to shapes that are not the caller's path).
class CairoPathKeeper {
public:
    explicit CairoPathKeeper(cairo_t* cr) : mCr(cr), mPath(cairo_copy_path(cr)) {
        cairo_new_path(cr);
    }
    ~CairoPathKeeper() {
        cairo_new_path(mCr);
        if (mPath->status == CAIRO_STATUS_SUCCESS) cairo_append_path(mCr, mPath.get());
    }
    CairoPathKeeper(const CairoPathKeeper&) = delete;
    CairoPathKeeper& operator=(const CairoPathKeeper&) = delete;

private:
    cairo_t* mCr;
    CairoPath mPath;
};

class CairoSaveGuard {
public:
    explicit CairoSaveGuard(cairo_t* cr) : mCr(cr) { cairo_save(mCr); }
    ~CairoSaveGuard() { cairo_restore(mCr); }
    CairoSaveGuard(const CairoSaveGuard&) = delete;
    CairoSaveGuard& operator=(const CairoSaveGuard&) = delete;

private:
    cairo_t* mCr;
};
