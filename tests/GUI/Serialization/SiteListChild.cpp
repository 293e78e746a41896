// A program for the site list tests: one run writes the sample sites as a flattened site list
// into a file, as the clipboard would carry it; another reads the file back. Each prints every
// field of its sites, so the test compares what two processes hold.
//
//   SiteListChild write FILE
//   SiteListChild read FILE
//
// Exits 0 when the list was written or read; a failure prints its error code and exits 1.

#include "GUI/Serialization/ClipboardSiteSupport.h"

#include "GUI/Serialization/SClipboardSiteFormatter.h"
#include "GUI/Serialization/SClipboardSiteParser.h"

#include "Platform/Core/LException.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

using namespace ClipboardSiteTest;

namespace {

int Write(const char* path) {
    SiteList sites = SampleSites();
    MAEList list(nullptr, 0, false);
    SClipboardSiteFormatter(list).Format(sites);
    Handle flat = FlattenedList(list);
    std::ofstream(path, std::ios::binary).write(*flat, GetHandleSize(flat));
    DisposeHandle(flat);
    std::cout << SiteListFields(sites);
    return 0;
}

int Read(const char* path) {
    std::ifstream file(path, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(file), {}};
    Handle flat = NewHandle(Size(bytes.size()));
    std::copy(bytes.begin(), bytes.end(), *flat);
    SiteList sites;
    try {
        SClipboardSiteParser(sites).ParseFlattened(flat);
    } catch (...) {
        DisposeHandle(flat);
        throw;
    }
    DisposeHandle(flat);
    std::cout << SiteListFields(sites);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s write|read FILE\n", argv[0]);
        return 64;
    }
    try {
        const std::string mode = argv[1];
        if (mode == "write") return Write(argv[2]);
        if (mode == "read") return Read(argv[2]);
    } catch (const LException& e) {
        std::cout << e.GetErrorCode() << '\n';
        return 1;
    }
    return 64;
}
