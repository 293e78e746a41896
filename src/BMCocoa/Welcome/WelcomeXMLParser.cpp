/*
 * Turns a block of XML into a sequence of callbacks. Read builds the complete libxml2 tree,
 * DeclaresEntities inspects it, and Walk then goes through it depth first. Because the walk starts
 * after both checks have passed, a refused document causes a handleError call and no node
 * callbacks.
 */
#include "BMCocoa/Welcome/WelcomeXMLParser.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>

#include <memory>

namespace WelcomeXML {
namespace {

// No network, no DTD loading, no entity substitution; the parser's nesting limit stays on.
constexpr int kOptions =
    XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_NOBLANKS;
// A description file is a few lines; anything larger is not one.
constexpr size_t kMaximumBytes = 1 << 20;

void IgnoreError(void*, xmlErrorPtr) {}
void IgnoreMessage(void*, const char*, ...) {}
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

// Keeps the parser's generic messages off the console while it reads.
class QuietParser {
public:
    // The generic handler is libxml2's own state, not the context's, so the previous pair is saved
    // here and put back by the destructor.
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

Document Read(std::string_view bytes) {
    // The limit is 1,048,576 bytes, with exactly that many still accepted. It also keeps the size
    // within the range of the int cast below.
    if (bytes.empty() || bytes.size() > kMaximumBytes) return nullptr;
    xmlInitParser();
    std::unique_ptr<xmlParserCtxt, ContextFree> context(xmlNewParserCtxt());
    if (context == nullptr || context->sax == nullptr) return nullptr;
    // These handlers go into the context's own SAX table, so other parses are not affected. They
    // must be in place before the read starts.
    context->sax->externalSubset = NoExternalSubset;
    context->sax->resolveEntity = NoExternalEntity;
    context->sax->serror = IgnoreError;
    QuietParser quiet;
    // The tree does not depend on the context, which is freed on return. Without the recover
    // option a malformed document gives null.
    return Document(xmlCtxtReadMemory(context.get(), bytes.data(), int(bytes.size()), nullptr,
                                      nullptr, kOptions));
}

// Entity declarations are direct children of a DTD node, so one level is enough. A DOCTYPE with
// [<!ENTITY x "y">] gives true, one without entity declarations false.
bool DeclaresEntities(const xmlDoc& doc) {
    for (xmlDtdPtr dtd : {doc.intSubset, doc.extSubset}) {
        if (dtd == nullptr) continue;
        for (xmlNodePtr node = dtd->children; node != nullptr; node = node->next)
            if (node->type == XML_ENTITY_DECL) return true;
    }
    return false;
}

const char* Text(const xmlChar* text) {
    return text != nullptr ? reinterpret_cast<const char*>(text) : "";
}

Node Describe(const xmlNode& node) {
    Node described;
    if (node.type != XML_ELEMENT_NODE) return described;
    described.isElement = true;
    described.name = Text(node.name);
    // A prefixed element keeps its prefix: <a:b> is named "a:b".
    if (node.ns != nullptr && node.ns->prefix != nullptr)
        described.name = Text(node.ns->prefix) + (":" + described.name);
    for (xmlAttrPtr attribute = node.properties; attribute != nullptr;
         attribute = attribute->next) {
        // libxml2 allocates this string, so it is copied into the map and then freed. Text turns a
        // null value into an empty string.
        xmlChar* value = xmlNodeListGetString(node.doc, attribute->children, 1);
        described.attributes.emplace(Text(attribute->name), Text(value));
        xmlFree(value);
    }
    return described;
}

// For <a><b/></a> the calls are begin a, begin b, add b to a, end b, add a to the context, end a.
// A null from beginStructure drops the node with its children and skips addChild and endStructure
// for it.
void Walk(xmlNodePtr first, const CallBacks& callBacks, void* parent, void* context) {
    for (xmlNodePtr node = first; node != nullptr; node = node->next) {
        if (node->type == XML_DTD_NODE) continue;
        void* made = callBacks.beginStructure(Describe(*node), context);
        if (made == nullptr) continue;
        if (node->type == XML_ELEMENT_NODE) Walk(node->children, callBacks, made, context);
        callBacks.addChild(parent, made, context);
        callBacks.endStructure(made, context);
    }
}

} // namespace

bool Parse(std::string_view bytes, const CallBacks& callBacks, void* context) {
    Document doc = Read(bytes);
    if (doc == nullptr || DeclaresEntities(*doc)) {
        // The handler's answer is not used: the parse ends with false either way.
        callBacks.handleError(context);
        return false;
    }
    Walk(doc->children, callBacks, context, context);
    return true;
}

} // namespace WelcomeXML
