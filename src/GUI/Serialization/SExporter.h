#pragma once
// The steps every export to a file shares: the exporter writes its data into a new file of the
// creator and file type, which then takes the place of the file at the specification.

#include "Toolbox/MFileSpec.h"

class SExporter {
public:
    SExporter() = default;
    SExporter(const SExporter&) = delete;
    SExporter& operator=(const SExporter&) = delete;
    virtual ~SExporter() = default;

    // Writes the data into the file, which exists and is empty; failures are thrown.
    virtual void Write(const MFileSpec& file) const = 0;
    // Creates a file of a name of its own in the folder of the specification, exclusively, with
    // the creator and the file type in the system script, writes it, and only when it is whole
    // puts it in the specification's place, through the files layer's exchange when a file is
    // there. A failure to create, write or exchange is thrown after the new file is deleted: a
    // file at the specification and its sidecar are left as they were.
    virtual void Save(const FSSpec& spec, OSType creator, OSType fileType);
};
