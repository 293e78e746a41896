#include "Platform/CoreFoundation/XML/XMLDocumentReader.h"

#include "Platform/CoreFoundation/XML/XMLObjects.h"

#include <libxml/entities.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// Nothing of the document reaches the network, and neither the external DTD nor any external
// entity is loaded: no entity substitution, no DTD loading or validation, no XInclude. The
// parser's own nesting limit stays on (no XML_PARSE_HUGE). Its messages are not printed.
constexpr int kLibxmlOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;

void IgnoreError(void*, xmlErrorPtr) {}
void IgnoreMessage(void*, const char*, ...) {}

// Silences the parser's generic messages (its encoding errors among them) on this thread while
// it reads, and gives back the handler that was there.
class QuietParser {
public:
    QuietParser() : mHandler(xmlGenericError), mContext(xmlGenericErrorContext) {
        xmlSetGenericErrorFunc(nullptr, IgnoreMessage);
    }
    ~QuietParser() { xmlSetGenericErrorFunc(mContext, mHandler); }
    QuietParser(const QuietParser&) = delete;
    QuietParser& operator=(const QuietParser&) = delete;

private:
    xmlGenericErrorFunc mHandler;
    void* mContext;
};

// The parser asks for an external subset or entity only through these; both refuse.
void NoExternalSubset(void*, const xmlChar*, const xmlChar*, const xmlChar*) {}
xmlParserInputPtr NoExternalEntity(void*, const xmlChar*, const xmlChar*) {
    return nullptr;
}

struct DocumentFree {
    void operator()(xmlDocPtr doc) const { xmlFreeDoc(doc); }
};
using Document = std::unique_ptr<xmlDoc, DocumentFree>;

struct ContextFree {
    void operator()(xmlParserCtxtPtr context) const { xmlFreeParserCtxt(context); }
};

Document Parse(std::string_view bytes) {
    xmlInitParser();
    std::unique_ptr<xmlParserCtxt, ContextFree> context(xmlNewParserCtxt());
    if (context == nullptr || context->sax == nullptr) return nullptr;
    context->sax->externalSubset = NoExternalSubset;
    context->sax->resolveEntity = NoExternalEntity;
    context->sax->serror = IgnoreError;
    QuietParser quiet;
    return Document(xmlCtxtReadMemory(context.get(), bytes.data(), int(bytes.size()), nullptr,
                                      nullptr, kLibxmlOptions));
}

bool DeclaresExternalEntity(const xmlDoc& doc) {
    if (doc.intSubset == nullptr) return false;
    for (xmlNodePtr node = doc.intSubset->children; node != nullptr; node = node->next) {
        if (node->type != XML_ENTITY_DECL) continue;
        switch (reinterpret_cast<xmlEntityPtr>(node)->etype) {
        case XML_EXTERNAL_GENERAL_PARSED_ENTITY:
        case XML_EXTERNAL_GENERAL_UNPARSED_ENTITY:
        case XML_EXTERNAL_PARAMETER_ENTITY:
            return true;
        default:
            break;
        }
    }
    return false;
}

bool IsWhitespace(const xmlChar* text) {
    if (text == nullptr) return true;
    for (; *text != 0; ++text)
        if (*text != ' ' && *text != '\t' && *text != '\n' && *text != '\r') return false;
    return true;
}

std::string ElementName(const xmlNode& node) {
    std::string name = reinterpret_cast<const char*>(node.name);
    if (node.ns != nullptr && node.ns->prefix != nullptr)
        name = reinterpret_cast<const char*>(node.ns->prefix) + (":" + name);
    return name;
}

class TreeBuilder {
public:
    explicit TreeBuilder(CFOptionFlags options) : mOptions(options) {}

    // The document node with its children; null when a text is not UTF-8.
    CFXMLTreeRef Document(const xmlDoc& doc) {
        auto* tree = new OpaqueCFTree(new OpaqueCFXMLNode(kCFXMLNodeTypeDocument, nullptr));
        CFXMLTreeRef held = tree;
        if (!AddChildren(*tree, doc.children)) {
            CFRelease(held);
            return nullptr;
        }
        return held;
    }

private:
    bool AddChildren(OpaqueCFTree& parent, xmlNodePtr first) {
        for (xmlNodePtr node = first; node != nullptr; node = node->next) {
            bool ok = true;
            CFTreeRef child = Convert(*node, ok);
            if (!ok) return false;
            if (child != nullptr) parent.children.push_back(child);
        }
        return true;
    }

    // The node's tree, or null for a node that has no place in the tree (ok stays true) or
    // that cannot be made (ok becomes false).
    CFTreeRef Convert(const xmlNode& node, bool& ok) {
        const bool skipMeta = (mOptions & kCFXMLParserSkipMetaData) != 0;
        switch (node.type) {
        case XML_DTD_NODE:
            return Leaf(kCFXMLNodeTypeDocumentType, nullptr, ok);
        case XML_ELEMENT_NODE: {
            OpaqueCFTree* element = Leaf(kCFXMLNodeTypeElement, ElementName(node).c_str(), ok);
            if (element == nullptr) return nullptr;
            if (!AddAttributes(node, *element) || !AddChildren(*element, node.children)) {
                CFRelease(element);
                ok = false;
                return nullptr;
            }
            return element;
        }
        case XML_TEXT_NODE:
            if ((mOptions & kCFXMLParserSkipWhitespace) != 0 && IsWhitespace(node.content))
                return nullptr;
            return Leaf(kCFXMLNodeTypeText, Text(node.content), ok);
        case XML_CDATA_SECTION_NODE:
            return Leaf(kCFXMLNodeTypeCDATASection, Text(node.content), ok);
        case XML_COMMENT_NODE:
            return skipMeta ? nullptr : Leaf(kCFXMLNodeTypeComment, Text(node.content), ok);
        case XML_PI_NODE:
            return skipMeta ? nullptr
                            : Leaf(kCFXMLNodeTypeProcessingInstruction, Text(node.name), ok);
        case XML_ENTITY_REF_NODE:
            return Leaf(kCFXMLNodeTypeEntityReference, Text(node.name), ok);
        default:
            return nullptr;
        }
    }

    // The element's attributes by name, in document order; false when a name or value is not
    // UTF-8 text.
    static bool AddAttributes(const xmlNode& node, OpaqueCFTree& element) {
        std::vector<std::pair<CFStringRef, CFStringRef>> pairs;
        CFMutableArrayRef order = CFArrayCreateMutable(nullptr, 0, &kCFTypeArrayCallBacks);
        bool ok = true;
        for (xmlAttrPtr attribute = node.properties; attribute != nullptr && ok;
             attribute = attribute->next) {
            xmlChar* value = xmlNodeListGetString(node.doc, attribute->children, 1);
            CFStringRef name = CFStringCreateFromUTF8(Text(attribute->name));
            CFStringRef text = CFStringCreateFromUTF8(Text(value));
            xmlFree(value);
            ok = name != nullptr && text != nullptr;
            if (ok) {
                pairs.emplace_back(name, text);
                CFArrayAppendValue(order, name);
            } else {
                CFRelease(name);
                CFRelease(text);
            }
        }
        auto& info = const_cast<OpaqueCFXMLNode*>(element.node)->element;
        info.attributes = CFDictionaryCreateWithStrings(pairs);
        info.attributeOrder = order;
        info.isEmpty = node.children == nullptr;
        for (const auto& [name, text] : pairs) {
            CFRelease(name);
            CFRelease(text);
        }
        return ok;
    }

    static const char* Text(const xmlChar* text) {
        return text != nullptr ? reinterpret_cast<const char*>(text) : "";
    }

    // A tree node without children; a string is given for every type that has one.
    static OpaqueCFTree* Leaf(CFXMLNodeTypeCode type, const char* text, bool& ok) {
        CFStringRef string = nullptr;
        if (text != nullptr) {
            string = CFStringCreateFromUTF8(text);
            if (string == nullptr) {
                ok = false;
                return nullptr;
            }
        }
        return new OpaqueCFTree(new OpaqueCFXMLNode(type, string));
    }

    CFOptionFlags mOptions;
};

} // namespace

namespace XMLDocumentReader {

CFXMLTreeRef Read(std::string_view bytes, CFOptionFlags parseOptions) {
    if (bytes.empty() || CFIndex(bytes.size()) > kCFXMLTreeMaximumDataLength) return nullptr;
    Document doc = Parse(bytes);
    if (doc == nullptr || DeclaresExternalEntity(*doc)) return nullptr;
    return TreeBuilder(parseOptions).Document(*doc);
}

} // namespace XMLDocumentReader
