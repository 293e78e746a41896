#pragma once
// POSIX path texts: joining a folder and a name, and splitting a path into its folder and
// last component. Paths here are absolute and have no trailing slash except the root.

#include <string>

namespace PathNames {

std::string Join(const std::string& folder, const std::string& name);
// The folder holding the item; "/" for the root and for items in it.
std::string Parent(const std::string& path);
// The last component; empty for the root.
std::string Base(const std::string& path);
// Whether the path is the folder or lies inside it.
bool IsWithin(const std::string& path, const std::string& folder);
// The path made absolute against the working directory, with "." and ".." components and
// doubled slashes taken out by text alone (no link is followed).
std::string Absolute(const std::string& path);

} // namespace PathNames
