#pragma once
// The captions of a project window that follow the selected site: its description ('desc',
// string list 2203) and its position or size ('pos ', string list 2204), each given its
// attachment, which hears the canvas's broadcasts through the canvas's repeater.

class LWindow;
class SQuilloryPane;

// Attaches the two captions found in the window to the canvas; a caption the window lacks is
// left out.
void AttachSiteCaptions(LWindow* window, SQuilloryPane* canvas);

// Every project document attaches its window's captions, or stops doing so.
void InstallSiteCaptions();
void RemoveSiteCaptions();
