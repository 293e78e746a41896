// A keystroke in the program's text field: one character typed in the middle of a field of
// 5,000 characters in 50 styled runs, wrapped to 400 pixels, from the key-down event to the
// end of the field's redraw into its window's port (a window in memory, so no display draws
// it). Beside it, its floor: Pango laying out and drawing the same text with the same runs on
// a Cairo image surface of the field's size.

#include "PangoFloor.h"
#include "StyledSample.h"

#include "GUI/Panes/WASTEEdit/SWASTEEdit.h"

#include "Drawlib/PairedReporter.h"

#include "Platform/Fonts/Fonts.h"
#include "Platform/Framework/LHandleStream.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/Memory/MacMemory.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

namespace {

constexpr SInt16 kInset = 2;
constexpr SInt16 kFieldWidth = StyledSample::kWidth + 2 * kInset;
constexpr SInt16 kFieldHeight = 1600;
constexpr SInt32 kTypedAt = 2450; // inside the middle run

SInt16 Family(const char* name) {
    Str255 pascal{UInt8(std::strlen(name))};
    std::memcpy(pascal + 1, name, pascal[0]);
    SInt16 number = 0;
    GetFNum(pascal, &number);
    return number;
}

// The field of a layout stream: the pane and view records, editable and selectable, no
// messages.
std::unique_ptr<SWASTEEdit> MakeField() {
    LHandleStream stream;
    stream << SInt32('Fild') << kFieldWidth << kFieldHeight << true << true << UInt8(0) << UInt8(0)
           << UInt8(0) << UInt8(0) << SInt32(0) << SInt32(0) << SInt32(0) << SInt32(-1);
    stream << SInt32(kFieldWidth) << SInt32(kFieldHeight) << SInt32(0) << SInt32(0) << SInt32(1)
           << SInt32(1) << SInt16(0);
    stream << UInt16(0x6000) << SInt16(0) << SInt32(0) << SInt32(0) << SInt32(0);
    stream.SetMarker(0, streamFrom_Start);
    return std::make_unique<SWASTEEdit>(&stream);
}

struct FieldWindow {
    std::unique_ptr<LWindow> window;
    std::unique_ptr<SWASTEEdit> field;
    SInt32 lines = 0;
};

FieldWindow MakeFieldWindow() {
    FieldWindow made;
    const Rect bounds{40, 40, SInt16(40 + kFieldHeight), SInt16(40 + kFieldWidth)};
    const Str255 title{5, 'B', 'e', 'n', 'c', 'h'};
    made.window = std::make_unique<LWindow>(nullptr, bounds, title, 0, 0);
    LPane::SetDefaultView(made.window.get());
    made.field = MakeField();
    LPane::SetDefaultView(nullptr);
    made.window->Show();

    TextEngine& engine = made.field->GetEngine();
    const std::string text = StyledSample::Text();
    const auto& styles = StyledSample::Styles();
    engine.SetText(text);
    for (int start = 0, run = 0; start < StyledSample::kLength;
         start += StyledSample::kRunLength, ++run) {
        const StyledSample::RunStyle& s = styles[size_t(run) % styles.size()];
        Style face = normal;
        if (s.bold) face |= bold;
        if (s.italic) face |= italic;
        if (s.underline) face |= underline;
        engine.SetSelection(start, start + StyledSample::kRunLength);
        engine.SetStyle({Family(s.family), SInt16(s.size), face, {s.red, s.green, s.blue}});
    }
    made.field->SetSelection(kTypedAt, kTypedAt);
    LCommander::SwitchTarget(made.field.get());
    made.field->FocusDraw();
    made.lines = SInt32(engine.Layout(StyledSample::kWidth).Lines().size());
    return made;
}

EventRecord Key(UInt8 c) {
    return EventRecord{keyDown, EventMessage(c), 0, {0, 0}, 0};
}

void Keystroke(benchmark::State& state) {
    FieldWindow made = MakeFieldWindow();
    const EventRecord typed = Key('x'), backspace = Key(0x08);
    for (auto _ : state) {
        made.field->ProcessKeyPress(typed);
        state.PauseTiming();
        made.field->ProcessKeyPress(backspace);
        state.ResumeTiming();
    }
    if (made.field->GetText() != StyledSample::Text()) state.SkipWithError("the text changed");
    state.counters["runs"] = double(made.field->GetEngine().Content().RunCount());
    state.counters["lines"] = double(made.lines);
}

void PangoKeystroke(benchmark::State& state) {
    PangoFloor floor(kFieldWidth, kFieldHeight);
    std::string text = StyledSample::Text();
    text.insert(size_t(kTypedAt), 1, 'x');
    int lines = 0;
    for (auto _ : state)
        lines = floor.Draw(text);
    state.counters["lines"] = lines;
}

} // namespace

int main(int argc, char** argv) {
    InitFonts();
    benchmark::RegisterBenchmark("Keystroke/field", Keystroke)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Keystroke/pango", PangoKeystroke)->Unit(benchmark::kMillisecond);
    return RunPairedBenchmarks(
        argc, argv,
        {{"A keystroke in a field of 5,000 styled characters, to its redraw, over Pango's layout "
          "and drawing of the same runs",
          "Keystroke/field", "Keystroke/pango"}});
}
