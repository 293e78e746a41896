/*
 * Compares two file specifications, reaching the names only when volume and folder agree.
 */
#include "Platform/Framework/LFile.h"

#include <cstring>

bool LFile::EqualFileSpec(const FSSpec& a, const FSSpec& b) {
    return a.vRefNum == b.vRefNum && a.parID == b.parID &&
           std::memcmp(a.name, b.name, std::size_t(a.name[0]) + 1) == 0;
}
