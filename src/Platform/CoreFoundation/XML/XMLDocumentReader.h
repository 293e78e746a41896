#pragma once
// A document's bytes parsed by libxml2 and turned into Core Foundation's XML tree; private to
// this folder.

#include "Platform/CoreFoundation/XML/CFXMLTree.h"

#include <string_view>

namespace XMLDocumentReader {

// A new tree of the document; null when it is not well-formed or is refused.
CFXMLTreeRef Read(std::string_view bytes, CFOptionFlags parseOptions);

} // namespace XMLDocumentReader
