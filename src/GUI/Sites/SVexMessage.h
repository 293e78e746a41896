#pragma once
// The text-record functions of text sites' message handles. Each builds the records from the
// given handle (which it neither changes nor frees), changes them and answers a new handle that
// the caller owns, or null when the result is one empty record. A block that cannot be had is
// thrown as memFullErr. Only these exist so far; the text's drawing structure, its fields and
// their expansion come with the message drawing structure.

#include "Platform/Core/MacTypes.h"

class SVexMessage {
public:
    // The escape that starts a field in a text.
    static const char sFieldEscape;

    // A null handle holds one record.
    static UInt16 CountTextRecords(Handle message);
    // An empty record at the index (at most the count), then set to a copy of the text.
    static Handle InsertTextRecord(Handle message, UInt16 index, const char* text);
    // Empty records are added up to the index; then the record becomes a copy of the text.
    static Handle ReplaceTextRecord(Handle message, UInt16 index, const char* text);
    // The record becomes empty; empty records are added up to and including the index.
    static Handle EraseTextRecord(Handle message, UInt16 index);
    // The record is removed; an index past the records changes nothing.
    static Handle DeleteTextRecord(Handle message, UInt16 index);
    // Empty records are added, or records removed from the end, until there are count.
    static Handle SetNumTextRecords(Handle message, UInt16 count);
    // A new block of the record's text and its NUL, or null for an index past the records.
    static Handle OrphanTextRecord(Handle message, UInt16 index);
};
