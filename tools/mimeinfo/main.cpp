// Writes the shared-mime-info package of the program's files: one type for projects and one for
// their templates (the layouts a new project starts from), each with the file name extensions
// the program declares, so that a file manager opens them with the program. The container's
// magic number, in either byte order, names a project file that has no extension.
//
// A few of the extensions are older types' too (".pcl" is HP's printer language): the globs
// weigh less than the database's usual 50, so such a name alone keeps its older type, while a
// reader that sniffs between the types a name gives (GIO does) names a container ours.
//
//     mimeinfo OUTPUT.xml

#include "GUI/Sites/BundleDocumentTypes.h"
#include "GUI/Sites/ResourceFormats.h"

#include <cstdio>
#include <fstream>
#include <string>

namespace {

constexpr const char* kProjectType = "application/x-brindlemark-project";
constexpr const char* kLayoutType = "application/x-brindlemark-layout";

// A template's file type is its project type's with the first character made 's'.
bool IsTemplate(const BundleDocumentType& type) {
    return !type.osTypes.empty() && (type.osTypes.front() >> 24) == 's';
}

std::string Line(int indent, const std::string& text) {
    return std::string(std::size_t(indent) * 2, ' ') + text + "\n";
}

std::string MagicMatch(const char* byteOrder) {
    char value[8];
    std::snprintf(value, sizeof value, "0x%04x", unsigned(ResourceFileFormat::kMagic));
    return Line(3, std::string("<match type=\"") + byteOrder + "\" value=\"" + value +
                       "\" offset=\"0\"/>");
}

// One type with the extensions of the project types (templates false) or of their templates.
// A layout is a project file kept as a template, so it is a kind of project: sniffing between
// the types of a shared extension, the container's magic then names the layout.
void WriteType(std::ostream& out, bool templates) {
    out << Line(1, std::string("<mime-type type=\"") + (templates ? kLayoutType : kProjectType) +
                       "\">")
        << Line(2, templates ? "<comment>Brindlemark layout</comment>"
                             : "<comment>Brindlemark project</comment>")
        << Line(2, "<icon name=\"brindlemark\"/>");
    if (templates)
        out << Line(2, std::string("<sub-class-of type=\"") + kProjectType + "\"/>");
    else
        out << Line(2, "<magic>") << MagicMatch("little16") << MagicMatch("big16")
            << Line(2, "</magic>");
    for (const BundleDocumentType& type : MainBundleDocumentTypes())
        if (IsTemplate(type) == templates)
            for (const char* extension : type.extensions)
                out << Line(2,
                            std::string("<glob pattern=\"*.") + extension + "\" weight=\"40\"/>");
    out << Line(1, "</mime-type>");
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: mimeinfo OUTPUT.xml\n");
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n";
    WriteType(out, false);
    WriteType(out, true);
    out << "</mime-info>\n";
    out.close();
    if (!out) {
        std::fprintf(stderr, "mimeinfo: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
