#pragma once
// The basic-shapes browser: the graphics of the default collection's basic-shapes category,
// the working site's shape selected (else the first one).

#include "GUI/InsertCommands/GraphicsDialogs/SBrowseGraphicsDialog.h"

#include "Platform/Core/LException.h"

class SBrowseShapesDialog : public SBrowseGraphicsDialog {
public:
    static constexpr ResIDT kLayoutID = 10500;
    // Thrown when the default collection has no basic-shapes category.
    static constexpr ExceptionCode kNoCategory = err_NilPointer;

    SBrowseShapesDialog(LCommander* commander, const HORef<SSite>& site,
                        const HORef<MCMProfileRef>& profile);
    ~SBrowseShapesDialog() override;
};
