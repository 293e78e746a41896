// A project or layout stream of outside bytes read into a model of a project type, as the file
// registry reads a container entry's data; a model that reads is written again and must read
// back with the same faces and sites.
//
// Input: a byte of what to run (bits 0-2 the project type, bit 3 a layout rather than a
// project, bit 4 big-endian fields), then the stream.

#include "FuzzSupport.h"
#include "GUI/Serialization/ProjectStreams.h"
#include "GUI/Serialization/SSiteFormatter.h"
#include "GUI/Sites/ModelTypes.h"
#include "GUI/Sites/SQuilloryModel.h"
#include "Platform/Core/LException.h"
#include "Toolbox/HostFields.h"

#include <sstream>
#include <string>

namespace {

const SModelType* const kTypes[] = {&sSign,     &sLabel,  &sCalendar,     &sGreetingCard,
                                    &sEnvelope, &sTShirt, &sBusinessCard, &sInvitation};

constexpr UInt8 kLayout = 0x08;
constexpr UInt8 kBigEndian = 0x10;

SQuilloryModel ModelOf(const SModelType& type) {
    return SQuilloryModel(type.GetPanelType(0, 0), "Times", &type, 0);
}

bool Read(SQuilloryModel& model, const std::string& bytes, UInt8 mode) {
    std::istringstream in(bytes);
    SetStreamByteOrder(in,
                       (mode & kBigEndian) != 0 ? ByteOrder::BigEndian : ByteOrder::LittleEndian);
    const SModelType& type = *model.GetDocType();
    try {
        if ((mode & kLayout) != 0)
            ProjectStreams::MakeLayoutParser(type, in, "Layout")->Parse(model);
        else
            ProjectStreams::MakeDocParser(type, in)->Parse(model);
    } catch (const LException&) {
        return false;
    }
    return true;
}

std::string Write(SQuilloryModel& model, UInt8 mode) {
    std::ostringstream out;
    SetStreamByteOrder(out,
                       (mode & kBigEndian) != 0 ? ByteOrder::BigEndian : ByteOrder::LittleEndian);
    const SModelType& type = *model.GetDocType();
    if ((mode & kLayout) != 0)
        ProjectStreams::MakeLayoutFormatter(type, out, "Layout")->Format(model);
    else
        ProjectStreams::MakeDocFormatter(type, out, "Project")->Format(model);
    return out.str();
}

std::vector<size_t> SiteCounts(SQuilloryModel& model) {
    std::vector<size_t> counts;
    for (UInt16 index = 0; index < model.FaceCount(); ++index) {
        HORef<SPanel> panel = model.GetPanel(model.IndexToFace(index));
        counts.push_back(panel != nullptr ? panel->GetSiteList().size() : size_t(-1));
    }
    return counts;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const UInt8 mode = data[0];
    const SModelType& type = *kTypes[mode & 0x07];
    const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    SQuilloryModel model = ModelOf(type);
    if (!Read(model, bytes, mode)) return 0;
    std::string written;
    try {
        written = Write(model, mode);
    } catch (const LException& e) {
        // A text too long for its record is refused by the site writer before it is written.
        FUZZ_CHECK(e.GetErrorCode() == kSiteNotStorable, "a model that was read cannot be written");
        return 0;
    }
    SQuilloryModel again = ModelOf(type);
    FUZZ_CHECK(Read(again, written, mode), "a written stream cannot be read");
    FUZZ_CHECK(again.FaceCount() == model.FaceCount(), "the face count changed");
    FUZZ_CHECK(SiteCounts(again) == SiteCounts(model), "a panel's sites changed");
    return 0;
}
