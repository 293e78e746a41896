#pragma once
// What the engines' tests share: engines of every family over projects the tests make, without
// a document, deciding their rotation as their construction does; each notes the panels it
// draws (the face, the rectangle, the quarter turns, the label shown) and draws them through
// the printing pane as well when asked to.

#include "GUI/Printing/LayoutEngines/SEnvelopePrinter.h"
#include "GUI/Printing/LayoutEngines/SHalfFoldPrinter.h"
#include "GUI/Printing/LayoutEngines/SLabelPrinter.h"
#include "GUI/Printing/LayoutEngines/SQuadFoldPrinter.h"
#include "GUI/Printing/PrintingPane/PaneTestSupport.h"

#include "Platform/Core/LException.h"

#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace EngineTest {

using PaneTest::DocSettings;

// One panel drawn.
struct Drawn {
    UInt32 face;
    STypeRect rect;
    UInt16 turns;
    UInt16 label;
    SInt32 record;
};

// Merge records 1 to the count, the range chosen, and the record each cell asked for.
class Records : public LabelMergeRecords {
public:
    Records(SInt32 first, SInt32 last) : mFirst(first), mLast(last) {}
    bool HasData() const override { return true; }
    SInt32 First() const override { return mFirst; }
    SInt32 Last() const override { return mLast; }
    void SetCurrent(SInt32 record) override { current = record; }
    SInt32 current = 0;

private:
    SInt32 mFirst, mLast;
};

template <class Engine> class Recording : public Engine {
public:
    // The engine over the project, drawing what it draws through the printing pane as well
    // when print is set; the half-fold engine takes its start face as the extra argument.
    template <class... Extra>
    Recording(SPrintSpec& spec, SQuilloryModel* model, const DocSettings& doc = {},
              bool print = false, Extra... extra)
        : Engine(nullptr, nullptr, &spec, nullptr, 0, extra...), mPrint(print) {
        this->mModel = model;
        std::memcpy(this->mDocMargins, doc.margins, sizeof this->mDocMargins);
        this->mOverlap = this->mScale * float(SPrintingPane::LayoutToPixels(doc.overlap, 1, 72));
        this->mDocMultiple = doc.multiple;
        this->DecideRotation();
        if constexpr (std::is_base_of_v<SPostcardPrinter, Engine>)
            this->DecideSpreadRotation();
        else if constexpr (std::is_base_of_v<SQuadFoldPrinter, Engine>)
            this->DecideQuadRotation();
        else if constexpr (std::is_base_of_v<STiledPrinter, Engine>)
            this->DecideTileRotation();
        if constexpr (std::is_base_of_v<SLabelPrinter, Engine>) this->TakeLabelSheet();
    }

    void UseRecords(std::unique_ptr<Records> records) {
        mRecords = records.get();
        if constexpr (std::is_base_of_v<SLabelPrinter, Engine>) this->mMerge = std::move(records);
    }
    // The drawing call (1 for the first) that throws the code.
    void FailOnDraw(int call, ExceptionCode code) {
        mFailOn = call;
        mCode = code;
    }

    void DrawPanel(HORef<SPanel> panel, const STypeRect& rect, UInt16 turns) override {
        if (++mCalls == mFailOn) LException::Throw(mCode);
        UInt32 face = 0;
        while (face < 4 && this->GetModel()->GetPanel(face) != panel)
            ++face;
        drawn.push_back({face, rect, turns, this->GetModel()->GetCurrentLabel(),
                         mRecords != nullptr ? mRecords->current : 0});
        if (mPrint) Engine::DrawPanel(panel, rect, turns);
    }
    // Draws the sheet of the page (the print loop's panel) headless.
    void DrawSheet(UInt32 page = 1, UInt32 across = 1) {
        const PanelSpec sheet{across, 1, page};
        ASSERT_TRUE(this->ScrollToPanel(sheet));
        this->PrintPanelSelf(sheet);
    }
    STypeRect Full() { return this->FullPrintingRect(); }

    std::vector<Drawn> drawn;

private:
    bool mPrint;
    Records* mRecords = nullptr;
    int mCalls = 0, mFailOn = 0;
    ExceptionCode mCode = 0;
};

} // namespace EngineTest
