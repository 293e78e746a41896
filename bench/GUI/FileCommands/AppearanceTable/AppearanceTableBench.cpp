// A change of the views font in an outline of 2,000 rows in three levels (20 categories of 9
// folders of 10 pictures, all closed): the table measures every cell in its text traits (the
// system traits, the views font) and grows its rows, then measures again in the taller rows
// for the column, as a real change does. Beside it, its floor: Pango measuring the same texts
// in the same font. The table lives in a window in memory, so no display draws it.

#include "PangoMeasure.h"

#include "GUI/FileCommands/AppearanceTable/SAppearanceTable.h"

#include "Drawlib/PairedReporter.h"

#include "Platform/Fonts/Fonts.h"
#include "Platform/Framework/Controls/LTableArrayStorage.h"
#include "Platform/Framework/LHandleStream.h"
#include "Platform/Framework/Panes/LWindow.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr SInt16 kWidth = 240, kHeight = 400;
constexpr SInt16 kRowHeight = 10;

class Outline : public SAppearanceTable {
public:
    explicit Outline(LStream* stream) : SAppearanceTable(stream) {
        SetTableStorage(new LTableArrayStorage(this, 32));
    }
};

// The outline of a layout stream: the pane, view and table records, then a column as wide as
// the frame, rows of 10 pixels, one cell selected, no messages, the system text traits and
// indents of 16 and 12.
std::unique_ptr<Outline> MakeOutline() {
    LHandleStream stream;
    stream << SInt32('Outl') << kWidth << kHeight << true << true << UInt8(0) << UInt8(0)
           << UInt8(0) << UInt8(0) << SInt32(0) << SInt32(0) << SInt32(0) << SInt32(-1);
    stream << SInt32(kWidth) << SInt32(kHeight) << SInt32(0) << SInt32(0) << SInt32(1) << SInt32(16)
           << SInt16(0);
    stream << SInt32(0) << SInt32(1) << SInt32(kRowHeight) << SInt32(kWidth);
    stream << SInt16(0) << kRowHeight << UInt8(1) << UInt8(0) << SInt32(0) << SInt32(0) << SInt16(0)
           << SInt16(0) << SInt16(16) << SInt16(12);
    stream.SetMarker(0, streamFrom_Start);
    return std::make_unique<Outline>(&stream);
}

struct OutlineWindow {
    std::unique_ptr<LWindow> window;
    std::unique_ptr<Outline> outline;
    std::vector<std::string> texts;
};

OutlineWindow MakeOutlineWindow() {
    OutlineWindow made;
    const Rect bounds{40, 40, SInt16(40 + kHeight), SInt16(40 + kWidth)};
    const Str255 title{5, 'B', 'e', 'n', 'c', 'h'};
    made.window = std::make_unique<LWindow>(nullptr, bounds, title, 0, 0);
    LPane::SetDefaultView(made.window.get());
    made.outline = MakeOutline();
    LPane::SetDefaultView(nullptr);
    made.window->Show();
    Outline& outline = *made.outline;
    const auto add = [&](TableIndexT parent, const std::string& text, bool collapsable) {
        made.texts.push_back(text);
        return outline.AddLastChildRow(parent, text.data(), UInt32(text.size()), collapsable,
                                       false);
    };
    for (int c = 1; c <= 20; ++c) {
        const TableIndexT category = add(0, "Category " + std::to_string(c), true);
        for (int f = 1; f <= 9; ++f) {
            const std::string folder = std::to_string(c) + "." + std::to_string(f);
            const TableIndexT row = add(category, "Folder " + folder, true);
            for (int p = 1; p <= 10; ++p)
                add(row, "Picture " + folder + "." + std::to_string(p), false);
        }
    }
    return made;
}

void ViewsFontChanged(benchmark::State& state) {
    OutlineWindow made = MakeOutlineWindow();
    AEDesc event{};
    for (auto _ : state) {
        made.outline->OnViewsFontChanged(event);
        state.PauseTiming();
        made.outline->SetRowHeight(kRowHeight);
        state.ResumeTiming();
    }
    TableIndexT rows = 0, cols = 0;
    made.outline->GetWideOpenTableSize(rows, cols);
    if (rows != 2000) state.SkipWithError("the outline is not 2,000 rows");
    made.outline->OnViewsFontChanged(event);
    if (made.outline->GetRowHeight() <= kRowHeight) state.SkipWithError("the rows did not grow");
    state.counters["column"] = double(made.outline->GetColWidth());
    state.counters["rows"] = double(rows);
    state.counters["row height"] = double(made.outline->GetRowHeight());
}

void PangoViewsFont(benchmark::State& state) {
    const std::vector<std::string> texts = MakeOutlineWindow().texts;
    PangoMeasure pango;
    int size = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(size = pango.Measure(texts));
    state.counters["texts"] = double(texts.size());
}

} // namespace

int main(int argc, char** argv) {
    InitFonts();
    benchmark::RegisterBenchmark("ViewsFont/outline", ViewsFontChanged)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ViewsFont/pango", PangoViewsFont)->Unit(benchmark::kMillisecond);
    return RunPairedBenchmarks(
        argc, argv,
        {{"A views font change in an outline of 2,000 rows in three levels, every cell measured, "
          "over Pango measuring the same texts",
          "ViewsFont/outline", "ViewsFont/pango"}});
}
