#pragma once
// The project chooser: the category tree of one of the program's layout catalogues on the
// left, the layouts of the selected category in the zoomable grid, and a zoom slider. Finish
// or a double click hands the chosen layout's URL to the program, which makes the project;
// Cancel and closing the window choose nothing. The window's frame and the zoom are kept in
// the user defaults, the selected category in memory for the run.

#include "BMCocoa/ChooseProject/cp_BrowseCategoryDataSource.h"
#include "BMCocoa/ChooseProject/cp_OutlineView.h"
#include "BMCocoa/ChooseProject/cp_ThumbnailViewController.h"
#include "BMCocoa/TInterfaceRef.h"
#include "BMCocoa/TSharedController.h"
#include "Toolbox/Includes/cp_IApplication.h"

#include <gtk/gtk.h>

#include <memory>
#include <string>

class cp_DescriptiveTextAttributes;

class cp_ChooseProjectsController : public TSharedController<cp_ChooseProjectsController>,
                                    public cp_ThumbnailViewDelegate {
public:
    // Retains the application; becomes the shared controller once the catalogue has a root
    // and the window is loaded (hidden).
    explicit cp_ChooseProjectsController(cp_IApplication* application);
    ~cp_ChooseProjectsController() override;

    // The window's file, "ChooseProject.ui" in the bundle's resources folder.
    static std::string NibPath();

    // Shows the window and runs it until an action ends the run; then saves the preferences.
    int runModal();

    void registerPreferences();
    void loadPreferences();
    void savePreferences();

    // The window's actions.
    void onCancel();
    void onFinish();
    void onHelp();
    void onZoom();
    void itemDoubleClicked() override;
    void windowWillClose();
    void outlineViewSelectionDidChange();

    // The window's parts.
    GtkWindow* window() const { return mWindow; }
    cp_OutlineView* categoryView() const { return mCategoryView.get(); }
    GtkRange* zoomSlider() const { return mZoomSlider; }
    cp_ThumbnailViewController* thumbnailController() const { return mThumbnailController.get(); }
    bool isRunningModal() const;

private:
    bool LoadNib();
    void AwakeFromNib(GtkBuilder* nib);
    void StopModal();
    std::string SelectionPathKey();

    GtkWindow* mWindow = nullptr;
    std::unique_ptr<cp_OutlineView> mCategoryView;
    GtkRange* mZoomSlider = nullptr;
    std::unique_ptr<cp_ThumbnailViewController> mThumbnailController;
    std::unique_ptr<cp_BrowseCategoryDataSource> mCategoryDataSource;
    TInterfaceRef<cp_IApplication> mAppController;

    std::shared_ptr<cp_DescriptiveTextAttributes> mCaptionAttributes;
    GMainLoop* mModalLoop = nullptr;
    // The frame the window had when it was closed.
    std::string mClosedFrame;
};
