#pragma once
// An object of the Apple-event object model. Model objects form a containment tree under the
// default model (the application): each has a super model and a kind (its class code), and
// the model director resolves object specifiers to them through the operations below and
// hands each event to the object its direct object names.
//
// A super model deletes its sub models with it. A lazy object is made for one event and
// deleted when the event has been handled. With its sub-model list on, an object finds its
// sub models by position, name and count from that list; otherwise those operations answer
// that there is no such object, and subclasses give their own.
//
// Tokens are descriptors that stand for a model object during one event; only objects that
// are alive are ever taken from a token.

#include "Platform/AppleEvents/AEObjects.h"
#include "Platform/AppleEvents/AppleEvents.h"
#include "Platform/Framework/TArray.h"

enum : DescType {
    typeModelToken = FourCC("tokn"),
};

class LModelObject {
public:
    LModelObject();
    explicit LModelObject(LModelObject* superModel, DescType kind = typeNull);
    LModelObject(const LModelObject&) = delete;
    LModelObject& operator=(const LModelObject&) = delete;
    virtual ~LModelObject();

    LModelObject* GetSuperModel() const { return mSuperModel; }
    virtual void SetSuperModel(LModelObject* superModel);
    DescType GetModelKind() const { return mModelKind; }
    void SetModelKind(DescType kind) { mModelKind = kind; }

    void SetUseSubModelList(bool use) { mUseSubModelList = use; }
    bool GetUseSubModelList() const { return mUseSubModelList; }
    // The sub models in their order (a new one comes last).
    const TArray<LModelObject*>& GetSubModels() const { return mSubModels; }
    // Moves a sub model to the index of the list (from 1; past the end is the end); false when
    // it is not one of this object's sub models.
    bool MoveSubModelTo(LModelObject* subModel, ArrayIndexT index);
    // Whether the object is one of this object's sub models; the pointer is only compared.
    bool HasSubModel(const LModelObject* subModel) const;

    void SetLaziness(bool lazy);
    bool IsLazy() const { return mLazy; }
    // Deletes every lazy object (after each event).
    static void FinalizeLazies();
    // The same, at the end of the program.
    static void DestroyLazyList() { FinalizeLazies(); }

    static LModelObject* GetDefaultModel() { return sDefaultModel; }
    static void SetDefaultModel(LModelObject* model) { sDefaultModel = model; }
    // The model object that panes made from a layout take as theirs while it is read.
    static LModelObject* GetStreamingModel() { return sStreamingModel; }
    static void SetStreamingModel(LModelObject* model) { sStreamingModel = model; }

    // Elements. Failures throw LException(errAENoSuchObject).
    virtual SInt32 CountSubModels(DescType modelID) const;
    virtual void GetSubModelByPosition(DescType modelID, SInt32 position, AEDesc& outToken) const;
    virtual void GetSubModelByName(DescType modelID, ConstStr255Param name, AEDesc& outToken) const;
    virtual void GetSubModelByUniqueID(DescType modelID, const AEDesc& uniqueID,
                                       AEDesc& outToken) const;
    virtual SInt32 GetPositionOfSubModel(DescType modelID, const LModelObject* subModel) const;
    // The name by which GetSubModelByName finds it; empty here.
    virtual StringPtr GetModelName(Str255 outName) const;

    // Properties. The framework's own are the class ('pcls') and the container ('pcnt');
    // any other property is unknown (errAEUnknownObjectType).
    virtual LModelObject* GetModelProperty(DescType property) const;
    virtual void GetAEProperty(DescType property, const AEDesc& requestedType,
                               AEDesc& outPropertyDesc) const;
    virtual void SetAEProperty(DescType property, const AEDesc& value, AEDesc& outAEReply);
    virtual bool AEPropertyExists(DescType property) const;
    virtual void GetImportantAEProperties(AERecord& outRecord) const;

    // Events: get data, get data size, set data, count, create, delete; any other number
    // is not handled (errAEEventNotHandled).
    virtual void HandleAppleEvent(const AppleEvent& event, AppleEvent& reply, AEDesc& outResult,
                                  SInt32 eventNumber);
    // The object's own data: its specifier here.
    virtual void HandleGetData(const AppleEvent& event, AEDesc& outResult, SInt32 eventNumber);
    virtual void HandleSetData(const AppleEvent& event, AppleEvent& reply);
    virtual LModelObject* HandleCreateElementEvent(DescType elemClass, DescType insertPosition,
                                                   LModelObject* target, const AppleEvent& event,
                                                   AppleEvent& reply);
    virtual void HandleDelete(AppleEvent& reply, AEDesc& outResult);
    // Compares the object's data with the descriptor by the comparison operator; objects
    // that have data to compare answer it (errAEEventNotHandled here).
    virtual bool CompareToDescriptor(DescType comparisonOperator, const AEDesc& descriptor) const;

    // Specifiers: the container's specifier and, here, the position among its elements. The
    // default model (and an object outside the tree) is the null descriptor.
    virtual void MakeSpecifier(AEDesc& outSpecifier) const;
    virtual void MakeSelfSpecifier(AEDesc& container, AEDesc& outSpecifier) const;
    // Sends the event to this process with this object as its direct object; without execute
    // it is only recorded, not handled.
    void SendSelfAE(AEEventClass eventClass, AEEventID eventID, bool execute) const;

    // The same with one more parameter.
    void SendSelfAE(AEEventClass eventClass, AEEventID eventID, AEKeyword keyword,
                    const AEDesc* parameter, bool execute) const;

    static void PutInToken(const LModelObject* model, AEDesc& outToken);
    // The live object the token stands for; LException(errAENoSuchObject) for any other.
    static LModelObject* GetModelFromToken(const AEDesc& token);
    // Compares two values: '=   ', '<   ', '>   ', '<=  ', '>=  ' on numbers and texts,
    // 'cont', 'bgwt', 'ends' on texts.
    static bool CompareDescriptors(const AEDesc& left, DescType comparisonOperator,
                                   const AEDesc& right);

private:
    LModelObject* mSuperModel = nullptr;
    DescType mModelKind = typeNull;
    TArray<LModelObject*> mSubModels;
    bool mUseSubModelList = false;
    bool mLazy = false;

    static LModelObject* sDefaultModel;
    static inline LModelObject* sStreamingModel = nullptr;
};
