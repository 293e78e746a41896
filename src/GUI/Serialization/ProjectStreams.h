#pragma once
// The project and layout stream readers and writers of each project type: which family's
// classes a project type reads and writes its projects and layouts with. The project types
// stand below this folder, so the choice is made here, by the type's class.

#include "GUI/Serialization/SDocFormatter.h"
#include "GUI/Serialization/SDocParser.h"

#include "GUI/Sites/SModelType.h"

#include "Toolbox/Includes/HORef.h"

#include <istream>
#include <ostream>

namespace ProjectStreams {

// name (the file's name) is borrowed by the object made, which works on the given stream.
HORef<SDocParser> MakeDocParser(const SModelType& type, std::istream& in);
HORef<SDocFormatter> MakeDocFormatter(const SModelType& type, std::ostream& out, const char* name);
HORef<SDocParser> MakeLayoutParser(const SModelType& type, std::istream& in, const char* name);
HORef<SDocFormatter> MakeLayoutFormatter(const SModelType& type, std::ostream& out,
                                         const char* name);

} // namespace ProjectStreams
