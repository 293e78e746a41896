#pragma once
// The steps every export to a file shares: the file at the specification is replaced by a new
// one of the creator and file type, into which the exporter writes its data.

#include "Toolbox/MFileSpec.h"

class SExporter {
public:
    SExporter() = default;
    SExporter(const SExporter&) = delete;
    SExporter& operator=(const SExporter&) = delete;
    virtual ~SExporter() = default;

    // Writes the data into the file, which exists and is empty.
    virtual void Write(const MFileSpec& file) const = 0;
    // Deletes a file at the specification, creates it anew with the creator and the file type
    // in the system script, and writes it. Failures to create or write are thrown.
    virtual void Save(const FSSpec& spec, OSType creator, OSType fileType);
};
