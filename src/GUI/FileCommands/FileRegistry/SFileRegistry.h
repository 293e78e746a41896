#pragma once
// Where a project file on disk meets the project in memory: reads a project file into a model,
// writes a model as a project file or as a layout. Both are resource containers of one entry
// whose data is the project type's stream, with thumbnails of the first panel. A file is
// replaced through a temporary file of its own, written whole and synced to the disk, then
// exchanged with the old one, so a failed save leaves the old file as it was and deletes the
// temporary file.
//
// Nothing here catches: every failure leaves by an exception for the caller to report.

#include "GUI/Serialization/SDocFormatter.h"
#include "GUI/Serialization/SDocParser.h"
#include "GUI/Serialization/SVexResourceModelData.h"
#include "GUI/Sites/SModelType.h"
#include "GUI/Sites/SQuilloryModel.h"

#include "Toolbox/Includes/HORef.h"
#include "Toolbox/MFileSpec.h"

#include <istream>
#include <ostream>
#include <vector>

class SFileRegistry {
public:
    // The container entry of a project or layout stream.
    static constexpr UInt16 kProjectEntryType = 32;
    static constexpr UInt16 kOneFaceLayoutType = 4;
    static constexpr UInt16 kLayoutEntryType = 8;
    static constexpr UInt16 kEntryCategory = 12;
    // The tagged item of a layout holding its preview background picture id.
    static constexpr UInt32 kPreviewBackgroundTag = FourCC("Ppvi");
    static constexpr SInt32 kPreviewBackgroundID = 128;
    // What a save ends with when no project type can write the file.
    static constexpr SInt32 kNoProjectType = -50;

    // Becomes the single instance; the resource id is not used.
    explicit SFileRegistry(SInt16 resourceID);
    SFileRegistry(const SFileRegistry&) = delete;
    SFileRegistry& operator=(const SFileRegistry&) = delete;
    virtual ~SFileRegistry();

    // The instance, null while there is none.
    static SFileRegistry* Registry() { return sRegistry; }

    OSType OSTypeFromDocType(const SModelType* type) const;
    // The type of a Mac file type or stationery type; null when unknown.
    const SModelType* DocTypeFromOSType(OSType fileType) const;

    // New readers and writers of the type's streams, the caller's; they work on the stream,
    // which must outlive them. name is the file's name and is borrowed.
    HORef<SDocFormatter> MakeDocFormatter(const SModelType* type, std::ostream& out,
                                          const char* name) const;
    HORef<SDocParser> MakeDocParser(const SModelType* type, std::istream& in) const;
    HORef<SDocFormatter> MakeLayoutFormatter(const SModelType* type, std::ostream& out,
                                             const char* name) const;
    HORef<SDocParser> MakeLayoutParser(const SModelType* type, std::istream& in,
                                       const char* name) const;

    // Reads the first entry of the file into the model, which already carries its project
    // type; answers the container's version. A container without entries, or whose first
    // entry cannot be read, raises the UInt16 512.
    UInt16 ParseDocument(SQuilloryModel& model, const MFileSpec& file);
    // Writes the model as a project file, replacing what is there; the stream is of the type
    // of the file's extension, else of the model's own type.
    void PutDocument(const MFileSpec& file, SQuilloryModel& model);
    // The container entry of a whole project: the type's project stream of the model under the
    // name (borrowed), with the thumbnails of its first panel. With refreshCalendar a calendar
    // is brought up to its year between the two: the thumbnails show it, the stream keeps what
    // the model held.
    HORef<SVexResourceModelData> MakeDocumentEntry(SQuilloryModel& model, const SModelType* type,
                                                   const char* name, bool refreshCalendar) const;
    // Writes the model as a layout with the Mac file type; a null type means the model's own.
    // The stream is read back before any file is touched.
    void PutLayout(const MFileSpec& file, SQuilloryModel& model, OSType fileType,
                   const SModelType* type);

private:
    static SFileRegistry* sRegistry;
};

// Makes the temporary file that replaces the target, with the Finder type and creator, under a
// name no other file has ("Temp-", random digits and the target's extension), exclusively, so
// no other save takes it: in the temporary items folder of the target's volume, else beside the
// target. Throws the file system's error when neither can be made; the target itself is never
// the temporary file. The caller deletes the file when the save does not use it up.
HORef<MFileSpec> MakeTempSpec(const MFileSpec& target, OSType fileType, OSType creator);

// The save's last steps: a temporary file of its own (MakeTempSpec) written whole with the
// entries, then put in the target's place: exchanged with the target (whose resource fork is
// first copied into it when asked), or moved there when there is no target yet. A failure on
// the way deletes the temporary file and leaves the target and its sidecar as they were; a
// write, flush or close the file system refuses throws its error (a stream that failed without
// one: the full disk's).
void SaveEntriesThroughTemporary(const MFileSpec& target, OSType fileType, OSType creator,
                                 const std::vector<HORef<SVexResourceModelData>>& entries,
                                 bool keepResourceFork);
