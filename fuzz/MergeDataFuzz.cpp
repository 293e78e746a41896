// A mail-merge data file from outside: a document takes it as its merge source and makes every
// record current in turn. The records are the file's non-empty lines (less the names line), each
// record hands over exactly the field count of values, and numbers outside the records change
// nothing.
//
// Input: a byte whose bit 0 is the names line flag and bit 1 the comma delimiter (else tab),
// then the file's bytes.

#include "DocumentFuzzSession.h"
#include "FuzzFiles.h"
#include "FuzzSupport.h"

#include <fstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SQuilloryDoc& doc = DocumentFuzz::Document();
    FuzzSupport::Input input(data, size);
    const auto flags = input.Take<uint8_t>();
    const auto bytes = input.Rest();
    const FuzzFiles::Scratch scratch("mergedata");
    const std::string path = scratch / "data.txt";
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    FSSpec spec;
    if (!FuzzFiles::SpecOf(path, &spec)) return 0;

    doc.InitMerge();
    doc.SetFirstRecordIsNames((flags & 1) != 0);
    doc.SetFieldDelimiter((flags & 2) != 0 ? ',' : '\t');
    const SInt32 records = doc.SetMergeSource(MFileSpec(spec));
    FUZZ_CHECK(records >= 0 && records == doc.CountRecords(), "a record count below zero");
    FUZZ_CHECK(doc.HasMergeData() == (records > 0), "merge data without records");
    for (SInt32 record = 1; record <= records; ++record) {
        doc.SetCurrentRecord(record);
        FUZZ_CHECK(doc.CurrentRecord() == record, "a record in range was not made current");
        FUZZ_CHECK(SInt32(doc.MergeInfo()->GetFieldValues()->size()) == doc.CountFields(),
                   "a record handed over another number of values than fields");
    }
    const SInt32 current = doc.CurrentRecord();
    for (SInt32 outside : {SInt32(0), SInt32(-1), records + 1}) {
        doc.SetCurrentRecord(outside);
        FUZZ_CHECK(doc.CurrentRecord() == current, "a record outside the records was taken");
    }
    doc.SetFirstRecordIsNames((flags & 1) == 0);
    doc.SetCurrentRecord(doc.CurrentRecord());
    doc.InitMerge();
    return 0;
}
