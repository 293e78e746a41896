/*
 * Gives the collection a category view of its own and flags class-wide that one was made.
 */
#include "GUI/FileCommands/PhotoAlbums/SBMIPhotoGraphicCollection.h"

#include "GUI/FileCommands/PhotoAlbums/SBMIPhotoCategoryView.h"

bool SBMIPhotoGraphicCollection::m_bCreated = false;

SBMIPhotoGraphicCollection::SBMIPhotoGraphicCollection()
    : SBMGraphicCollection(false, new SBMIPhotoCategoryView) {
    m_bCreated = true;
}
