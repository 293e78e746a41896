#pragma once
// Catalogue nodes as the tests name and find them.

#include "GUI/GraphicsTable/SCollectionCategory.h"
#include "GUI/GraphicsTable/SCollectionNode.h"

#include <gtest/gtest.h>

#include <string>

namespace CatalogueNodes {

// The node's descriptor; empty for no node.
inline std::string NameOf(const SCollectionNode* node) {
    if (node == nullptr) return "";
    unsigned char name[256];
    node->GetDescriptor(name);
    return std::string(reinterpret_cast<const char*>(name + 1), name[0]);
}
inline std::string NameOf(const SCollectionNode& node) {
    return NameOf(&node);
}

// The position of the named sub node among a category's sub-categories or sub-resources,
// loaded first; a failure, and the sub-resources' end, when there is none.
inline SCollectionCategory::NodeList::const_iterator Position(SCollectionCategory* category,
                                                              const std::string& name) {
    category->LoadSubNodes();
    for (const auto* list : {category->GetSubCategories(), category->GetSubResources()})
        for (auto at = list->begin(); at != list->end(); ++at)
            if (NameOf(*at) == name) return at;
    ADD_FAILURE() << "no " << name << " in " << NameOf(category);
    return category->GetSubResources()->end();
}

} // namespace CatalogueNodes
