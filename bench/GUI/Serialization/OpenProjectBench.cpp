// Opening a project: a yearly calendar of twelve months with 40 sites a month (day numbers,
// the month's name, its frame and pictures) read from its container file through the buffered
// file and parsed into a model, as the file registry opens a project before its window shows.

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

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using CalendarYearSites::AddMonth;
using CalendarYearSites::kMonths;
using CalendarYearSites::kSitesPerMonth;

constexpr UInt16 kProjectType = 32;
constexpr UInt16 kProjectCategory = 12;

std::string CalendarStream() {
    SQuilloryModel model(sCalendar.GetPanelType(0, 0), "Times", &sCalendar, 0);
    SiteList sites;
    for (int month = 0; month < kMonths; ++month)
        AddMonth(sites, month);
    model.SetPanel(0, new SPanel(model.GetPanel(0)->GetPanel(), sites));
    std::ostringstream out;
    ProjectStreams::MakeDocFormatter(sCalendar, out, "Year")->Format(model);
    return out.str();
}

// The container file of the calendar, written once in a folder of its own.
class CalendarFile {
public:
    CalendarFile() {
        char folder[] = "/tmp/bm-open-project-XXXXXX";
        mFolder = mkdtemp(folder);
        mPath = mFolder / "Year.bmcl";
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
    ~CalendarFile() { fs::remove_all(mFolder); }

    // The colon path the file specifications take.
    std::string ColonPath() const {
        std::string colon = "Computer";
        for (const fs::path& part : mPath.relative_path())
            colon += ":" + part.string();
        return colon;
    }
    size_t StreamBytes() const { return mBytes; }

private:
    fs::path mFolder;
    fs::path mPath;
    size_t mBytes = 0;
};

void BM_OpenCalendarProject(benchmark::State& state) {
    static CalendarFile calendar;
    const MFileSpec spec(calendar.ColonPath().c_str());
    for (auto _ : state) {
        SBufferedFile file(spec, fsRdPerm, 4096);
        SVexResParser parser(file);
        std::vector<HORef<SVexResourceModelData>> entries;
        if (parser.Parse(entries, true, true) != 0 || entries.empty()) std::abort();
        const SHGlobal& data = *entries.front()->Data();
        std::istringstream in(std::string(*static_cast<char**>(data), size_t(data.Size())));
        SetStreamByteOrder(in, parser.Order());
        SQuilloryModel model(sCalendar.GetPanelType(0, 0), "Times", &sCalendar, 0);
        ProjectStreams::MakeDocParser(sCalendar, in)->Parse(model);
        benchmark::DoNotOptimize(model.Panel()->GetSiteList().size());
    }
    state.counters["stream_bytes"] = double(calendar.StreamBytes());
    state.counters["sites"] = double(kMonths * kSitesPerMonth);
}
BENCHMARK(BM_OpenCalendarProject)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
