#pragma once
// The scripting object of a catalogue node ("cClN"). Its elements are the node's sub nodes by
// position, each given its own object the first time an event asks for it (kept until the
// event is done); its properties tell the node's locks, its reference record and its name.

#include "Platform/Framework/LModelObject.h"

class SCollectionNode;

enum : DescType {
    cCollectionNode = FourCC("cClN"),
    pNodeLocked = FourCC("pLoc"),
    pNodeChildLocked = FourCC("pChL"),
    pNodeLockCount = FourCC("pLc#"),
    pNodeReference = FourCC("pRfD"),
};

class SCollectionNodeModelObject : public LModelObject {
public:
    SCollectionNodeModelObject(LModelObject* superModel, SCollectionNode* node, DescType kind);

    // The node's sub nodes, counted from 1; any other count, position or object is no such
    // object (errAENoSuchObject). Other classes are the framework's.
    SInt32 CountSubModels(DescType modelID) const override;
    void GetSubModelByPosition(DescType modelID, SInt32 position, AEDesc& outToken) const override;
    SInt32 GetPositionOfSubModel(DescType modelID, const LModelObject* subModel) const override;
    // The node's descriptor.
    StringPtr GetModelName(Str255 outName) const override;
    // "pLoc" and "pChL" booleans, "pLc#" the lock count, "pRfD" the node's reference record,
    // "pnam" the name as text; others are the framework's.
    void GetAEProperty(DescType property, const AEDesc& requestedType,
                       AEDesc& outPropertyDesc) const override;
    bool AEPropertyExists(DescType property) const override;

    // Puts the object of the node into the token: the one made earlier under this object, or a
    // new one that lives until the event is done.
    virtual void GetModelFromNode(SCollectionNode* node, AEDesc& outToken) const;

    SCollectionNode* GetNode() const { return mNode; }

private:
    SCollectionNode* mNode; // not owned
};
