#pragma once
// One entry of a container document as an object of the Apple-event object model (kind
// 'cVxR'): it holds the shared entry and publishes its fields as properties.
//
//   'pnam'  the name (text); a different text replaces it
//   'VxRt'  the type word, 'VxRc' the category word, 'VxRm' the mask word: read as 32-bit
//           magnitudes, set from anything that coerces to one, of which the low 16 bits are kept
//   'VxRd'  the data block, its bytes as 'TEXT'; set, the bytes become a new block
//   'VxRe'  the tagged items: a list of records of 'tagT' (the tag, typeType), 'tagI' (the id,
//           32-bit) and 'data' (the bytes as 'TEXT'); set, each record replaces or adds its item
//           and the items it does not name stay
//
// A set that changes something broadcasts msg_EntryChanged with the object (a name or word set
// to the value it has broadcasts nothing; a data block always does; tagged items never do).

#include "GUI/Serialization/SVexResourceModelData.h"
#include "Platform/Framework/LBroadcaster.h"
#include "Platform/Framework/LModelObject.h"

class SVexResourceModelObject : public LModelObject, public LBroadcaster {
public:
    static constexpr DescType cVexResource = FourCC("cVxR");
    static constexpr DescType pVexResType = FourCC("VxRt");
    static constexpr DescType pVexResCategory = FourCC("VxRc");
    static constexpr DescType pVexResMask = FourCC("VxRm");
    static constexpr DescType pVexResData = FourCC("VxRd");
    static constexpr DescType pVexResExtra = FourCC("VxRe");
    // The keys of a tagged item's record.
    static constexpr AEKeyword keyTag = FourCC("tagT");
    static constexpr AEKeyword keyTagID = FourCC("tagI");
    static constexpr AEKeyword keyTagData = FourCC("data");
    // An entry changed (the parameter: the entry object).
    static constexpr MessageT msg_EntryChanged = 4101;

    // A sub model of the container, holding a new empty entry.
    SVexResourceModelObject(LModelObject* superModel, DescType kind = cVexResource);
    ~SVexResourceModelObject() override;

    const HORef<SVexResourceModelData>& GetModelData() const { return mData; }
    void SetModelData(const HORef<SVexResourceModelData>& data);

    // The entry's name, its length taken modulo 256.
    StringPtr GetModelName(Str255 outName) const override;
    void GetAEProperty(DescType property, const AEDesc& requestedType,
                       AEDesc& outPropertyDesc) const override;
    void SetAEProperty(DescType property, const AEDesc& value, AEDesc& outAEReply) override;
    bool AEPropertyExists(DescType property) const override;
    // 'pnam', 'VxRt', 'VxRc', 'VxRm', 'VxRd' and 'VxRe', as they are read.
    void GetImportantAEProperties(AERecord& outRecord) const override;
    // The container removes the entry (RemoveSubModel when it is a container document's).
    void HandleDelete(AppleEvent& reply, AEDesc& outResult) override;

private:
    HORef<SVexResourceModelData> mData;
};
