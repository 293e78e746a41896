/*
 * Runs the project chooser: a category outline, a thumbnail grid with a zoom slider, and the
 * Finish, Cancel and Help buttons. The constructor takes the root category from the application,
 * loads the window and connects its signals, and becomes the shared controller only if all that
 * worked. Choosing a category gives the grid that category's layouts; finishing hands the selected
 * layout's URL to the application. Finish, Cancel and closing the window all end in StopModal,
 * which quits the loop that runModal waits in.
 */
#include "BMCocoa/ChooseProject/cp_ChooseProjectsController.h"

#include "BMCocoa/BMCocoaConstants.h"
#include "BMCocoa/ChooseProject/cp_BMCategoryProxy.h"
#include "BMCocoa/ChooseProject/cp_BrowseLayoutItem.h"
#include "BMCocoa/ChooseProject/cp_CoreFoundation.h"
#include "BMCocoa/ChooseProject/cp_DescriptiveTextAttributes.h"
#include "BMCocoa/ChooseProject/cp_WindowFrame.h"

#include <dlfcn.h>

namespace {

constexpr const char* kResourcesFolder = "BMCocoa Resources";
constexpr const char* kNibFile = "ChooseProject.ui";

// GTK passes the controller given to gtk_builder_connect_signals back as self, here and in the
// handlers below.
void OnFinishClicked(GtkButton*, gpointer self) {
    static_cast<cp_ChooseProjectsController*>(self)->onFinish();
}

void OnCancelClicked(GtkButton*, gpointer self) {
    static_cast<cp_ChooseProjectsController*>(self)->onCancel();
}

void OnHelpClicked(GtkButton*, gpointer self) {
    static_cast<cp_ChooseProjectsController*>(self)->onHelp();
}

void OnZoomChanged(GtkRange*, gpointer self) {
    static_cast<cp_ChooseProjectsController*>(self)->onZoom();
}

gboolean OnDeleteEvent(GtkWidget*, GdkEvent*, gpointer self) {
    static_cast<cp_ChooseProjectsController*>(self)->windowWillClose();
    return TRUE; // the window is hidden, not destroyed: the controller owns it
}

} // namespace

std::string cp_ChooseProjectsController::NibPath() {
    // Beside the file that holds this code (the bundle), in its resources folder.
    Dl_info info{};
    // If the lookup fails, the path stays relative to the working directory. For a bundle at
    // /app/lib.so the result is /app/BMCocoa Resources/ChooseProject.ui.
    std::string folder = ".";
    if (dladdr(reinterpret_cast<const void*>(&OnFinishClicked), &info) != 0 &&
        info.dli_fname != nullptr) {
        gchar* dir = g_path_get_dirname(info.dli_fname);
        folder = dir;
        g_free(dir);
    }
    gchar* path = g_build_filename(folder.c_str(), kResourcesFolder, kNibFile, nullptr);
    std::string result(path);
    g_free(path);
    return result;
}

cp_ChooseProjectsController::cp_ChooseProjectsController(cp_IApplication* application) {
    mAppController.Set(application);
    if (application == nullptr || !gtk_init_check(nullptr, nullptr)) {
        releaseSharedController();
        return;
    }
    if (cp_IBMCategory* root = application->GetRootCategory()) {
        auto proxy = std::make_shared<cp_BMCategoryProxy>(root);
        root->Release();
        mCategoryDataSource = std::make_unique<cp_BrowseCategoryDataSource>(std::move(proxy));
    }
    if (mCategoryDataSource) {
        mCaptionAttributes = std::make_shared<cp_DescriptiveTextAttributes>();
        // cp_BMLayoutItem reads the caption attributes from this shared instance when it draws, so
        // it is installed before the window exists.
        cp_DescriptiveTextAttributes::setInstance(mCaptionAttributes);
        if (LoadNib()) {
            MakeShared();
            return;
        }
    }
    // No controller stays reachable after a failed start.
    releaseSharedController();
}

cp_ChooseProjectsController::~cp_ChooseProjectsController() {
    if (isRunningModal()) g_main_loop_quit(mModalLoop);
    // The thumbnail controller and the outline view go before the window that holds their widgets,
    // and the data source goes after the view, which was given a bare pointer to it.
    mThumbnailController.reset();
    mCategoryView.reset();
    if (mWindow != nullptr) gtk_widget_destroy(GTK_WIDGET(mWindow));
    mCategoryDataSource.reset();
    // A later chooser may have installed its own captions already.
    if (mCaptionAttributes && cp_DescriptiveTextAttributes::getInstance() == mCaptionAttributes)
        cp_DescriptiveTextAttributes::setInstance(nullptr);
    mAppController.Set(nullptr);
}

bool cp_ChooseProjectsController::LoadNib() {
    GtkBuilder* nib = gtk_builder_new();
    if (gtk_builder_add_from_file(nib, NibPath().c_str(), nullptr) == 0) {
        g_object_unref(nib);
        return false;
    }
    GObject* window = gtk_builder_get_object(nib, "window");
    GObject* outline = gtk_builder_get_object(nib, "categoryView");
    GObject* slider = gtk_builder_get_object(nib, "zoomSlider");
    GObject* grid = gtk_builder_get_object(nib, "thumbnailGrid");
    // The order of the tests matters: the model and parent lookups run only after the type check
    // they need. A missing object is null and fails its check, and at that point nothing has been
    // stored in a member yet.
    const bool complete = GTK_IS_WINDOW(window) && GTK_IS_TREE_VIEW(outline) &&
                          GTK_IS_TREE_STORE(gtk_tree_view_get_model(GTK_TREE_VIEW(outline))) &&
                          GTK_IS_RANGE(slider) && GTK_IS_DRAWING_AREA(grid) &&
                          GTK_IS_VIEWPORT(gtk_widget_get_parent(GTK_WIDGET(grid)));
    if (!complete) {
        if (GTK_IS_WIDGET(window)) gtk_widget_destroy(GTK_WIDGET(window));
        g_object_unref(nib);
        return false;
    }
    mWindow = GTK_WINDOW(window);
    mCategoryView = std::make_unique<cp_OutlineView>(GTK_TREE_VIEW(outline));
    mZoomSlider = GTK_RANGE(slider);
    mThumbnailController = std::make_unique<cp_ThumbnailViewController>();
    mThumbnailController->awakeFromNib(GTK_WIDGET(grid));
    // The grid takes the keys first: a tree view given the focus would select its first row,
    // and no category is shown until one is chosen or remembered.
    gtk_window_set_focus(mWindow, GTK_WIDGET(grid));
    AwakeFromNib(nib);
    g_object_unref(nib);
    return true;
}

void cp_ChooseProjectsController::AwakeFromNib(GtkBuilder* nib) {
    gtk_builder_add_callback_symbols(nib, "onFinish", G_CALLBACK(OnFinishClicked), "onCancel",
                                     G_CALLBACK(OnCancelClicked), "onHelp",
                                     G_CALLBACK(OnHelpClicked), "onZoom", G_CALLBACK(OnZoomChanged),
                                     "windowWillClose", G_CALLBACK(OnDeleteEvent), nullptr);
    gtk_builder_connect_signals(nib, this);

    if (CFStringRef title = mAppController.Get()->GetDialogTitle())
        if (const auto text = cp_TextOfString(title)) gtk_window_set_title(mWindow, text->c_str());

    // From here the order counts: the rows need the data source, and the selection handler and the
    // delegate are in place before loadPreferences, so that a selection made while it runs reaches
    // the grid.
    mCategoryView->setDataSource(mCategoryDataSource.get());
    mCategoryView->setSelectionDidChange([this] { outlineViewSelectionDidChange(); });
    mCategoryView->reloadData();
    mThumbnailController->setDelegate(this);
    registerPreferences();
    loadPreferences();
}

bool cp_ChooseProjectsController::isRunningModal() const {
    // The loop pointer is set only while runModal is active, so the null test must come first.
    return mModalLoop != nullptr && g_main_loop_is_running(mModalLoop);
}

// Blocks, while GTK still handles events, until the loop is quit. The result is 0 for Finish and
// Cancel alike; the chosen layout reaches the program only through InstantiateDocument.
int cp_ChooseProjectsController::runModal() {
    gtk_window_present(mWindow);
    mModalLoop = g_main_loop_new(nullptr, FALSE);
    g_main_loop_run(mModalLoop);
    g_main_loop_unref(mModalLoop);
    mModalLoop = nullptr;
    savePreferences();
    return 0;
}

void cp_ChooseProjectsController::StopModal() {
    if (isRunningModal()) g_main_loop_quit(mModalLoop);
    // The frame is read while the window is still shown; a second call finds it hidden and leaves
    // mClosedFrame as it is.
    if (gtk_widget_get_visible(GTK_WIDGET(mWindow))) {
        mClosedFrame = cp_FrameText(cp_WindowFrame(mWindow));
        gtk_widget_hide(GTK_WIDGET(mWindow));
    }
}

void cp_ChooseProjectsController::outlineViewSelectionDidChange() {
    cp_BrowseCategory* item = mCategoryView->itemAtRow(mCategoryView->selectedRow());
    // When the selected row yields no item, the grid keeps the layouts it already has.
    if (item != nullptr) mThumbnailController->setLayoutCollection(item->layoutCollection());
}

void cp_ChooseProjectsController::onZoom() {
    mThumbnailController->setZoom(gtk_range_get_value(mZoomSlider));
}

void cp_ChooseProjectsController::onFinish() {
    // Without a selected item the chooser just closes. The held item keeps its URL alive during
    // the call, which runs before the loop is stopped and the window hidden.
    if (const auto item = mThumbnailController->selectedItem())
        mAppController.Get()->InstantiateDocument(item->url());
    StopModal();
}

// Reached through the thumbnail controller, whose delegate is set to this object in AwakeFromNib.
void cp_ChooseProjectsController::itemDoubleClicked() {
    onFinish();
}

void cp_ChooseProjectsController::onCancel() {
    StopModal();
}

void cp_ChooseProjectsController::onHelp() {
    mAppController.Get()->ShowHelp(kHelpIDChooseProject);
}

void cp_ChooseProjectsController::windowWillClose() {
    StopModal();
}
