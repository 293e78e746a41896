#include "GUI/Document/SQuilloryDoc.h"

#include "Toolbox/PortRectToCGRect.h"

void SQuilloryDoc::MRectToCGRect(MRect r, CGRect& out, Rect portBounds) {
    PortRectToCGRect(r, out, portBounds);
}
