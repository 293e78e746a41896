/*
 * Starts programs through GLib's spawn call and opens documents through GIO's application records.
 * LaunchApplication passes through LaunchProgram to LaunchProgramIn, which builds the argument
 * vector and, on request, has the main loop report the program's end. The document functions test
 * files with stat, find an application and launch it with a list of files. ResultOf turns a GLib
 * error into the result code where one is returned. No state is kept between calls except the end
 * watches, which need a running GLib main loop to fire.
 */
#include "Platform/Processes/Launching.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Files/Files.h"

#include <gio/gio.h>
#include <glib.h>

#include <algorithm>
#include <memory>
#include <sys/stat.h>
#include <sys/wait.h>

namespace {

// The deleters let unique_ptr own GLib objects, so early returns release them. unique_ptr does not
// call a deleter on null, so an unset error needs no test.
struct GErrorFree {
    void operator()(GError* e) const { g_error_free(e); }
};
struct GFree {
    void operator()(gchar* p) const { g_free(p); }
};
struct GObjectUnref {
    void operator()(gpointer p) const { g_object_unref(p); }
};
using ErrorPtr = std::unique_ptr<GError, GErrorFree>;
using StringPtrG = std::unique_ptr<gchar, GFree>;
using FilePtr = std::unique_ptr<GFile, GObjectUnref>;
using FileInfoPtr = std::unique_ptr<GFileInfo, GObjectUnref>;
using AppInfoPtr = std::unique_ptr<GAppInfo, GObjectUnref>;

// The desktop's default application for the file's content type; null when there is none.
AppInfoPtr DefaultApplicationOf(GFile* file) {
    FileInfoPtr info(g_file_query_info(file, G_FILE_ATTRIBUTE_STANDARD_CONTENT_TYPE,
                                       G_FILE_QUERY_INFO_NONE, nullptr, nullptr));
    // The type string belongs to the info record, which therefore has to outlive the lookup below.
    // A failed query leaves info null and ends as no application.
    const char* type = info != nullptr ? g_file_info_get_content_type(info.get()) : nullptr;
    return AppInfoPtr(type != nullptr ? g_app_info_get_default_for_type(type, FALSE) : nullptr);
}

// The files that one application opens in one launch.
struct LaunchGroup {
    AppInfoPtr application;
    // Owns the file objects; the list built for the launch only borrows them.
    std::vector<FilePtr> files;
    // The caller's spelling of each file, kept so that a failed launch can be reported in the
    // caller's own strings.
    std::vector<std::string> paths;
};

// The one place where GLib's failures become the platform's result codes.
OSErr ResultOf(const GError* error) {
    if (error == nullptr) return noErr;
    // Error codes are numbered separately in each domain, so the domain has to be tested before
    // the code means anything.
    if (error->domain == G_SPAWN_ERROR) {
        switch (error->code) {
        case G_SPAWN_ERROR_NOENT:
        case G_SPAWN_ERROR_NOTDIR:
            return fnfErr;
        case G_SPAWN_ERROR_ACCES:
        case G_SPAWN_ERROR_PERM:
        case G_SPAWN_ERROR_ISDIR:
            return permErr;
        case G_SPAWN_ERROR_NOMEM:
            return memFullErr;
        // A working directory that cannot be entered has its own spawn code and lands here, so it
        // gives ioErr and not fnfErr.
        default:
            return ioErr;
        }
    }
    if (error->domain == G_IO_ERROR) {
        switch (error->code) {
        case G_IO_ERROR_NOT_FOUND:
            return fnfErr;
        case G_IO_ERROR_PERMISSION_DENIED:
            return permErr;
        case G_IO_ERROR_NOT_SUPPORTED:
        // GIO's general failure code is grouped with the unsupported case, so both reach the
        // caller as a missing application.
        case G_IO_ERROR_FAILED:
            return kLSApplicationNotFoundErr;
        default:
            return ioErr;
        }
    }
    return ioErr;
}

// The POSIX path of the item the specification names.
OSErr PathOf(const FSSpec& spec, std::string& path) {
    FSRef ref;
    if (OSErr err = FSpMakeFSRef(&spec, &ref)) return err;
    std::vector<UInt8> buffer(4096);
    if (OSErr err = FSRefMakePath(&ref, buffer.data(), UInt32(buffer.size()))) return err;
    // Assigned only after both calls succeed, so on an error the caller's string is unchanged.
    path = reinterpret_cast<const char*>(buffer.data());
    return noErr;
}

// Who is told of a launched program's end.
struct EndWatch {
    ProgramEndProc onEnd;
    void* refCon;
    // A copy of the number, so the watch does not depend on the caller's variable still existing
    // when the program ends.
    ProcessSerialNumber program;
};

// The main loop calls this once with the raw wait status, which the wait macros must decode. A
// program that exits with 3 gives exited true, status 3, signal 0; one killed by SIGKILL gives
// exited false, status 0, signal 9. The watch is still valid during onEnd, because GLib calls
// DeleteWatch only when it drops the source.
void ProgramEnded(GPid pid, gint waitStatus, gpointer data) {
    const auto* watch = static_cast<const EndWatch*>(data);
    g_spawn_close_pid(pid);
    ProgramEnd end{};
    end.exited = WIFEXITED(waitStatus);
    end.status = end.exited ? WEXITSTATUS(waitStatus) : 0;
    end.signal = WIFSIGNALED(waitStatus) ? WTERMSIG(waitStatus) : 0;
    watch->onEnd(watch->program, end, watch->refCon);
}

void DeleteWatch(gpointer data) {
    delete static_cast<EndWatch*>(data);
}

} // namespace

// With no onEnd there is no watch, and the empty directory makes the program inherit the caller's.
OSErr LaunchProgram(const std::string& path, const std::vector<std::string>& arguments,
                    ProcessSerialNumber* launched) {
    return LaunchProgramIn(path, arguments, {}, nullptr, nullptr, launched);
}

OSErr LaunchProgramIn(const std::string& path, const std::vector<std::string>& arguments,
                      const std::string& workingDirectory, ProgramEndProc onEnd, void* refCon,
                      ProcessSerialNumber* launched) {
    // The path is used as given: the flags chosen below do not ask for a PATH search, so a bare
    // name is not looked up there.
    if (path.empty() || launched == nullptr) return paramErr;
    std::vector<gchar*> argv;
    // GLib's signature wants non-const strings, hence the casts. The vector only borrows the
    // characters, so path and arguments must stay unchanged until the spawn call returns. The path
    // also serves as the program's own name, argv[0].
    argv.push_back(const_cast<gchar*>(path.c_str()));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<gchar*>(argument.c_str()));
    // The spawn call finds the end of the vector by this null entry.
    argv.push_back(nullptr);

    // Without G_SPAWN_DO_NOT_REAP_CHILD the program is started through an intermediate
    // process that GLib reaps, so it never lingers as a zombie of ours. A caller who asks for
    // the end gets the program as our own child instead, reaped by the child watch.
    const GSpawnFlags flags = onEnd != nullptr ? G_SPAWN_DO_NOT_REAP_CHILD : G_SPAWN_DEFAULT;
    GPid pid = 0;
    GError* raw = nullptr;
    g_spawn_async(workingDirectory.empty() ? nullptr : workingDirectory.c_str(), argv.data(),
                  nullptr, flags, nullptr, nullptr, &pid, &raw);
    ErrorPtr error(raw);
    // A failed start leaves here, before the serial number is written or a watch is created.
    if (OSErr err = ResultOf(error.get())) return err;
    *launched = {1, UInt32(pid)}; // a real process: high half 1, low half its id
    if (onEnd != nullptr) {
        // Ownership passes to the main loop source, which frees the watch through DeleteWatch. A
        // program that ends before the watch is added is still noticed, since as an unreaped child
        // it keeps its status.
        auto* watch = new EndWatch{onEnd, refCon, *launched};
        g_child_watch_add_full(G_PRIORITY_DEFAULT, pid, ProgramEnded, watch, DeleteWatch);
    }
    return noErr;
}

OSErr LaunchApplication(LaunchPBPtr launchParams) {
    // The null test must come first, since the other tests read the block.
    if (launchParams == nullptr || launchParams->launchBlockID != extendedBlock ||
        launchParams->launchEPBLength < extendedBlockLen || launchParams->launchAppSpec == nullptr)
        return paramErr;
    const AppParameters* parameters = launchParams->launchAppParameters;
    // A parameter record with an empty message is accepted, and nothing of it reaches the program.
    if (parameters != nullptr && parameters->messageLength != 0) return paramErr;
    std::string path;
    if (OSErr err = PathOf(*launchParams->launchAppSpec, path)) return err;
    // A local number, so the block's fields change only once the launch has succeeded.
    ProcessSerialNumber launched;
    if (OSErr err = LaunchProgram(path, {}, &launched)) return err;
    launchParams->launchProcessSN = launched;
    launchParams->launchPreferredSize = 0;
    launchParams->launchMinimumSize = 0;
    launchParams->launchAvailableSize = 0;
    return noErr;
}

bool HasDefaultApplicationForName(const std::string& name) {
    if (name.empty()) return false;
    // No file data is passed, so the guess rests on the name, mainly its extension.
    StringPtrG type(g_content_type_guess(name.c_str(), nullptr, 0, nullptr));
    if (type == nullptr) return false;
    return AppInfoPtr(g_app_info_get_default_for_type(type.get(), FALSE)) != nullptr;
}

namespace {

// The installed application of the desktop entry id; null when there is none.
AppInfoPtr DesktopEntryApplication(const std::string& desktopID) {
    AppInfoPtr found;
    // The list holds a reference to each application, and freeing it below drops them all. The
    // match therefore takes a reference of its own, or the returned pointer would dangle.
    GList* all = g_app_info_get_all();
    for (GList* item = all; item != nullptr; item = item->next) {
        auto* application = static_cast<GAppInfo*>(item->data);
        const char* id = g_app_info_get_id(application);
        // The first match is kept. Ids can be null, so that is tested before the comparison.
        if (found == nullptr && id != nullptr && desktopID == id)
            found.reset(G_APP_INFO(g_object_ref(application)));
    }
    g_list_free_full(all, g_object_unref);
    return found;
}

} // namespace

bool IsDesktopEntryInstalled(const std::string& desktopID) {
    return !desktopID.empty() && DesktopEntryApplication(desktopID) != nullptr;
}

OSErr OpenFilesWithDesktopEntry(const std::string& desktopID,
                                const std::vector<std::string>& paths) {
    // An empty id skips the scan of installed applications.
    AppInfoPtr application = desktopID.empty() ? AppInfoPtr() : DesktopEntryApplication(desktopID);
    if (application == nullptr) return kLSApplicationNotFoundErr;
    std::vector<FilePtr> files;
    for (const std::string& path : paths) {
        struct stat info;
        // Every file is checked before anything is launched. stat follows symbolic links, so a
        // link whose target is gone counts as missing.
        if (path.empty() || stat(path.c_str(), &info) != 0) return fnfErr;
        files.emplace_back(g_file_new_for_path(path.c_str()));
    }
    // The list borrows the file pointers: g_list_free below frees only its nodes, and the files
    // vector releases the objects. With no paths the list stays null and the application is
    // started without files.
    GList* list = nullptr;
    for (const FilePtr& file : files)
        list = g_list_append(list, file.get());
    GError* raw = nullptr;
    g_app_info_launch(application.get(), list, nullptr, &raw);
    ErrorPtr error(raw);
    g_list_free(list);
    return ResultOf(error.get());
}

OSErr OpenWithDefaultApplication(const std::string& path) {
    struct stat info;
    if (path.empty() || stat(path.c_str(), &info) != 0) return fnfErr;
    FilePtr file(g_file_new_for_path(path.c_str()));
    // The URI form escapes characters such as spaces, so the file name survives the trip through a
    // URI.
    StringPtrG uri(g_file_get_uri(file.get()));
    GError* raw = nullptr;
    g_app_info_launch_default_for_uri(uri.get(), nullptr, &raw);
    ErrorPtr error(raw);
    return ResultOf(error.get());
}

void OpenFilesWithDefaultApplications(const std::vector<std::string>& paths,
                                      std::vector<std::string>& notOpened) {
    std::vector<LaunchGroup> groups;
    // Filled in two passes, first the missing or unclaimed files and then the failed launches, so
    // its order is not the caller's. The last loop walks paths again to restore it, appending to
    // notOpened without clearing it.
    std::vector<std::string> untaken;
    for (const std::string& path : paths) {
        struct stat info;
        if (path.empty() || stat(path.c_str(), &info) != 0) {
            untaken.push_back(path);
            continue;
        }
        FilePtr file(g_file_new_for_path(path.c_str()));
        AppInfoPtr application = DefaultApplicationOf(file.get());
        if (application == nullptr) {
            untaken.push_back(path);
            continue;
        }
        // Each lookup can return a different object for the same application, so groups are
        // matched with g_app_info_equal and not by pointer. For a.txt, b.png and c.txt with one
        // editor and one viewer, this gives two launches: a.txt with c.txt, then b.png.
        auto group = std::find_if(groups.begin(), groups.end(), [&](const LaunchGroup& g) {
            return g_app_info_equal(g.application.get(), application.get());
        });
        if (group == groups.end()) {
            groups.push_back(LaunchGroup{std::move(application), {}, {}});
            // push_back may move the groups and invalidate the iterator, so it is taken anew.
            group = std::prev(groups.end());
        }
        group->files.push_back(std::move(file));
        group->paths.push_back(path);
    }
    for (const LaunchGroup& group : groups) {
        GList* files = nullptr;
        for (const FilePtr& file : group.files)
            files = g_list_append(files, file.get());
        GError* raw = nullptr;
        const gboolean launched = g_app_info_launch(group.application.get(), files, nullptr, &raw);
        ErrorPtr error(raw);
        g_list_free(files);
        // A launch succeeds or fails as a whole, so each path of the group is reported.
        if (!launched) untaken.insert(untaken.end(), group.paths.begin(), group.paths.end());
    }
    // In the order given.
    for (const std::string& path : paths)
        if (std::find(untaken.begin(), untaken.end(), path) != untaken.end())
            notOpened.push_back(path);
}
