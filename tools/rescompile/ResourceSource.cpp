/*
 * Turns a source text into a list of definitions in the order written. One SourceReader is passed
 * through all the steps and moves forward as they read, so the order of the calls is the grammar:
 * type, ID, optional name, body. Types with a syntax of their own leave their body to another
 * reader; the rest use a braced list of texts or hex bytes.
 */
#include "rescompile/ResourceSource.h"

#include "rescompile/DateTimeFormatSource.h"
#include "rescompile/DialogSource.h"
#include "rescompile/ErrorTableSource.h"
#include "rescompile/LayoutSource.h"
#include "rescompile/MenuSource.h"
#include "rescompile/SourceReader.h"

namespace ResourceCompiler {
namespace {

ResourceDefinition Definition(SourceReader& reader, const std::string& file) {
    ResourceDefinition definition;
    definition.file = file;
    // ParseSource has already skipped blanks and comments through More, so this is the line of the
    // type itself.
    definition.line = reader.Line();
    definition.type = reader.Type();
    definition.id = reader.ID();
    if (reader.Peek() == '"') {
        // Set even for an empty name, which keeps "" apart from no name.
        definition.hasName = true;
        definition.name = reader.Text();
        if (definition.name.size() > 255) reader.Fail("a resource name has at most 255 characters");
    }
    if (LayoutSource::IsLayoutType(definition.type)) {
        definition.items = {LayoutSource::Body(reader, definition.type)};
        // The body comes back as one item of finished bytes; the flag makes ResourceData pass it
        // on unchanged whatever the type.
        definition.hexBytes = true;
        return definition;
    }
    if (DialogSource::IsDialogType(definition.type)) {
        definition.items = {DialogSource::Body(reader, definition.type)};
        definition.hexBytes = true;
        return definition;
    }
    if (MenuSource::IsMenuType(definition.type)) {
        definition.items = {MenuSource::Body(reader, definition.type, definition.id)};
        definition.hexBytes = true;
        return definition;
    }
    if (ErrorTableSource::IsErrorTableType(definition.type)) {
        definition.items = {ErrorTableSource::Body(reader)};
        definition.hexBytes = true;
        return definition;
    }
    if (DateTimeFormatSource::IsDateTimeFormatType(definition.type)) {
        definition.items = {DateTimeFormatSource::Body(reader)};
        definition.hexBytes = true;
        return definition;
    }
    reader.Expect('{', "'{'");
    while (reader.Peek() != '}') {
        // Peek gives '\0' at the end of the text; without this test the fault would be reported as
        // a missing quote.
        if (reader.Peek() == '\0') reader.Fail("'}' missing");
        bool hex = reader.Peek() == '$';
        // The first item decides the form. Until then hexBytes is just its default, so comparing
        // it would refuse a list that starts with $"...".
        if (!definition.items.empty() && hex != definition.hexBytes)
            reader.Fail("a resource is given either as texts or as hex bytes");
        definition.hexBytes = hex;
        definition.items.push_back(hex ? reader.Hex() : reader.Text());
        // The comma is optional, also after the last item, but two in a row fail because the next
        // item must begin with a quote.
        if (reader.Peek() == ',') reader.Expect(',', "','");
    }
    reader.Expect('}', "'}'");
    return definition;
}

} // namespace

std::vector<ResourceDefinition> ParseSource(const std::string& text, const std::string& file) {
    SourceReader reader(text, file);
    std::vector<ResourceDefinition> definitions;
    while (reader.More())
        definitions.push_back(Definition(reader, file));
    return definitions;
}

} // namespace ResourceCompiler
