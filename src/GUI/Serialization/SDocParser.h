#pragma once
// Reads a project stream into a model that already carries its project type and card type:
// the document header of its family (in the derived classes), then one face after another
// while the face index is below the model's face count.
//
// A stream that ends inside a record, or whose counts its bytes cannot hold, throws
// kDamagedProjectStream; the panels already set stay in the model, which the caller drops.

#include "GUI/Serialization/SPanelParser.h"

#include "GUI/Sites/SQuilloryModel.h"

#include "Toolbox/Includes/HORef.h"

#include <istream>

class SDocParser {
public:
    // Clears the stream's skip-whitespace flag.
    SDocParser(std::istream& in, const HORef<SPanelParser>& panelParser);
    SDocParser(const SDocParser&) = delete;
    SDocParser& operator=(const SDocParser&) = delete;

    // The panel of the next face, or null for a face stored without one.
    virtual HORef<SPanel> ParsePanel(SQuilloryModel& model, UInt16 flags);
    virtual void ParsePanels(SQuilloryModel& model, UInt16 flags);
    virtual ~SDocParser();
    // The common ending of every project: the edit state and the label count of the panel
    // shown.
    virtual void Parse(SQuilloryModel& model);

    bool IsLayout() const { return mIsLayout; }
    void SetIsLayout(bool isLayout) { mIsLayout = isLayout; }

protected:
    std::istream& Stream() { return mIn; }
    SPanelParser& PanelParser() { return *mPanelParser; }
    // Throws kDamagedProjectStream when the stream failed.
    void CheckStream();
    // Throws kDamagedProjectStream for no faces, or more than the stream can hold when every
    // face takes at least smallestFace bytes.
    void CheckFaceCount(UInt16 faceCount, std::streamoff smallestFace = kSmallestProjectFace);

    // A project's face: its flag and a layout head.
    static constexpr std::streamoff kSmallestProjectFace = 9;

private:
    bool mIsLayout = false;
    std::istream& mIn;
    HORef<SPanelParser> mPanelParser;
};
