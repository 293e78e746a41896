#pragma once
// What the multiple undoer knows of a project document: the document's window toolbar shows the
// state of some commands (Undo and Redo among them). The project document implements it; the
// undoer finds the project documents among the open documents by it, and so needs nothing of
// the document's library, which gives each document an undoer of its own.

class SToolbarDocument {
public:
    SToolbarDocument() = default;
    SToolbarDocument(const SToolbarDocument&) = delete;
    SToolbarDocument& operator=(const SToolbarDocument&) = delete;
    virtual ~SToolbarDocument();

    // Enables or disables the item of the command in the document's window toolbar.
    virtual void UpdateToolbar(long command, bool enabled) = 0;
};
