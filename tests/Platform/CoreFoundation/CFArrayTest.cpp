// Mutable arrays: with the object callbacks each value is held by a reference that removing
// all values (or the array's end) gives back; without callbacks the values are plain pointers
// the array never touches.

#include "Platform/CoreFoundation/CFArray.h"
#include "Platform/CoreFoundation/CFString.h"

#include <gtest/gtest.h>

namespace {

TEST(CFMutableArray, RetainsObjectsOnlyWithTheObjectCallbacks) {
    CFStringRef text = CFStringCreateFromUTF8("value");
    CFMutableArrayRef objects = CFArrayCreateMutable(nullptr, 0, &kCFTypeArrayCallBacks);
    CFArrayAppendValue(objects, text);
    CFArrayAppendValue(objects, text);
    EXPECT_EQ(CFGetRetainCount(text), 3);
    EXPECT_EQ(CFArrayGetCount(objects), 2);
    CFArrayRemoveAllValues(objects);
    EXPECT_EQ(CFGetRetainCount(text), 1);
    CFArrayAppendValue(objects, text);
    CFRelease(objects);
    EXPECT_EQ(CFGetRetainCount(text), 1);
    CFRelease(text);

    int plain[2] = {1, 2};
    CFMutableArrayRef pointers = CFArrayCreateMutable(nullptr, 2, nullptr);
    CFArrayAppendValue(pointers, &plain[0]);
    CFArrayAppendValue(pointers, &plain[1]);
    EXPECT_EQ(CFArrayGetValueAtIndex(pointers, 1), &plain[1]);
    EXPECT_EQ(CFArrayGetValueAtIndex(pointers, 2), nullptr);
    CFArrayRemoveAllValues(pointers);
    EXPECT_EQ(CFArrayGetCount(pointers), 0);
    CFRelease(pointers);
}

} // namespace
