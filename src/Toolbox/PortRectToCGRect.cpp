#include "Toolbox/PortRectToCGRect.h"

#include <algorithm>
#include <cstdlib>

void PortRectToCGRect(const Rect& r, CGRect& out, const Rect& portBounds) {
    // Formed in 32 bits, so that no port or rectangle size can overflow.
    SInt32 height = SInt32(portBounds.bottom) - portBounds.top;
    SInt32 y = std::min(height - r.bottom, height - r.top);
    out = CGRectMake(CGFloat(r.left), CGFloat(y), CGFloat(SInt32(r.right) - r.left),
                     CGFloat(std::abs(SInt32(r.bottom) - r.top)));
}
