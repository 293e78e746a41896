#pragma once
// How the catalogue names folders and containers, and tells containers by their names.

#include "Platform/Core/MacTypes.h"

namespace GraphicNames {

// The fixed name of the basic shapes' container in a collection folder.
constexpr const char* kBasicShapesFile = "Basic Shapes.gfx";
constexpr const char* kBordersFile = "Borders.gfx";

// The length-byte name without a final ".aex" (at least one character before it).
unsigned char* FolderDescriptor(const unsigned char* name, unsigned char* descriptor);
// The same, and without a final ".gfx" unless the name is "Basic Shapes.gfx".
unsigned char* ContainerDescriptor(const unsigned char* name, unsigned char* descriptor);
// Whether the name's last three characters are "aex" or "gfx", case counted.
bool EndsAsContainer(const unsigned char* name);
// Whether the name has an extension that begins with "aex" or "gfx", case counted.
bool HasContainerExtension(const unsigned char* name);

} // namespace GraphicNames
