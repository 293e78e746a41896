#pragma once
// The user's image editor as touch-up finds it. The editor is named by a signature, as the
// document passes it ('8BIM'); the desktop has no register of applications by signature, so a
// signature other than this program's own stands for the desktop's default application of the
// picture's content type. The resource 'PhEd' 1133 may hold instead the id of a desktop entry
// ("org.example.ImageEditor.desktop"), used for every picture while that entry is installed.

#include "Platform/Core/MacTypes.h"

#include <string>

namespace TouchUpEditor {

constexpr ResType kEditorType = FourCC("PhEd");
constexpr SInt16 kEditorID = 1133;

// The desktop entry id of 'PhEd' 1133: its bytes up to the first 0 when they end in
// ".desktop" and hold no '/'; empty without one (four bytes of a signature give none).
std::string DesktopEntryID();

// Whether the editor can be found: the 'PhEd' entry is installed, or the desktop has a default
// application for the content type of at least one file type listed in 'FTP#' 1004 (by the
// extensions the files layer knows for it).
bool EditorFound();

} // namespace TouchUpEditor
