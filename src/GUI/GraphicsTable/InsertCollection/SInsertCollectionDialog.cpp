/*
 * Asks for a collection by name and stays up until one of that name is registered or the user
 * gives up. The constructor fills in the prompt and joins the registry's listeners, so it is ready
 * before Run starts the dialog. ListenToMessage lets only a matching registration through to the
 * base handler, which ends the dialog, and mCollection carries the collection to Run.
 */
#include "GUI/GraphicsTable/InsertCollection/SInsertCollectionDialog.h"

#include "GUI/GraphicsTable/SGraphicRegistry.h"

#include "Platform/Framework/FrameworkMessages.h"
#include "Platform/Framework/Panes/LPane.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Text/TextUtils.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

constexpr SInt16 kNoHelp = -1;
constexpr SInt16 kPromptIndex = 1;
constexpr SInt16 kMarkIndex = 2;

// The first byte is the length and no zero ends the text, so the string is built by count.
std::string TextOf(const unsigned char* text) {
    return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
}

// The prompt with every occurrence of the mark replaced by the name, cut to 255 characters.
void MakePrompt(const unsigned char* name, Str255 prompt) {
    Str255 item, mark;
    GetIndString(item, SInsertCollectionDialog::kPromptStringsID, kPromptIndex);
    GetIndString(mark, SInsertCollectionDialog::kPromptStringsID, kMarkIndex);
    std::string text = TextOf(item);
    const std::string from = TextOf(mark), to = TextOf(name);
    // An empty mark would be found at every position and the loop would not end. The search
    // resumes behind the inserted name, so a mark inside the name is not replaced again: with the
    // mark at 7 and a name of 3 characters it goes on at 10.
    if (!from.empty())
        for (std::size_t at = text.find(from); at != std::string::npos;
             at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
    prompt[0] = UInt8(std::min<std::size_t>(text.size(), 255));
    std::memcpy(prompt + 1, text.data(), prompt[0]);
}

} // namespace

SInsertCollectionDialog::SInsertCollectionDialog(LCommander* super,
                                                 const unsigned char* collectionName)
    : SDialogHandler(kLayoutID, super, kAllEvents, GetDefaultResFile()) {
    // Copies the length byte and the characters, at most 256 bytes, which a Str255 just holds. The
    // caller's buffer is not needed afterwards.
    std::memcpy(mWantedName, collectionName, std::size_t(collectionName[0]) + 1);
    SetHelpSequence(kNoHelp);
    if (SGraphicRegistry* registry = SGraphicRegistry::TheGraphicRegistry())
        registry->AddListener(this);
    if (LPane* prompt = FindPaneByID(pane_Prompt)) {
        Str255 text;
        MakePrompt(mWantedName, text);
        prompt->SetDescriptor(text);
    }
    RestorePosition(true);
}

// As a listener it leaves the registry's list when it goes.
SInsertCollectionDialog::~SInsertCollectionDialog() = default;

void SInsertCollectionDialog::ListenToMessage(MessageT message, void* ioParam) {
    switch (message) {
    case msg_GraphicCollectionRegistered: {
        // Set before the name is compared, so it can hold a collection of another name; Run reads
        // it only after the registration message has ended the dialog.
        mCollection = static_cast<SGraphicCollection*>(ioParam);
        if (mCollection == nullptr) return;
        Str255 name;
        mCollection->GetDescriptor(name);
        if (EqualString(name, mWantedName, false, true))
            SDialogHandler::ListenToMessage(message, ioParam);
        return;
    }
    // Kept from the base handler so that they cannot end the dialog.
    case msg_GraphicCollectionUnregistered:
    case msg_GraphicCollectionModified:
        return;
    default:
        SDialogHandler::ListenToMessage(message, ioParam);
        return;
    }
}

// Any message other than a cancel, a close or a registration starts another round of the dialog.
SGraphicCollection* SInsertCollectionDialog::Run() {
    for (;;) {
        const MessageT message = DoDialog();
        if (message == cmd_Close || message == msg_Cancel) return nullptr;
        if (message == msg_GraphicCollectionRegistered) return mCollection;
    }
}
