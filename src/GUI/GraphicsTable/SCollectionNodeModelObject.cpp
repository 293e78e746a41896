/*
 * Presents a catalogue node to Apple event scripting. Sub nodes are counted and numbered straight
 * from the node's list, in the order added, while their scripting objects are made when a script
 * first asks for one and found again afterwards. Requests for other classes or properties pass to
 * LModelObject. The node is held by plain pointer, so it must outlive the object.
 */
#include "GUI/GraphicsTable/SCollectionNodeModelObject.h"

#include "GUI/GraphicsTable/SCollectionNode.h"

#include "Platform/Core/LException.h"
#include "Toolbox/MAERecord.h"

#include <algorithm>

namespace {

[[noreturn]] void NoSuchObject() {
    LException::Throw(errAENoSuchObject);
}

// Copies the value's bytes as they are, so T must have the size and layout that the descriptor
// type stands for.
template <class T> void Put(DescType type, T value, AEDesc& out) {
    LException::ThrowIfOSErr(AECreateDesc(type, &value, sizeof value, &out));
}

} // namespace

SCollectionNodeModelObject::SCollectionNodeModelObject(LModelObject* superModel,
                                                       SCollectionNode* node, DescType kind)
    : LModelObject(superModel, kind), mNode(node) {
    // GetModelFromNode searches the sub model list for objects already made, so this object has to
    // keep one.
    SetUseSubModelList(true);
}

SInt32 SCollectionNodeModelObject::CountSubModels(DescType modelID) const {
    if (modelID != cCollectionNode) return LModelObject::CountSubModels(modelID);
    return SInt32(mNode->CountSubNodes());
}

void SCollectionNodeModelObject::GetSubModelByPosition(DescType modelID, SInt32 position,
                                                       AEDesc& outToken) const {
    if (modelID != cCollectionNode)
        return LModelObject::GetSubModelByPosition(modelID, position, outToken);
    const auto& nodes = mNode->GetSubNodes();
    // Script positions start at 1: with 3 sub nodes, 1 to 3 map to indexes 0 to 2, while 0 and 4
    // raise the error. The sign is tested before the cast to an unsigned type.
    if (position < 1 || std::size_t(position) > nodes.size()) NoSuchObject();
    GetModelFromNode(nodes[std::size_t(position) - 1], outToken);
}

SInt32 SCollectionNodeModelObject::GetPositionOfSubModel(DescType modelID,
                                                         const LModelObject* subModel) const {
    if (modelID != cCollectionNode) return LModelObject::GetPositionOfSubModel(modelID, subModel);
    // An object of another class has no node to look for and is refused like one whose node is not
    // a direct sub node here.
    const auto* object = dynamic_cast<const SCollectionNodeModelObject*>(subModel);
    if (object == nullptr) NoSuchObject();
    const auto& nodes = mNode->GetSubNodes();
    const auto found = std::find(nodes.begin(), nodes.end(), object->GetNode());
    if (found == nodes.end()) NoSuchObject();
    // The inverse of GetSubModelByPosition: index 0 is position 1.
    return SInt32(found - nodes.begin()) + 1;
}

StringPtr SCollectionNodeModelObject::GetModelName(Str255 outName) const {
    return mNode->GetDescriptor(outName);
}

void SCollectionNodeModelObject::GetAEProperty(DescType property, const AEDesc& requestedType,
                                               AEDesc& outPropertyDesc) const {
    switch (property) {
    case pNodeLocked:
        return Put<Boolean>(typeBoolean, mNode->IsLocked() ? 1 : 0, outPropertyDesc);
    // True through a lock on the node itself or on one below it; the next property leaves out the
    // node's own lock.
    case pNodeChildLocked:
        return Put<Boolean>(typeBoolean, mNode->IsChildLocked() ? 1 : 0, outPropertyDesc);
    case pNodeLockCount:
        return Put<SInt32>(typeMagnitude, mNode->GetLockCount(), outPropertyDesc);
    case pNodeReference: {
        MAERecord record(nullptr, 0);
        mNode->MakeReference(record);
        // The caller gets its own duplicate, as the record ends with this block.
        LException::ThrowIfOSErr(AEDuplicateDesc(record, &outPropertyDesc));
        return;
    }
    case pName: {
        Str255 name;
        GetModelName(name);
        // Skips the length byte and passes it as the size, so an empty name gives an empty text
        // descriptor.
        LException::ThrowIfOSErr(AECreateDesc(typeChar, name + 1, name[0], &outPropertyDesc));
        return;
    }
    default:
        return LModelObject::GetAEProperty(property, requestedType, outPropertyDesc);
    }
}

bool SCollectionNodeModelObject::AEPropertyExists(DescType property) const {
    switch (property) {
    case pNodeLocked:
    case pNodeChildLocked:
    case pNodeLockCount:
    case pNodeReference:
        return true;
    default:
        return LModelObject::AEPropertyExists(property);
    }
}

void SCollectionNodeModelObject::GetModelFromNode(SCollectionNode* node, AEDesc& outToken) const {
    // Reusing the object already made keeps one object per node in this list, however often a
    // script asks. TArray counts from 1, hence the loop bounds.
    const TArray<LModelObject*>& made = GetSubModels();
    for (ArrayIndexT i = 1; i <= ArrayIndexT(made.GetCount()); ++i) {
        const auto* object = dynamic_cast<const SCollectionNodeModelObject*>(made[i]);
        if (object != nullptr && object->GetNode() == node) return PutInToken(object, outToken);
    }
    // MakeModelObject is virtual, so a derived node can answer with its own kind of object. The
    // cast is needed because the new object takes a non-const super model, while this method is
    // const.
    LModelObject* object = node->MakeModelObject(const_cast<SCollectionNodeModelObject*>(this));
    object->SetLaziness(true);
    PutInToken(object, outToken);
}
