#pragma once
// A parameter block of the old platform's calls, zeroed whole when made.

#include <cstring>
#include <type_traits>

template <class T> class MPB : public T {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    MPB() { Zero(); }
    void Zero() { std::memset(static_cast<T*>(this), 0, sizeof(T)); }
};
