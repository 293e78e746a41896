#pragma once
// The texts of a panel's selected text sites gathered into one block, in list order, a carriage
// return between two sites' texts; for the clipboard and the drag of sites.

#include "GUI/Sites/SPanel.h"

#include "Platform/Memory/MacMemory.h"
#include "Toolbox/Includes/HORef.h"

class STextExporter {
public:
    // Put between the texts of two sites.
    static const char sSiteSeperator;

    // Each current, selected or sub-selected text site adds its text whole, its closing NUL
    // included (an empty text nothing but the separator before it). Memory failures are thrown.
    explicit STextExporter(HORef<SPanel> panel);
    virtual ~STextExporter();
    STextExporter(const STextExporter&) = delete;
    STextExporter& operator=(const STextExporter&) = delete;

    // The block, which stays the exporter's; it may be empty.
    operator Handle() const { return mText; }

private:
    HORef<SPanel> mPanel;
    Handle mText = nullptr;
};
