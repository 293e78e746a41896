#pragma once
// The retain-and-release count of the objects that the main program hands to the dialog bundle
// behind abstract interfaces. TRefcountImpl<I> derives from the interface I, keeps the count and
// implements I's Retain and Release; the concrete class implements the rest of I. A new object
// holds one reference, its creator's; the release of the last reference deletes the object
// through its virtual destructor. The count is a plain integer: every call is on the main thread.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace RefcountAssertion {

// Reports a failed assertion in the platform's standard form, "path:line: failed assertion
// `expression'" with the header's path without its extension, and stops the program.
[[noreturn]] inline void Fail(std::string_view file, int line, const char* expression) {
    if (file.ends_with(".h")) file.remove_suffix(2);
    std::fprintf(stderr, "%.*s:%d: failed assertion `%s'\n", int(file.size()), file.data(), line,
                 expression);
    std::fflush(stderr);
    std::abort();
}

} // namespace RefcountAssertion

template <class I> class TRefcountImpl : public I {
public:
    TRefcountImpl() : m_refCount(1) {}
    ~TRefcountImpl() override {}

    void Retain() override { ++m_refCount; }

    // Releasing an object whose count is already 0 is a programming error: the assertion stops
    // the program before anything changes, so nothing is deleted twice.
    void Release() override {
        if (!(m_refCount > 0)) RefcountAssertion::Fail(__FILE__, __LINE__, "m_refCount > 0");
        if (--m_refCount == 0) delete this;
    }

protected:
    uint32_t m_refCount;
};
