#pragma once
// The welcome screen's reader of its description file: the document is parsed by libxml2 and
// its nodes are handed, in document order, to callbacks in the manner of Core Foundation's XML
// parser. Nothing reaches the network, no external DTD or entity is loaded, and a document
// that declares entities of its own is refused, so no entity is ever expanded.

#include <map>
#include <string>
#include <string_view>

namespace WelcomeXML {

// One node as the callbacks see it: an element with its name and attributes, or any other
// node (text, comment, processing instruction) with an empty name.
struct Node {
    bool isElement = false;
    std::string name;
    std::map<std::string, std::string> attributes;
};

struct CallBacks {
    // Called once per node with the parse's context; the node's children are visited only when
    // the result is not null.
    void* (*beginStructure)(const Node& node, void* context);
    // Called after a node's children, with the results for its parent (the context at the top)
    // and for the node itself.
    void (*addChild)(void* parent, void* child, void* context);
    void (*endStructure)(void* node, void* context);
    // Called when the document is not well-formed or is refused; the answer is whether to go
    // on, and a broken document has nothing to go on with.
    bool (*handleError)(void* context);
};

// Hands the document's nodes to the callbacks; false for a document that is not well-formed,
// is refused, or is empty. White space between elements is skipped.
bool Parse(std::string_view bytes, const CallBacks& callBacks, void* context);

} // namespace WelcomeXML
