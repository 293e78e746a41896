#pragma once
// Quartz images decoded from JPEG and PNG data, through GdkPixbuf. The data must be one whole
// picture of its kind: a cut-off JPEG stream, data of the other kind, a picture wider or taller
// than 32767 pixels or of more than 2^24 pixels give null, and so does a decode array. A PNG
// stream must reach its end chunk.

#include "Platform/Quartz/CGImage.h"

CGImageRef CGImageCreateWithJPEGDataProvider(CGDataProviderRef source, const CGFloat decode[],
                                             bool shouldInterpolate, CGColorRenderingIntent intent);
CGImageRef CGImageCreateWithPNGDataProvider(CGDataProviderRef source, const CGFloat decode[],
                                            bool shouldInterpolate, CGColorRenderingIntent intent);
