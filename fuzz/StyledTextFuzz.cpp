// The styled text engine over a pasted text and 'styl' scrap from outside: the scrap is taken
// or refused whole, and typing, deleting, moving, copying and pasting, objects and undo then
// keep the runs ordered and inside the text; a copy's runs come back from its own scrap.

#include "FuzzSupport.h"
#include "Platform/TextEngine/StyleScrap.h"
#include "Platform/TextEngine/TextEngine.h"

namespace {

// Metrics drawn from the size alone, so writing a scrap needs no font: size 12 gives {16, 12}.
StyleScrap::Metrics FixedMetrics(const TextStyle& style) {
    return {SInt16(style.size + 4), style.size};
}

void Check(const TextEngine& engine) {
    FUZZ_CHECK(engine.Content().IsConsistent(), "the run or object table lost its order");
    FUZZ_CHECK(engine.SelStart() >= 0 && engine.SelEnd() <= engine.Length(),
               "the selection left the text");
}

// The first byte picks the action by its remainder, and its top bit varies two of them: 2 copies,
// while 128, also remainder 2, copies and then cuts. Remainder 8 falls to the default, a single
// undo.
void Step(TextEngine& engine, FuzzSupport::Input& in, StyledText& clipboard) {
    const uint8_t op = in.Take<uint8_t>();
    const uint8_t arg = in.Take<uint8_t>();
    switch (op % 9) {
    case 0:
        engine.HandleKey(arg, (op & 0x80) ? 0x0200 : 0);
        break;
    case 1:
        // Both ends run from -8 to 247, so a selection may begin before the text, pass its end or
        // run backwards; Check then demands one inside the text.
        engine.SetSelection(SInt32(arg) - 8, SInt32(in.Take<uint8_t>()) - 8);
        break;
    case 2: {
        clipboard = engine.Selection();
        const std::vector<UInt8> scrap = StyleScrap::Write(clipboard, FixedMetrics);
        const auto runs = StyleScrap::Read(scrap.data(), scrap.size(), clipboard.Length());
        // An empty copy is exempt, since it has no text whose runs could come back.
        FUZZ_CHECK(clipboard.Length() == 0 || (runs && *runs == clipboard.Runs()),
                   "a copy's runs did not come back from its scrap");
        if (op & 0x80) engine.DeleteSelection(TextEngine::Change::Cut);
        break;
    }
    case 3:
        engine.Insert(clipboard, TextEngine::Change::Paste);
        break;
    case 4:
        engine.DeleteSelection(TextEngine::Change::Clear);
        break;
    case 5: {
        const std::string before = engine.Text();
        // The second Undo has to act as a redo. Only the text is compared, not the styles or the
        // selection.
        if (engine.Undo()) {
            engine.Undo();
            FUZZ_CHECK(engine.Text() == before, "undo twice did not give the text back");
        }
        break;
    }
    case 6:
        engine.InsertObject({0, FourCC("MRGF"), {arg}, SInt16(arg), SInt16(arg / 2)});
        break;
    case 7:
        engine.SetStyle({SInt16(arg), SInt16(arg % 40), Style(arg & 0x7F), {arg, 0, 0}});
        break;
    default:
        engine.Undo();
    }
    Check(engine);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSupport::Input in(data, size);
    const auto text = in.TakeBytes(in.Take<uint16_t>() % 2048);
    const auto scrap = in.TakeBytes(in.Take<uint16_t>() % 4096);
    StyledText piece;
    piece.Insert(0, std::string_view(reinterpret_cast<const char*>(text.data()), text.size()),
                 TextStyle{});
    // Read gets the length of the text, so the runs are judged against it, and SetRuns must then
    // agree. A refused scrap leaves the text in its plain style.
    if (const auto runs = StyleScrap::Read(scrap.data(), scrap.size(), piece.Length()))
        FUZZ_CHECK(piece.SetRuns(*runs), "runs the scrap reader took were refused");
    FUZZ_CHECK(piece.IsConsistent(), "the pasted text's runs lost their order");

    TextEngine engine;
    engine.Insert(piece, TextEngine::Change::Paste);
    Check(engine);
    StyledText clipboard;
    // The clipboard lives outside the loop, so a paste can use what an earlier step copied.
    for (int steps = 0; steps < 256 && in.Left() > 0; ++steps)
        Step(engine, in, clipboard);
    return 0;
}
