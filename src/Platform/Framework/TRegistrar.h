/*
 * Gives URegistrar a factory that makes a T from a stream and describes it through pointers to the
 * bases it has, so that its user need not know T.
 */
#pragma once
// Registers a layout class under its class id (T::class_ID, or the id given): layouts then
// make it with new T(stream).

#include "Platform/Framework/LAttachable.h"
#include "Platform/Framework/LAttachment.h"
#include "Platform/Framework/LCommander.h"
#include "Platform/Framework/URegistrar.h"

#include <type_traits>

template <class T> class TRegistrar {
    static_assert(std::is_base_of_v<LAttachable, T> || std::is_base_of_v<LAttachment, T>,
                  "a layout class is an attachable or an attachment");

public:
    static void Register() { URegistrar::RegisterClass(T::class_ID, &Create); }
    static void Register(ClassIDT classID) { URegistrar::RegisterClass(classID, &Create); }

private:
    static SLayoutObject Create(LStream* stream) {
        T* made = new T(stream);
        SLayoutObject object;
        object.object = made;
        // Converting to a base can change the address under multiple inheritance, so each base
        // pointer is taken here, where T is known.
        if constexpr (std::is_base_of_v<LAttachable, T>) object.attachable = made;
        if constexpr (std::is_base_of_v<LAttachment, T>) object.attachment = made;
        if constexpr (std::is_base_of_v<LCommander, T>) object.commander = made;
        if constexpr (requires(T & t) { t.FinishCreate(); })
            object.finishCreate = [](void* p) { static_cast<T*>(p)->FinishCreate(); };
        // Casts the void pointer straight back to T, so it must be given the object field, not a
        // base pointer.
        object.destroy = [](void* p) { delete static_cast<T*>(p); };
        return object;
    }
};
