#pragma once
// Writes a project stream from a model: the document header of its family (in the derived
// classes), then every face that has a panel, in face order.
//
// A model that no reader would take whole (a panel of more than kMostPanelSites sites) throws
// kTooManySites before a byte is written. A site that cannot be stored throws from the site
// formatter with part of the stream written; the caller keeps nothing of a stream that threw.

#include "GUI/Serialization/SPanelFormatter.h"

#include "GUI/Sites/SQuilloryModel.h"

#include "Toolbox/Includes/HORef.h"

#include <ostream>

class SDocFormatter {
public:
    SDocFormatter(std::ostream& out, const HORef<SPanelFormatter>& panelFormatter);
    SDocFormatter(const SDocFormatter&) = delete;
    SDocFormatter& operator=(const SDocFormatter&) = delete;

    // The face flag, the layout name and the panel.
    virtual void FormatPanel(SPanel& panel);
    // A face without a panel: the face flag 0 and the empty layout head the reader passes
    // over, so the faces after it stay in step.
    virtual void FormatAbsentFace();
    virtual void FormatPanels(SQuilloryModel& model);
    virtual ~SDocFormatter();
    virtual void Format(SQuilloryModel& model);

protected:
    std::ostream& Stream() { return mOut; }
    SPanelFormatter& PanelFormatter() { return *mPanelFormatter; }
    // Throws kTooManySites when a face's panel could not be stored whole.
    static void CheckStorable(SQuilloryModel& model);

private:
    std::ostream& mOut;
    HORef<SPanelFormatter> mPanelFormatter;
};
