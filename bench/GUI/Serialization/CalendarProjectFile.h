#pragma once
// The yearly calendar of the benchmarks (twelve months of 40 sites each) as a project file: its
// project stream written once into a container file of its own folder, named with the
// calendar's extension so that the program takes it for a calendar, and the plain read of that
// file into a model, the floor of every way of opening it.

#include "GUI/Sites/CalendarYearSites.h"

#include "GUI/Serialization/ProjectStreams.h"
#include "GUI/Serialization/SVexResFormatter.h"
#include "GUI/Serialization/SVexResParser.h"
#include "GUI/Utility/SBufferedFile.h"

#include "GUI/GlobalMemory/SNewHGlobal.h"
#include "GUI/Sites/ModelTypes.h"
#include "GUI/Sites/SQuilloryModel.h"

#include "Platform/Files/FileRecords.h"
#include "Platform/Memory/MacMemory.h"
#include "Toolbox/MFileSpec.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace CalendarProjectFile {

constexpr UInt16 kProjectType = 32;
constexpr UInt16 kProjectCategory = 12;
constexpr int kSites = CalendarYearSites::kMonths * CalendarYearSites::kSitesPerMonth;

// The calendar's project stream.
inline std::string CalendarStream() {
    SQuilloryModel model(sCalendar.GetPanelType(0, 0), "Times", &sCalendar, 0);
    SiteList sites;
    for (int month = 0; month < CalendarYearSites::kMonths; ++month)
        CalendarYearSites::AddMonth(sites, month);
    model.SetPanel(0, new SPanel(model.GetPanel(0)->GetPanel(), sites));
    std::ostringstream out;
    ProjectStreams::MakeDocFormatter(sCalendar, out, "Year")->Format(model);
    return out.str();
}

// The container file of the calendar, written once in a folder of its own that goes with it.
class CalendarFile {
public:
    CalendarFile() {
        char folder[] = "/tmp/bm-calendar-project-XXXXXX";
        if (mkdtemp(folder) == nullptr) std::abort();
        mFolder = folder;
        mPath = mFolder / "Year.pcl";
        const std::string stream = CalendarStream();
        HORef<SVexResourceModelData> entry = new SVexResourceModelData;
        entry->SetType(kProjectType);
        entry->SetCategory(kProjectCategory);
        entry->SetMask(sCalendar.GetMask());
        Handle data = NewHandle(SInt32(stream.size()));
        std::memcpy(*data, stream.data(), stream.size());
        entry->SetData(new SNewHGlobal(data));
        std::ofstream file(mPath, std::ios::binary);
        SVexResFormatter formatter(file);
        if (formatter.Format({entry}) != 0) std::abort();
        mBytes = stream.size();
    }
    ~CalendarFile() { std::filesystem::remove_all(mFolder); }
    CalendarFile(const CalendarFile&) = delete;
    CalendarFile& operator=(const CalendarFile&) = delete;

    // The colon path the file specifications take.
    std::string ColonPath() const {
        std::string colon = "Computer";
        for (const std::filesystem::path& part : mPath.relative_path())
            colon += ":" + part.string();
        return colon;
    }
    MFileSpec Spec() const { return MFileSpec(ColonPath().c_str()); }
    size_t StreamBytes() const { return mBytes; }

private:
    std::filesystem::path mFolder;
    std::filesystem::path mPath;
    size_t mBytes = 0;
};

// The file read through the buffered file, its container listed and the first entry parsed into
// a new calendar model; the number of sites read.
inline size_t ReadIntoModel(const MFileSpec& spec) {
    SBufferedFile file(spec, fsRdPerm, 4096);
    SVexResParser parser(file);
    std::vector<HORef<SVexResourceModelData>> entries;
    if (parser.Parse(entries, true, true) != 0 || entries.empty()) std::abort();
    const SHGlobal& data = *entries.front()->Data();
    std::istringstream in(std::string(*static_cast<char**>(data), size_t(data.Size())));
    SetStreamByteOrder(in, parser.Order());
    SQuilloryModel model(sCalendar.GetPanelType(0, 0), "Times", &sCalendar, 0);
    ProjectStreams::MakeDocParser(sCalendar, in)->Parse(model);
    return model.Panel()->GetSiteList().size();
}

} // namespace CalendarProjectFile
