#pragma once
// The dialog that asks for a removable graphics collection (a clip-art disc) by its name and
// waits until the disc scan registers a collection of that name; and the preloading of a
// project's graphics that it serves: every graphic the project takes by collection id from a
// collection that is not permanent is copied into the program's own default collection, so the
// project no longer needs the disc.

#include "GUI/Sites/SQuilloryModel.h"
#include "GUI/Sites/SSite.h"
#include "GUI/Utility/SDialogHandler.h"

#include "Toolbox/Includes/HORef.h"
#include "Toolbox/MFileSpec.h"

#include <map>

class SGraphicCollection;

class SInsertCollectionDialog : public SDialogHandler {
public:
    static constexpr ResIDT kLayoutID = 1040;
    // Item 1: the prompt; item 2: the mark in it that the collection's name replaces.
    static constexpr ResIDT kPromptStringsID = 1040;
    static constexpr PaneIDT pane_Prompt = FourCC("pmpt");

    // Collection names by collection id, and their text file form: one "id=name" line each.
    using CollectionNames = std::map<SInt32, HARef<char>>;

    // Builds the dialog of layout 1040, listens to the graphic registry, puts the prompt naming
    // the collection into its prompt pane and shows it at its saved position. Throws what
    // building the window throws.
    SInsertCollectionDialog(LCommander* super, const unsigned char* collectionName);
    // Stops listening to the registry and closes the dialog.
    ~SInsertCollectionDialog() override;

    // A registered collection whose descriptor equals the wanted name (case ignored, marks
    // not) ends the dialog with 21001; other registry messages are ignored.
    void ListenToMessage(MessageT message, void* ioParam) override;
    // The collection that ended the dialog, or null for Cancel or the close box.
    SGraphicCollection* Run();

    // The collection id of a graphic site: its file text up to the first colon, read as a
    // decimal number (0 when it starts with none).
    static SInt32 ExtractSiteCollectionID(const SSite& site);
    static bool CompareSiteCollectionIDs(const HORef<SSite>& a, const HORef<SSite>& b);

    // Reads the lines of the table file into names until the first line that does not read.
    // A missing file is made empty (type 'data', the program's creator); a folder that cannot
    // be found throws its error.
    static void ParseCollectionNameTable(CollectionNames& names, const FSSpec& file);
    // Writes the names in id order through a file of the same name in the temporary-items
    // folder of the file's volume, exchanged with the file or moved into its folder; no names
    // delete the file. Failures are thrown.
    static void FormatCollectionNameTable(const CollectionNames& names, const FSSpec& file);

    // Copies the graphics the model's sites take by collection id from collections that are not
    // permanent into the registry's default collection and points the sites at the copies. A
    // site whose collection is missing is asked for by name when the names know its id (the
    // names start empty, so it is skipped). A failure is logged and ends the preload; the
    // sites handled before it keep their new references. The data folder is not used.
    static void PreloadLayout(HORef<SQuilloryModel> model, LCommander* commander,
                              const MFileSpec& dataFolder);

private:
    Str255 mWantedName;
    SGraphicCollection* mCollection = nullptr;
};
