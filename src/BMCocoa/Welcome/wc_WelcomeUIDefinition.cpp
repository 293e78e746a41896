/*
 * Turns the description file into a filled welcome window. employDefinition reads the whole file
 * and hands it to the parser, whose begin callback receives the definition object as its context
 * and passes each element's attributes to the method for the background or for a button. Both
 * methods act on the one target window and clear a shared success flag when a picture cannot be
 * loaded, but building goes on, so one run logs each picture that failed. Clicks reach the
 * controller later, through the shared instance.
 */
#include "BMCocoa/Welcome/wc_WelcomeUIDefinition.h"

#include "BMCocoa/Welcome/WelcomeXMLParser.h"
#include "BMCocoa/Welcome/wc_WelcomeController.h"
#include "Platform/CoreFoundation/Bundles/CFBundle.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>

namespace {

// Coordinates and sizes are kept within what a window can hold.
constexpr double kLargestCoordinate = 32767;

// A picture among the program's resources, by its name (with ".png" added to a name without an
// extension when the name alone is no file); a new reference, or null.
GdkPixbuf* ImageNamed(const std::string& name) {
    // The name "logo" is looked up as it stands and then as "logo.png"; "logo.jpg" contains a
    // point and gets the first lookup only. A file that is found but cannot be decoded also gives
    // null, so callers treat it like a missing one.
    CFBundleRef main = CFBundleGetMainBundle();
    CFStringRef text = CFStringCreateFromUTF8(name);
    CFURLRef url = CFBundleCopyResourceURL(main, text, nullptr, nullptr);
    if (url == nullptr && name.find('.') == std::string::npos)
        url = CFBundleCopyResourceURL(main, text, CFSTR("png"), nullptr);
    CFRelease(text);
    if (url == nullptr) return nullptr;
    GdkPixbuf* image = gdk_pixbuf_new_from_file(CFURLToPath(url).c_str(), nullptr);
    CFRelease(url);
    return image;
}

// Holds a picture reference for the length of a call.
struct Picture {
    // Owns one reference and drops it at the end of the scope, on early returns too. Copying is
    // barred because two owners would release the same reference twice.
    explicit Picture(GdkPixbuf* image) : image(image) {}
    ~Picture() {
        if (image != nullptr) g_object_unref(image);
    }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    GdkPixbuf* image;
};

// Null means the attribute is absent, which callers tell apart from an empty value. The pointer
// leads into the map and is good only as long as the map is unchanged.
const std::string* Find(const wc_WelcomeUIDefinition::Attributes& attributes, const char* key) {
    const auto found = attributes.find(key);
    return found == attributes.end() ? nullptr : &found->second;
}

// The number of the text's leading numeric part (after white space: a sign, digits, a point,
// digits and an exponent), 0 when there is none.
double NumberValue(const std::string* text) {
    if (text == nullptr) return 0;
    size_t at = text->find_first_not_of(" \t\n\r");
    if (at == std::string::npos) return 0;
    const size_t sign = at;
    if ((*text)[at] == '+' || (*text)[at] == '-') ++at;
    // Requiring a digit or a point here keeps out the words "inf" and "nan", which from_chars
    // would accept, and a second sign: "+-5" gives 0.
    if (at == text->size() ||
        !(std::isdigit(static_cast<unsigned char>((*text)[at])) || (*text)[at] == '.'))
        return 0;
    // from_chars takes a minus sign but no plus.
    const char* first = text->data() + ((*text)[sign] == '-' ? sign : at);
    const char* last = text->data() + text->size();
    double value = 0;
    // Reading stops at the first character that does not fit, so "12px" gives 12 and "+7.5" gives
    // 7.5. A lone point or a value too large for a double, such as "1e999", gives 0.
    const auto read = std::from_chars(first, last, value, std::chars_format::general);
    if (read.ec != std::errc() || !std::isfinite(value)) return 0;
    return value;
}

// Clamping comes before rounding so that the result fits an int: 40000 becomes 32767. Halves round
// away from zero, 2.5 to 3 and -2.5 to -3.
int Coordinate(double value) {
    return int(std::lround(std::clamp(value, -kLargestCoordinate, kLargestCoordinate)));
}

void Log(const char* format, const std::string& name) {
    std::fprintf(stderr, format, name.c_str());
    std::fputc('\n', stderr);
}

// The context is the definition that employDefinition passed to the parser. Nodes other than these
// two elements are skipped without counting as a failure.
void* xmlBeginStructure(const WelcomeXML::Node& node, void* context) {
    auto* definition = static_cast<wc_WelcomeUIDefinition*>(context);
    if (node.isElement && node.name == "Welcome")
        definition->setTargetWindowProperties(node.attributes);
    else if (node.isElement && node.name == "button")
        definition->addTargetWindowButton(node.attributes);
    return context;
}
void xmlAddChild(void*, void*, void*) {}
void xmlEndStructure(void*, void*) {}
bool xmlHandleError(void*) {
    return false;
}

bool ReadFile(const std::string& path, std::string& bytes) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return !file.bad();
}

} // namespace

bool wc_WelcomeUIDefinition::employDefinition(const std::string& path, wc_WelcomeWindow& window) {
    wc_WelcomeUIDefinition definition(window);
    std::string bytes;
    if (!ReadFile(path, bytes)) {
        std::fprintf(stderr, "*** Welcome screen failure, failed to create CFXMLParser ***\n");
        return false;
    }
    const WelcomeXML::CallBacks callBacks{xmlBeginStructure, xmlAddChild, xmlEndStructure,
                                          xmlHandleError};
    const bool parsed = WelcomeXML::Parse(bytes, callBacks, &definition);
    // A well-formed file still fails when a picture was missing; the window then keeps whatever
    // was built so far.
    return parsed && definition.Succeeded();
}

wc_WelcomeUIDefinition::Action wc_WelcomeUIDefinition::stringToSelector(const std::string& name) {
    // The trailing colon is part of the key, so "onHelp" without it finds nothing. The table is
    // built once, on the first call.
    static const std::map<std::string, Action> actions = {
        {"onDesignFromScratch:", &wc_WelcomeController::onDesignFromScratch},
        {"onUseReadyMade:", &wc_WelcomeController::onUseReadyMade},
        {"onCloseDialog:", &wc_WelcomeController::onCloseDialog},
        {"onQuit:", &wc_WelcomeController::onQuit},
        {"onOpenFile:", &wc_WelcomeController::onOpenFile},
        {"onTutorial:", &wc_WelcomeController::onTutorial},
        {"onHelp:", &wc_WelcomeController::onHelp},
    };
    const auto found = actions.find(name);
    return found == actions.end() ? nullptr : found->second;
}

void wc_WelcomeUIDefinition::setTargetWindowProperties(const Attributes& attributes) {
    const std::string* name = Find(attributes, "image");
    Picture background(name != nullptr ? ImageNamed(*name) : nullptr);
    if (background.image == nullptr) {
        mSucceeded = false;
        Log("*** Welcome screen failure, failed find background image %s ***",
            name != nullptr ? *name : std::string("(null)"));
        // The window keeps its earlier size and background, and later buttons are still added to
        // it.
        return;
    }
    mTargetWindow.SetContentSize(gdk_pixbuf_get_width(background.image),
                                 gdk_pixbuf_get_height(background.image));
    // The window takes its own reference, so the one held by background can be released on return.
    mTargetWindow.SetBackgroundImage(background.image);
}

void wc_WelcomeUIDefinition::addTargetWindowButton(const Attributes& attributes) {
    double x = NumberValue(Find(attributes, "x"));
    double y = NumberValue(Find(attributes, "y"));
    const std::string* onclick = Find(attributes, "onclick");
    const Action action = onclick != nullptr ? stringToSelector(*onclick) : nullptr;

    double width = 0;
    double height = 0;
    Picture image(nullptr), pressed(nullptr), rollover(nullptr);
    const std::string* imageName = Find(attributes, "image");
    const std::string* pressedName = Find(attributes, "pressed");
    const std::string* rolloverName = Find(attributes, "rollover");
    // Pressed and rollover pictures count only beside a normal one; without an "image" attribute
    // their names are not even looked up.
    if (imageName != nullptr) {
        image.image = ImageNamed(*imageName);
        if (image.image != nullptr) {
            width = gdk_pixbuf_get_width(image.image);
            height = gdk_pixbuf_get_height(image.image);
        } else {
            mSucceeded = false;
            Log("*** Welcome screen failure, failed find button image %s ***", *imageName);
        }
        if (pressedName != nullptr && (pressed.image = ImageNamed(*pressedName)) == nullptr) {
            mSucceeded = false;
            Log("*** Welcome screen failure, failed find button image %s ***", *pressedName);
        }
        if (rolloverName != nullptr && (rollover.image = ImageNamed(*rolloverName)) == nullptr) {
            mSucceeded = false;
            Log("*** Weclome screen failure, failed find buttom rollover image %s ***",
                *rolloverName);
        }
    }
    const std::string* title = Find(attributes, "title");
    // Explicit sizes override the picture's, each on its own: a 120 by 40 picture with width "200"
    // gives 200 by 40. Text that is no number gives 0, and Show hides a button without area.
    if (const std::string* text = Find(attributes, "width")) width = NumberValue(text);
    if (const std::string* text = Find(attributes, "height")) height = NumberValue(text);
    // IsFlipped returns true, so y stays as the file gives it, counted from the top.
    if (!mTargetWindow.IsFlipped()) y = mTargetWindow.ContentHeight() - y - height;

    const wc_RolloverButton::Frame frame{Coordinate(x), Coordinate(y),
                                         Coordinate(std::max(width, 0.0)),
                                         Coordinate(std::max(height, 0.0))};
    auto button = std::make_unique<wc_RolloverButton>(frame);
    // The controller is looked up at the click because it is not yet shared while the window is
    // being built. A missing or unknown "onclick" leaves a button that does nothing.
    button->setAction([action] {
        wc_WelcomeController* target = wc_WelcomeController::sharedController();
        if (target != nullptr && action != nullptr) (target->*action)();
    });
    if (imageName != nullptr) {
        button->setImage(image.image);
        button->setAlternateImage(pressed.image);
        button->setRolloverImage(rollover.image);
        button->setTitle("");
        button->setHighlightsBy(pressed.image != nullptr ? wc_RolloverButton::Highlight::kContents
                                                         : wc_RolloverButton::Highlight::kPushIn);
    }
    // Set after the picture branch, which empties the title, so a picture button can still carry
    // one.
    if (title != nullptr) button->setTitle(*title);
    mTargetWindow.AddButton(std::move(button));
}
