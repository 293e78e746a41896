#pragma once
// A view that shows the current panel of a project scaled to fit its revealed area, centred,
// with the merge fields shown by their names (layout class 'Lypn').

#include "Drawlib/d_dispatch.h"

#include "Toolbox/Includes/HORef.h"
#include "Toolbox/MRect.h"

#include "Platform/Framework/Panes/LView.h"

#include <string>
#include <vector>

class SQuilloryModel;

class SLayoutPane : public LView {
public:
    static constexpr ClassIDT class_ID = FourCC("Lypn");

    SLayoutPane();
    explicit SLayoutPane(LStream* stream);
    ~SLayoutPane() override;
    static SLayoutPane* CreateFromStream(LStream* stream);

    // Shows the project (none empties the view); the merge values size its sites.
    virtual void SetLayout(const HORef<SQuilloryModel>& model,
                           std::vector<HORef<std::string>>* values);
    virtual HORef<SQuilloryModel> GetLayout() const { return mLayout; }
    // The largest rectangle of the panel's proportions within the revealed area, centred.
    virtual void CalcDocRect();
    const MRect& GetDocRect() const { return mDocRect; }

    // The drawing library's output type of a screen depth: 8 → 1, 16 → 2, 32 → 4, others 0.
    static VexoutType DepthToVexoutType(SInt16 depth);
    // The largest size of the shape's proportions within the bounds; a shape without width or
    // height gives 0 by 0.
    static void CalcMaxRect(SInt32& width, SInt32& height, const MRect& bounds, const MRect& shape);

protected:
    void DrawSelf() override;
    // Screens are true colour here: there is no window palette to activate.
    void ActivateSelf() override {}

private:
    HORef<SQuilloryModel> mLayout;
    MRect mDocRect;
};
