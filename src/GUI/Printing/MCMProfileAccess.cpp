/*
 * Lets an object stand in for a profile's storage. The constructor fills a procedure location with
 * the shared callback and the object's address; the callback finds the object again from that
 * address and passes the command to OnProfileAccess, which picks the operation. Errors travel back
 * as result codes.
 */
#include "GUI/Printing/MCMProfileAccess.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"

CMProfileAccessUPP MCMProfileAccess::sCMProfileAccessProc =
    NewCMProfileAccessUPP(MCMProfileAccess::CMProfileAccessProc);

MCMProfileAccess::MCMProfileAccess() {
    mLocation.locType = cmProcedureBasedProfile;
    mLocation.u.procLoc.proc = sCMProfileAccessProc;
    // The location holds this object's address, so the object must outlive every use of the
    // location.
    mLocation.u.procLoc.refCon = this;
}

MCMProfileAccess::~MCMProfileAccess() {
    mLocation.locType = cmNoProfileBase;
}

OSErr MCMProfileAccess::OnProfileAccess(SInt32 command, SInt32 offset, SInt32* size, void* data) {
    // A null size counts as 0. The operations get the count by value, so nothing is written back
    // through the pointer here.
    const SInt32 count = size != nullptr ? *size : 0;
    switch (command) {
    case cmOpenReadAccess:
        return OnOpenReadAccess();
    case cmOpenWriteAccess:
        return OnOpenWriteAccess(count);
    case cmReadAccess:
        return OnReadAccess(offset, count, data);
    case cmWriteAccess:
        return OnWriteAccess(offset, count, data);
    case cmCloseAccess:
        return OnCloseAccess();
    case cmCreateNewAccess:
        return OnCreateNewAccess();
    case cmAbortWriteAccess:
        return OnAbortWriteAccess();
    case cmBeginAccess:
        return OnBeginAccess();
    case cmEndAccess:
        return OnEndAccess();
    default:
        return paramErr;
    }
}

OSErr MCMProfileAccess::CMProfileAccessProc(SInt32 command, SInt32 offset, SInt32* size, void* data,
                                            void* refCon) {
    auto* self = static_cast<MCMProfileAccess*>(refCon);
    if (self == nullptr) return OSErr(cmInvalidProfileLocation);
    try {
        return self->OnProfileAccess(command, offset, size, data);
    } catch (const LException& e) {
        return OSErr(e.GetErrorCode());
    } catch (int code) {
        // Masking keeps negative codes intact: -50 becomes 0xFFCE, which is -50 again as a 16-bit
        // OSErr.
        return OSErr(code & 0xFFFF);
    } catch (...) {
        return OSErr(cmInvalidProfileLocation);
    }
}
