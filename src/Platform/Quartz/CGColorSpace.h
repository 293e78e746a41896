#pragma once
// Colour spaces. Objects made by a Create call start with one reference; Retain adds one and
// Release (which takes null) drops one, the last freeing the object.

#include <cstddef>

struct CGColorSpace;
using CGColorSpaceRef = CGColorSpace*;

CGColorSpaceRef CGColorSpaceCreateDeviceRGB();
CGColorSpaceRef CGColorSpaceCreateDeviceGray();
CGColorSpaceRef CGColorSpaceRetain(CGColorSpaceRef space);
void CGColorSpaceRelease(CGColorSpaceRef space);
// 3 for RGB, 1 for grey; 0 for null.
size_t CGColorSpaceGetNumberOfComponents(CGColorSpaceRef space);
