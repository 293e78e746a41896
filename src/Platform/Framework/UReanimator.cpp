#include "Platform/Framework/UReanimator.h"

#include "Platform/Core/BigEndian.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Framework/LAttachable.h"
#include "Platform/Framework/LBroadcaster.h"
#include "Platform/Framework/LCommander.h"
#include "Platform/Framework/LDataStream.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Resources/MacResources.h"

#include <cstdint>
#include <vector>

namespace {

enum : UInt32 {
    tag_ObjectData = FourCC("objd"),
    tag_BeginSubs = FourCC("begs"),
    tag_EndSubs = FourCC("ends"),
    tag_End = FourCC("end."),
};

SSubObjectsHooks sHooks;

// Calls the hooks around a stretch of the layout, leave also when reading throws.
class SubObjectsScope {
public:
    explicit SubObjectsScope(const SLayoutObject& owner)
        : mSaved(sHooks.enter ? sHooks.enter(owner) : nullptr), mLeave(sHooks.leave) {}
    ~SubObjectsScope() {
        if (mLeave) mLeave(mSaved);
    }
    SubObjectsScope(const SubObjectsScope&) = delete;
    SubObjectsScope& operator=(const SubObjectsScope&) = delete;

private:
    void* mSaved;
    void (*mLeave)(void*);
};

[[noreturn]] void Fail(const char* message) {
    LException::Throw(err_BadLayout, message);
}

// Reads one layout stream; on failure it deletes what it made and puts the default
// attachable and commander back.
class LayoutReader {
public:
    explicit LayoutReader(LStream& stream) : mStream(stream) {}

    const std::vector<SLayoutObject>& Read() {
        LAttachable* attachable = LAttachable::GetDefaultAttachable();
        LCommander* commander = LCommander::GetDefaultCommander();
        try {
            SInt16 version = 0;
            mStream >> version;
            if (version != kLayoutVersion) Fail("a layout of another version");
            {
                SubObjectsScope scope{SLayoutObject{}};
                ReadItems(0);
            }
            for (const SLayoutObject& made : mMade)
                if (made.finishCreate) made.finishCreate(made.object);
        } catch (...) {
            DestroyAll();
            LAttachable::SetDefaultAttachable(attachable);
            LCommander::SetDefaultCommander(commander);
            throw;
        }
        LAttachable::SetDefaultAttachable(attachable);
        LCommander::SetDefaultCommander(commander);
        return mMade;
    }

    // The last made first, so hosts outlive the attachments made after them.
    void DestroyAll() {
        while (!mMade.empty()) {
            SLayoutObject made = mMade.back();
            mMade.pop_back();
            made.destroy(made.object);
        }
    }

private:
    void ReadItems(int depth) {
        size_t last = SIZE_MAX; // the object made last at this depth
        for (;;) {
            UInt32 tag = 0;
            mStream >> tag;
            switch (tag) {
            case tag_ObjectData:
                last = MakeObject();
                break;
            case tag_BeginSubs:
                if (last == SIZE_MAX) Fail("sub-objects without an object");
                if (depth + 1 >= kMaxLayoutNesting) Fail("sub-objects nested too deeply");
                ReadSubObjects(mMade[last], depth + 1);
                break;
            case tag_EndSubs:
                if (depth == 0) Fail("the end of sub-objects that were not begun");
                return;
            case tag_End:
                if (depth != 0) Fail("the layout ends inside sub-objects");
                return;
            default:
                Fail("an unknown item in a layout");
            }
        }
    }

    // Copy of the owner: mMade may grow while the sub-objects are read.
    void ReadSubObjects(SLayoutObject owner, int depth) {
        LAttachable* attachable = LAttachable::GetDefaultAttachable();
        LCommander* commander = LCommander::GetDefaultCommander();
        if (owner.attachable) LAttachable::SetDefaultAttachable(owner.attachable);
        if (owner.commander) LCommander::SetDefaultCommander(owner.commander);
        {
            SubObjectsScope scope(owner);
            ReadItems(depth);
        }
        LAttachable::SetDefaultAttachable(owner.attachable ? owner.attachable : attachable);
        LCommander::SetDefaultCommander(commander);
    }

    // The index of the object made.
    size_t MakeObject() {
        SInt32 length = 0;
        mStream >> length;
        if (length < 4 || length > mStream.BytesLeft()) Fail("an object runs past the layout");
        std::vector<UInt8> record(size_t(length), 0);
        mStream.ReadBlock(record.data(), length);
        LDataStream data(static_cast<const void*>(record.data() + 4), length - 4);
        mMade.reserve(mMade.size() + 1);
        mMade.push_back(URegistrar::CreateObject(ReadBE32(record.data()), &data));
        if (mMade.back().attachable) LAttachable::SetDefaultAttachable(mMade.back().attachable);
        return mMade.size() - 1;
    }

    LStream& mStream;
    std::vector<SLayoutObject> mMade;
};

std::vector<UInt8> ResourceBytes(ResType resType, ResIDT resID) {
    Handle resource = GetResource(resType, resID);
    if (resource == nullptr) {
        OSErr err = ResError();
        LException::Throw(err != noErr ? err : OSErr(resNotFound));
    }
    const UInt8* bytes = reinterpret_cast<const UInt8*>(*resource);
    return std::vector<UInt8>(bytes, bytes + GetHandleSize(resource));
}

} // namespace

void UReanimator::InstallSubObjectsHooks(const SSubObjectsHooks& hooks) {
    sHooks = hooks;
}

SLayoutObject UReanimator::ReadObjects(ResType resType, ResIDT resID) {
    std::vector<UInt8> bytes = ResourceBytes(resType, resID);
    return ObjectsFromBytes(bytes.data(), SInt32(bytes.size()));
}

SLayoutObject UReanimator::ObjectsFromStream(LStream* stream) {
    LayoutReader reader(*stream);
    const std::vector<SLayoutObject>& made = reader.Read();
    return made.empty() ? SLayoutObject{} : made.front();
}

SLayoutObject UReanimator::ObjectsFromBytes(const void* data, SInt32 size) {
    LDataStream stream(data, size);
    return ObjectsFromStream(&stream);
}

std::vector<SLayoutObject> UReanimator::AllObjectsFromBytes(const void* data, SInt32 size) {
    LDataStream stream(data, size);
    LayoutReader reader(stream);
    return reader.Read();
}

void UReanimator::CheckObjectsFromBytes(const void* data, SInt32 size) {
    LDataStream stream(data, size);
    LayoutReader reader(stream);
    reader.Read();
    reader.DestroyAll();
}

std::vector<PaneIDT> UReanimator::ReadLinkList(ResIDT resID) {
    std::vector<UInt8> bytes = ResourceBytes(FourCC("RidL"), resID);
    return LinkListFromBytes(bytes.data(), SInt32(bytes.size()));
}

std::vector<PaneIDT> UReanimator::LinkListFromBytes(const void* data, SInt32 size) {
    LDataStream stream(data, size);
    SInt16 count = 0;
    stream >> count;
    if (count < 0) Fail("a link list of a negative count");
    if (SInt32(count) * 4 > stream.BytesLeft()) LException::Throw(readErr);
    std::vector<PaneIDT> ids(size_t(count), 0);
    for (PaneIDT& id : ids)
        stream >> id;
    return ids;
}

void UReanimator::LinkListenerToBroadcasters(
    LListener* listener, ResIDT linkListID, const std::function<LBroadcaster*(PaneIDT)>& findPane) {
    for (PaneIDT id : ReadLinkList(linkListID))
        if (LBroadcaster* broadcaster = findPane(id)) broadcaster->AddListener(listener);
}
