// A bundle with one export of every call shape's signature. Each export counts its calls and
// keeps what it was given, so the tests see what reached it.

#include <cstring>

#define SHAPES_EXPORT extern "C" __attribute__((visibility("default")))

struct OpaqueWindowPtr;
using CFStringRef = const struct OpaqueCFString*;

extern "C" {
__attribute__((visibility("default"))) int gCalls = 0;
__attribute__((visibility("default"))) int gLastInt = 0;
__attribute__((visibility("default"))) const void* gLastPointer = nullptr;
__attribute__((visibility("default"))) CFStringRef gHeldText = nullptr;
}

SHAPES_EXPORT int Shapes_seven() {
    ++gCalls;
    return 7;
}
SHAPES_EXPORT int Shapes_minusOne() {
    ++gCalls;
    return -1;
}
SHAPES_EXPORT int Shapes_byte() {
    ++gCalls;
    return 0x12345601;
}
SHAPES_EXPORT int Shapes_throws() {
    ++gCalls;
    throw 5;
}
// Writes 42 into the array; 1 (a failure) when the array's first slot held 1.
SHAPES_EXPORT int Shapes_array(int* values) {
    ++gCalls;
    const int first = values[0];
    values[0] = 42;
    return first == 1 ? 1 : 0;
}
// Hands back the held text for row 3, fails for any other row.
SHAPES_EXPORT int Shapes_row(int row, CFStringRef* text) {
    ++gCalls;
    gLastInt = row;
    if (row != 3) return -1;
    *text = gHeldText;
    return 0;
}
SHAPES_EXPORT CFStringRef Shapes_heldText() {
    ++gCalls;
    return gHeldText;
}
SHAPES_EXPORT int Shapes_text(char* text) {
    ++gCalls;
    gLastPointer = text;
    return std::strcmp(text, "yes") == 0 ? 0 : -1;
}
SHAPES_EXPORT int Shapes_int(int value) {
    ++gCalls;
    gLastInt = value;
    return value;
}
SHAPES_EXPORT int Shapes_string(CFStringRef text) {
    ++gCalls;
    gLastPointer = text;
    gHeldText = text;
    return text != nullptr ? 0 : 2;
}
SHAPES_EXPORT int Shapes_object(void* object) {
    ++gCalls;
    gLastPointer = object;
    return object != nullptr ? 0 : 3;
}
SHAPES_EXPORT int Shapes_flag(bool flag) {
    ++gCalls;
    gLastInt = flag;
    return flag ? 0 : 1;
}
SHAPES_EXPORT int Shapes_window(OpaqueWindowPtr* window) {
    ++gCalls;
    gLastPointer = window;
    return window != nullptr ? 0 : 4;
}
