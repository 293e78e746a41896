/*
 * Collects profile names during an iteration into a descriptor the caller owns, which must outlive
 * the builder because only a reference is kept.
 */
#include "GUI/Application/Preferences/SProfileAEListBuilder.h"

#include "Platform/Core/LException.h"
#include "Platform/Framework/StAEDescriptor.h"

SProfileAEListBuilder::SProfileAEListBuilder(AEDesc& descriptor, OSType profileClass)
    : mDescriptor(descriptor), mProfileClass(profileClass) {}

OSErr SProfileAEListBuilder::OnProfileIterate(CMProfileIterateData& data) {
    if (mProfileClass != 0 && mProfileClass != data.header.profileClass) return noErr;
    AddText(mDescriptor, data.name);
    return noErr;
}

void SProfileAEListBuilder::AddText(AEDesc& descriptor, ConstStr255Param text) {
    if (descriptor.descriptorType == typeNull) {
        LException::ThrowIfOSErr(AECreateDesc(typeChar, text + 1, text[0], &descriptor));
        return;
    }
    if (descriptor.descriptorType != typeAEList) {
        // The put copies the old text into the list, so the original is disposed only afterwards.
        // Resetting the local descriptor leaves the caller's as sole owner of the list.
        StAEDescriptor list;
        LException::ThrowIfOSErr(AECreateList(nullptr, 0, false, &list));
        LException::ThrowIfOSErr(AEPutDesc(&list, 0, &descriptor));
        AEDisposeDesc(&descriptor);
        descriptor = list.Get();
        AEInitializeDesc(&list.Get());
    }
    // Index 0 appends at the end.
    LException::ThrowIfOSErr(AEPutPtr(&descriptor, 0, typeChar, text + 1, text[0]));
}
