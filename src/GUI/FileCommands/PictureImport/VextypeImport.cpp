/*
 * Picks the reader for a picture file by its category and runs it under the import failure guards.
 * Loading builds a reader object just long enough to take its memento; verifying calls a reader's
 * static check and also stores the answer in theResult.
 */
#include "GUI/FileCommands/PictureImport/VextypeImport.h"

#include "Drawlib/v_entry.h"
#include "GUI/FileCommands/EPS/SEps.h"
#include "GUI/FileCommands/PictureImport/ImportFailures.h"
#include "GUI/FileCommands/PictureImport/UQuickTime.h"
#include "GUI/MacVantrel/SPict.h"
#include "GUI/MacVantrel/SQuicktimeImport.h"

namespace {

constexpr UInt16 kEPS = 200;
constexpr UInt16 kFileReference = 239;
constexpr UInt16 kPICT = 244;

// These categories can be loaded only while the importers are present; otherwise loading yields no
// handle and the answer is 7. EPS and PICT do not depend on them.
bool ReadByImporters(UInt16 category) {
    return category == kFileReference || category == 241 || category == 242 || category == 245 ||
           category == 246;
}

} // namespace

SInt16 VextypeImportLoad(char*** outHandle, const MFileSpec& file, UInt32 value, UInt16 category) {
    return RunImportLoad(outHandle, [&]() -> Handle {
        // A file that does not begin as PostScript is no EPS picture.
        if (category == kEPS)
            return SEps::IsEPSFile(file) ? SEps(file, value, category, nullptr).MakeMemento()
                                         : nullptr;
        if (category == kPICT)
            return SPict(file, value, category, nullptr, false, nullptr).MakeMemento();
        if (ReadByImporters(category) && UQuickTime::QuickTimeIsPresent())
            return SQuicktimeImport(file, value, category, nullptr, false, nullptr).MakeMemento();
        return nullptr;
    });
}

SInt16 VextypeImportVerify(char* name, UInt32* outValue, const MFileSpec& file, UInt16 category,
                           SInt16 index) {
    // Assigned only once the check has answered: an exception that RunImportVerify does not catch
    // leaves the earlier result in place.
    theResult = UInt16(RunImportVerify([&]() -> SInt16 {
        // The EPS check is given no place for a value, so outValue is not passed on for that
        // category.
        if (category == kEPS) return SEps::VerifyFile(name, nullptr, file, index, category);
        if (category == kFileReference)
            return UQuickTime::QuickTimeIsPresent()
                       ? SQuicktimeImport::VerifyFile(name, outValue, file, index, category)
                       : 2;
        // Takes every category but 200 and 239, so 241 or 244 is verified here even though another
        // reader loads it.
        return SBitmap::VerifyFile(name, outValue, file, index, category);
    }));
    return SInt16(theResult);
}
