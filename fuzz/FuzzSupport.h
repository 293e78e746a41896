#pragma once
// What every fuzz target shares: the entry point's declaration, the check that stops on lost
// data (a broken round trip is a finding, as a crash is), a reader that takes numbers from the
// front of the input, and a guard that reports inputs that take too long.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace FuzzSupport {

[[noreturn]] inline void Fail(const char* what, const char* file, int line) {
    std::fprintf(stderr, "broken round trip: %s (%s:%d)\n", what, file, line);
    std::fflush(stderr);
    std::abort();
}

// Takes fixed-size values and runs of bytes from the front of an input; past the end it gives
// zeros and empty runs.
class Input {
public:
    Input(const uint8_t* data, size_t size) : mData(data), mSize(size) {}

    template <class T> T Take() {
        T value{};
        const size_t n = std::min(sizeof value, mSize - mAt);
        std::memcpy(&value, mData + mAt, n);
        mAt += n;
        return value;
    }
    std::span<const uint8_t> TakeBytes(size_t count) {
        const size_t n = std::min(count, mSize - mAt);
        std::span<const uint8_t> bytes(mData + mAt, n);
        mAt += n;
        return bytes;
    }
    std::span<const uint8_t> Rest() { return TakeBytes(mSize - mAt); }
    size_t Left() const { return mSize - mAt; }

private:
    const uint8_t* mData;
    size_t mSize;
    size_t mAt = 0;
};

// With BM_FUZZ_SLOW_MS set, an input that takes longer than that many milliseconds stops the
// run as a finding, named by what it was doing.
class SlowGuard {
public:
    explicit SlowGuard(const char* what) : mWhat(what), mStart(std::chrono::steady_clock::now()) {}
    ~SlowGuard() {
        static const long limit = [] {
            const char* text = std::getenv("BM_FUZZ_SLOW_MS");
            return text != nullptr ? std::atol(text) : 0L;
        }();
        if (limit <= 0) return;
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::steady_clock::now() - mStart)
                            .count();
        if (ms > limit) {
            std::fprintf(stderr, "slow input: %s took %ld ms\n", mWhat, long(ms));
            std::fflush(stderr);
            std::abort();
        }
    }
    SlowGuard(const SlowGuard&) = delete;
    SlowGuard& operator=(const SlowGuard&) = delete;

private:
    const char* mWhat;
    std::chrono::steady_clock::time_point mStart;
};

} // namespace FuzzSupport

#define FUZZ_CHECK(condition, what)                                                                \
    do {                                                                                           \
        if (!(condition)) FuzzSupport::Fail(what, __FILE__, __LINE__);                             \
    } while (0)
