#pragma once
// The description caption of a project window: names the selected site, each time the canvas
// broadcasts a selection, by a template of its string list. The attachment is owned by the
// caption and never runs as an attachment (its message is msg_Nothing); it only listens.
//
// The string list: item 1 nothing selected (or nothing to say), 2 a shape, 3 a group, 4 a
// graphic or symbol, 5 one with a file name, 6 a text printed on all labels, 7 a text of merge
// records; items 8 to 11 are the keys that the templates hold for the name's first word, the
// file name, the current record and the record count.

#include "GUI/Sites/SSite.h"

#include "Platform/Framework/LAttachment.h"
#include "Platform/Framework/LListener.h"
#include "Toolbox/Includes/HORef.h"

#include <string>

class LPane;
class SQuilloryPane;

class SSiteDescriptionAttachment : public LAttachment, public LListener {
public:
    // The canvas's broadcast of a selection; the parameter is a HORef<SSite>* (empty or null
    // for none).
    static constexpr MessageT msg_SiteSelected = 2201;
    // The string list of the project window's description caption.
    static constexpr SInt16 kDescriptionStringsID = 2203;
    enum : SInt16 {
        kNothingIndex = 1,
        kShapeIndex,
        kGroupIndex,
        kGraphicIndex,
        kGraphicFileIndex,
        kAllLabelsTextIndex,
        kRecordsTextIndex,
        kNameKeyIndex,
        kFileKeyIndex,
        kRecordKeyIndex,
        kRecordCountKeyIndex,
    };

    // Attaches itself to the caption, which owns it. The canvas gives the merge field names
    // that a text's fields show as.
    SSiteDescriptionAttachment(LPane* caption, SQuilloryPane* canvas, SInt16 stringListID);

    void ListenToMessage(MessageT message, void* ioParam) override;
    // Shows the description of the site (null or empty: nothing selected), cut at the end when
    // it would reach the caption's width; the caption is set only when its text changes.
    void UpdateDescription(HORef<SSite>* site);

private:
    struct Description {
        SInt16 index = kNothingIndex;
        std::string name;
        std::string file;
        std::string record;
        std::string recordCount;
    };
    Description Describe(const SSite* site) const;
    std::string CurrentText(const SSite& site) const;
    // The template filled in; the platform's replacement failing throws its result.
    std::string Fill(const Description& description) const;
    void Show(std::string text);

    LPane* mCaption;
    SQuilloryPane* mCanvas;
    SInt16 mStringListID;
};
