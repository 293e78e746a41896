#pragma once
// The View menu's Rulers of a project window: enabled when the window has the rulers' corner,
// checked while the rulers show. Hiding them gives their room to the canvas, which moves into
// the corner and grows by the corner's size less the shared border; showing them takes it back.
// A canvas zoomed to fit stays so. It is an attachment of the window, which owns it.

#include "GUI/Attachments/Commands/SMenuCommandAttachment.h"

class LWindow;

class SRulerCommandAttachment : public SMenuCommandAttachment {
public:
    // The panes of the window it works on: the corner where the rulers meet, the rulers, the
    // pane the guides are drawn on and the canvas.
    static constexpr PaneIDT pane_RulerSet = FourCC("rset");
    static constexpr PaneIDT pane_HRuler = FourCC("hrul");
    static constexpr PaneIDT pane_VRuler = FourCC("vrul");
    static constexpr PaneIDT pane_Rules = FourCC("rule");
    static constexpr PaneIDT pane_Document = FourCC("qlpn");

    SRulerCommandAttachment(LWindow* window, CommandT command);

    LWindow* GetWindow() const { return mWindow; }

    void FindCommandStatus(SCommandStatus& status) override;
    void ExecuteCommandNumber(CommandT command, void* param) override;

private:
    LWindow* mWindow;
};
