#pragma once
// Core Foundation's bundles, as far as the program uses them. The main bundle is the running
// program: its private frameworks folder is the folder that holds the real executable (the
// target of /proc/self/exe), so what lies beside the program is found wherever it was started
// from. A bundle made from a URL is a shared library loaded by that absolute path; a relative
// path, which would be looked up in the working directory or the library search path, is
// refused.
//
// The main bundle's information dictionary is not read from a file here: the program sets its
// values at start-up (such as "CFBundleHelpBookName", the name of its help book), and the
// bundle keeps them for whoever asks. A loaded bundle's dictionary is empty.

#include "Platform/CoreFoundation/Bundles/CFURL.h"

using CFBundleRef = struct OpaqueCFBundle*;

// The running program's bundle; the caller does not release it. Null when the executable
// cannot be named.
CFBundleRef CFBundleGetMainBundle();
// A new URL of the bundle's private frameworks folder, or null.
CFURLRef CFBundleCopyPrivateFrameworksURL(CFBundleRef bundle);
// A new URL of the bundle's resources folder, or null: for the main bundle the folder
// "Resources" in its private frameworks folder, unless another folder was set for it; a loaded
// bundle has none.
CFURLRef CFBundleCopyResourcesDirectoryURL(CFBundleRef bundle);
// A new URL of the existing file "name.type" (the name alone for a null or empty type) at the top
// of the bundle's resources folder, or in its sub-folder `subDirName` when that is not null;
// null when there is no such file. Name, type and sub-folder are single names within the folder.
CFURLRef CFBundleCopyResourceURL(CFBundleRef bundle, CFStringRef resourceName,
                                 CFStringRef resourceType, CFStringRef subDirName);
// Names another resources folder for the main bundle (an absolute path; empty gives back the
// one beside the executable); tests point it at resources they make.
void CFBundleSetResourcesFolder(CFBundleRef bundle, const std::string& folder);
// Loads the shared library at the URL's absolute path (its symbols bound at once and kept to
// itself); a new bundle the caller releases (the last release unloads it), or null when the
// path is relative, missing or not a loadable library.
CFBundleRef CFBundleCreate(CFAllocatorRef allocator, CFURLRef bundleURL);
// The address of the bundle's exported function or data of that name, or null when the bundle
// or the name is null or the bundle exports no such name.
void* CFBundleGetFunctionPointerForName(CFBundleRef bundle, CFStringRef functionName);
void* CFBundleGetDataPointerForName(CFBundleRef bundle, CFStringRef symbolName);

// The value of the key in the bundle's information dictionary; the bundle keeps it (the caller
// does not release it). Null when the bundle or the key is null or the key has no value.
CFTypeRef CFBundleGetValueForInfoDictionaryKey(CFBundleRef bundle, CFStringRef key);
// Sets the value of the key (the bundle retains it, and releases the value it replaces); a null
// value removes the key. Nothing happens for a null bundle or key.
void CFBundleSetValueForInfoDictionaryKey(CFBundleRef bundle, CFStringRef key, CFTypeRef value);
