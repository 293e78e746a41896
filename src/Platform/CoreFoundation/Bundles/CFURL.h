#pragma once
// Core Foundation's file URLs, as far as the program uses them: a POSIX path that names a file
// or folder, with or without a trailing separator for a folder.

#include "Platform/CoreFoundation/CFString.h"

#include <string>

using CFURLRef = const struct OpaqueCFURL*;

// A new URL of the path; null for an empty path.
CFURLRef CFURLCreateFromFileSystemPath(CFAllocatorRef allocator, const std::string& path,
                                       Boolean isDirectory);
// A new URL of a "file://" URL's bytes (with an empty or "localhost" host), its escapes
// decoded; a trailing separator marks a folder. Null for another scheme or host, a relative
// URL, a base URL, a bad escape or an escaped NUL. The encoding is that of the decoded path,
// which this layer takes as UTF-8.
CFURLRef CFURLCreateWithBytes(CFAllocatorRef allocator, const UInt8* URLBytes, CFIndex length,
                              CFStringEncoding encoding, CFURLRef baseURL);
// A new URL of the folder's path with one more component; null when either is null, the
// component is empty, or it is not a single name ("/", "." and ".." are refused, so the result
// stays inside the folder).
CFURLRef CFURLCreateCopyAppendingPathComponent(CFAllocatorRef allocator, CFURLRef url,
                                               CFStringRef pathComponent, Boolean isDirectory);
// Copies the POSIX path (UTF-8, NUL-terminated) into the buffer; false when it does not fit.
Boolean CFURLGetFileSystemRepresentation(CFURLRef url, Boolean resolveAgainstBase, UInt8* buffer,
                                         CFIndex maxBufLen);
Boolean CFURLHasDirectoryPath(CFURLRef url);

// For the layer's own use: the POSIX path (empty for null), without a trailing separator.
std::string CFURLToPath(CFURLRef url);
