#pragma once
// A test with a resource file of its own open: string lists and number parts tables are added
// to it; it is closed, and every resource handle with it, at the end.

#include "Platform/Core/MacErrors.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Resources/ResourceFork.h"
#include "Platform/Text/NumberFormatting.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

class StringResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        OSErr err = paramErr;
        MacResources::NewFork(
            3, [](const std::vector<UInt8>&) { return OSErr(noErr); }, &err);
        ASSERT_EQ(err, noErr);
    }

    void TearDown() override { MacResources::CloseAll(); }

    static void Add(ResType type, SInt16 id, const std::string& bytes) {
        Handle h = NewHandle(Size(bytes.size()));
        std::memcpy(*h, bytes.data(), bytes.size());
        AddResource(h, type, id, nullptr);
        ASSERT_EQ(ResError(), noErr);
    }

    // A 'STR#' list: a big-endian count, then length-byte strings.
    static void AddStringList(SInt16 id, std::initializer_list<std::string> strings) {
        std::string bytes{char(strings.size() >> 8), char(strings.size() & 0xFF)};
        for (const std::string& s : strings)
            bytes += char(s.size()) + s;
        Add('STR#', id, bytes);
    }

    static void AddNumberParts(SInt16 id, const NumberParts& parts) {
        std::string bytes(kNumberPartsResourceSize, '\0');
        FlattenNumberParts(parts, bytes.data());
        Add('NoPt', id, bytes);
    }
};
