#pragma once
// What the publish writes and reads of the files: the texts of its string lists, folders made
// into specifications from their POSIX paths, and the template's files copied into the
// destination.

#include "Platform/Core/MacTypes.h"
#include "Toolbox/MFileSpec.h"

#include <optional>
#include <string>

namespace PublishHTMLFiles {

// The error log's names of the command and of the wizard's failures.
inline constexpr const char* kSource = "GUI/File Commands/SPublishHTML";
inline constexpr const char* kWizardSource = "PublishAsHTMLWizard";

// The item of the string list as it is stored (Mac Roman); empty when there is none.
std::string ResourceText(SInt16 list, SInt16 item);
std::string UTF8OfMacRoman(const std::string& text);
bool IsFolder(const std::string& path);
// The existing folder at the POSIX path, found through the files layer (so a name holding ":"
// and a folder on any volume are found); none when there is no folder there.
std::optional<MFileSpec> FolderOfPath(const std::string& path);
// Copies every entry of the folder that is not a folder into the other one: a file missing
// there is made with the entry's type and creator, then the data fork and the resource fork
// are copied, each replacing what the file held. Throws at the first failure; the files
// copied before it stay.
void CopyFolderFiles(const MFileSpec& from, const MFileSpec& into);

} // namespace PublishHTMLFiles
