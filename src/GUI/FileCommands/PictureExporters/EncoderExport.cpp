/*
 * Runs one export through the platform's exporter component: lock the pixels, open, set output,
 * input and type, configure, export. Two guard objects undo the lock and the opening, so that a
 * throw from CheckExporterStep or from configure leaves nothing locked or open.
 */
#include "GUI/FileCommands/PictureExporters/EncoderExport.h"

#include "GUI/FileCommands/PictureExporters/ExporterFailures.h"

namespace {

// The component, closed when the block ends.
class StComponent {
public:
    explicit StComponent(GraphicsExportComponent component) : mComponent(component) {}
    ~StComponent() {
        if (mComponent != nullptr) CloseComponent(mComponent);
    }
    // A copy would close the same component twice.
    StComponent(const StComponent&) = delete;
    StComponent& operator=(const StComponent&) = delete;

private:
    GraphicsExportComponent mComponent;
};

// The world's pixels, unlocked when the block ends.
class StWorldPixels {
public:
    explicit StWorldPixels(const LGWorld& world) : mWorld(world), mLocked(world.LockPixels()) {}
    ~StWorldPixels() {
        // A failed lock is not followed by an unlock.
        if (mLocked) mWorld.UnlockPixels();
    }
    StWorldPixels(const StWorldPixels&) = delete;
    StWorldPixels& operator=(const StWorldPixels&) = delete;
    bool Locked() const { return mLocked; }

private:
    const LGWorld& mWorld;
    bool mLocked;
};

} // namespace

bool ExportWorld(const LGWorld& world, OSType format, const FSSpec& file,
                 const EncoderStepCodes& codes,
                 const std::function<void(GraphicsExportComponent)>& configure) {
    const StWorldPixels pixels(world);
    if (!pixels.Locked()) return false;
    GraphicsExportComponent component = nullptr;
    CheckExporterStep(OpenADefaultComponent(GraphicsExporterComponentType, format, &component),
                      codes.open);
    // Made after the pixels guard and thus destroyed first: the component, which was given the
    // pixel map, is closed before the pixels are unlocked.
    const StComponent closed(component);
    CheckExporterStep(GraphicsExportSetOutputFile(component, &file), codes.outputFile);
    CheckExporterStep(
        GraphicsExportSetInputPixMap(component, GetGWorldPixMap(world.GetMacGWorld())),
        codes.inputPixMap);
    CheckExporterStep(GraphicsExportSetOutputFileTypeAndCreator(component, format, 0),
                      codes.typeAndCreator);
    // Comes after the common settings and just before the export; an empty function is skipped.
    if (configure) configure(component);
    unsigned long written = 0;
    CheckExporterStep(GraphicsExportDoExport(component, &written), codes.exportStep);
    return true;
}
