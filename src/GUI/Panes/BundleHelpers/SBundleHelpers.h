#pragma once
// The binding of the dialog bundle: the lookup of the bundle beside the program and twelve call
// shapes, each of which looks one export of the bundle up by its name on every call and calls it
// with a fixed signature. Every shape answers -1 when the bundle or the export is missing; no
// failure leaves a shape and nothing is written to the error log, so each caller reports its
// own error number.

#include "Platform/CoreFoundation/Bundles/CFBundle.h"

struct OpaqueWindowPtr;

class SBundleHelpers {
public:
    // Opens the bundle of that file name in the program's private frameworks folder (the folder
    // of the real executable); a new reference the caller owns, or null.
    static CFBundleRef LoadCocoaBundle(CFStringRef bundleName);

    // int f(void): the export's result unchanged.
    static int RunMethod_0(CFBundleRef bundle, CFStringRef name);
    // int f(void): the export's result stored in `value` (any value, -1 included); 0.
    static int RunMethod_1(CFBundleRef bundle, CFStringRef name, int& value);
    // int f(int*): the array passed through; a non-zero result is a failure.
    static int RunMethod_2(CFBundleRef bundle, CFStringRef name, int* values);
    // int f(int, CFStringRef*): both passed through; a non-zero result is a failure.
    static int RunMethod_3(CFBundleRef bundle, CFStringRef name, int index, CFStringRef* text);
    // CFStringRef f(void): a copy of the bundle's string, which the caller owns, stored in
    // `text`; a null string is a failure and leaves `text` as it was.
    static int RunMethod_4(CFBundleRef bundle, CFStringRef name, CFMutableStringRef& text);
    // int f(void): the result's low byte stored in `answer` (a yes/no answer); 0.
    static int RunMethod_5(CFBundleRef bundle, CFStringRef name, unsigned char& answer);
    // int f(char*): the text passed through; a non-zero result is a failure.
    static int RunMethod_6(CFBundleRef bundle, CFStringRef name, char* text);
    // int f(int): a non-zero result is a failure.
    static int RunMethod_7(CFBundleRef bundle, CFStringRef name, int value);
    // int f(CFStringRef): a non-zero result is a failure.
    static int RunMethod_8(CFBundleRef bundle, CFStringRef name, CFStringRef text);
    // int f(void*): an interface object passed through; a non-zero result is a failure.
    static int RunMethod_9(CFBundleRef bundle, CFStringRef name, void* object);
    // int f(bool): a non-zero result is a failure.
    static int RunMethod_10(CFBundleRef bundle, CFStringRef name, bool flag);
    // int f(WindowRef): a non-zero result is a failure.
    static int RunMethod_11(CFBundleRef bundle, CFStringRef name, OpaqueWindowPtr* window);
};
