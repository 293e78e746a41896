#pragma once
// The command table of project documents: what every project, new or opened, installs on its
// canvas when it is made, in this order (which is the order of the canvas's attachments): the
// mouse attachment with its pointer tool and the commands that choose the tools, the drop,
// arrow, tab and key handling, and one command attachment for each command that acts on the
// project. A row names its command, its attachment's class, what the attachment is built with
// and its further arguments. A row whose class the program does not have yet has no maker and
// is passed over, so its command answers through the canvas's own status, disabled.
//
// The application hands Install to SQuilloryDoc::InstallCommandTable when it is made, so that
// every document it opens installs the table.

#include "Platform/Framework/FrameworkTypes.h"

#include <array>
#include <span>

class LWindow;
class SMouseCommandAttachment;
class SQuilloryDoc;
class SQuilloryPane;

// What the rows' attachments are built on, while one document's table is installed.
struct SDocCommandContext {
    SQuilloryDoc& document;
    SQuilloryPane& pane;
    LWindow& window;
    // The mouse attachment that the table's first row makes; the tool commands choose the tool
    // it holds.
    SMouseCommandAttachment* mouse = nullptr;
};

struct SDocCommandRow {
    enum BuiltWith : UInt8 {
        kPane,
        kDocument,
        kWindow,
        // The first argument is the id of the resource the attachment reads.
        kResource,
        kNothing,
    };
    enum When : UInt8 {
        kAlways,
        // Only in a run that reports errors (Shift held at start-up).
        kWhenReportingErrors,
    };
    // Builds the row's attachment and hands it to its owner (pane, document or the pane's
    // dispatcher); a failure frees the attachment and goes on to the caller.
    using Maker = void (*)(const SDocCommandRow& row, SDocCommandContext& context);

    // 0 for the attachments that stand for no one command.
    CommandT command;
    const char* attachment;
    BuiltWith builtWith;
    // The further arguments, as the class takes them after what it is built with; for a tool
    // command, the commands given to its tool.
    std::array<SInt32, 4> arguments;
    // Null while the class is not part of the program.
    Maker maker;
    // For a tool command: the class of the tool it makes current.
    const char* tool = nullptr;
    When when = kAlways;
};

class SDocCommandTable {
public:
    static std::span<const SDocCommandRow> Rows();

    // Installs the table on the document's canvas (the document's window and pane exist).
    static void Install(SQuilloryDoc& document);
    // Installs the rows in order, passing over those without a maker and those whose time is
    // not this run. A row that fails ends the installation with its failure; what was
    // installed before it stays with its owner.
    static void InstallRows(SQuilloryDoc& document, std::span<const SDocCommandRow> rows);
};
