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

// The width and height that the header of a JPEG or PNG picture gives, read without decoding
// its pixels; false for data that is not a picture of the kind.
bool CGImageGetJPEGDataProviderSize(CGDataProviderRef source, size_t* width, size_t* height);
bool CGImageGetPNGDataProviderSize(CGDataProviderRef source, size_t* width, size_t* height);

// The picture decoded straight at width by height, the loader scaling it as it reads, so that a
// picture too large to decode whole still gives an image of that size. The limits above hold
// for that size; the picture itself may have up to 2^28 pixels. Null also for a size of 0.
CGImageRef CGImageCreateWithJPEGDataProviderAtSize(CGDataProviderRef source, size_t width,
                                                   size_t height, const CGFloat decode[],
                                                   bool shouldInterpolate,
                                                   CGColorRenderingIntent intent);
CGImageRef CGImageCreateWithPNGDataProviderAtSize(CGDataProviderRef source, size_t width,
                                                  size_t height, const CGFloat decode[],
                                                  bool shouldInterpolate,
                                                  CGColorRenderingIntent intent);
