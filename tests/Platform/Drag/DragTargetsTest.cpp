// The targets a drag's item is offered under and the bytes of each: private flavors as they
// are, text also as UTF-8, and web and mail addresses also as a URI list.

#include "Platform/Drag/Drag.h"

#include "Platform/Core/MacErrors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Offers does the work: it makes a drag of one item with one flavor, asks DragItemTargets for the
// target names and DragItemTargetData for the bytes of each, and returns the pairs. The tests
// compare these lists whole, so an extra target, a missing one or another order fails. Equality
// and printing of an Offer are defined here for those comparisons.
constexpr FlavorType kText = FourCC("TEXT");
const std::string kTextTarget = DragFlavorTarget(kText);

struct Offer {
    std::string target;
    std::string data;
};

// Every target of the drag's one item with its bytes.
std::vector<Offer> Offers(FlavorType type, const std::string& bytes, bool withData = true) {
    DragRef drag = nullptr;
    // Checked with EXPECT, since the ASSERT macros return without a value and cannot be used in a
    // function that returns one.
    EXPECT_EQ(NewDrag(&drag), noErr);
    EXPECT_EQ(AddDragItemFlavor(drag, 1, type, withData ? bytes.data() : nullptr,
                                withData ? Size(bytes.size()) : 0, 0),
              noErr);
    std::vector<Offer> offers;
    for (const std::string& target : DragItemTargets(drag, 1)) {
        // Stays in place when the call below gives no data, so a target without bytes shows up in
        // the list instead of being lost.
        std::string data = "(none)";
        DragItemTargetData(drag, 1, target, data);
        offers.push_back({target, data});
    }
    std::string ignored;
    // Checked on each call, whatever the flavor: a target that was not offered gives no data, and
    // an item the drag lacks has no targets.
    EXPECT_FALSE(DragItemTargetData(drag, 1, "text/html", ignored));
    EXPECT_TRUE(DragItemTargets(drag, 2).empty());
    DisposeDrag(drag);
    return offers;
}

bool operator==(const Offer& a, const Offer& b) {
    return a.target == b.target && a.data == b.data;
}

// Found by GoogleTest through the type's namespace, so a failed comparison shows each target
// beside its data.
void PrintTo(const Offer& offer, std::ostream* out) {
    *out << offer.target << " = " << testing::PrintToString(offer.data);
}

TEST(DragTargets, TextIsOfferedAsUTF8AndAddressesAsURIs) {
    struct Case {
        const char* name;
        std::string macRoman;
        std::vector<Offer> offers;
    };
    const std::string utf8 = "text/plain;charset=utf-8";
    // In the URI list even a single address ends in CR LF. The text targets turn 8E into C3 A9 and
    // the carriage return into a line feed. A file address and a bare pair of brackets count as
    // text and bring no URI list.
    const Case cases[] = {
        {"a web address",
         "http://example.org/",
         {{kTextTarget, "http://example.org/"},
          {utf8, "http://example.org/"},
          {"UTF8_STRING", "http://example.org/"},
          {"text/uri-list", "http://example.org/\r\n"}}},
        {"a mail address",
         "mailto:someone@example.org",
         {{kTextTarget, "mailto:someone@example.org"},
          {utf8, "mailto:someone@example.org"},
          {"UTF8_STRING", "mailto:someone@example.org"},
          {"text/uri-list", "mailto:someone@example.org\r\n"}}},
        // A Mac Roman e-acute (0x8E) and a carriage return; not an address.
        {"a caf\xC3\xA9 with two lines",
         "Caf\x8E\rNext",
         {{kTextTarget, "Caf\x8E\rNext"},
          {utf8, "Caf\xC3\xA9\nNext"},
          {"UTF8_STRING", "Caf\xC3\xA9\nNext"}}},
        {"an address of another scheme",
         "file:///etc/passwd",
         {{kTextTarget, "file:///etc/passwd"},
          {utf8, "file:///etc/passwd"},
          {"UTF8_STRING", "file:///etc/passwd"}}},
        {"brackets alone", "<>", {{kTextTarget, "<>"}, {utf8, "<>"}, {"UTF8_STRING", "<>"}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Offers(kText, c.macRoman), c.offers) << c.name;
}

TEST(DragTargets, OtherFlavorsAndFlavorsWithoutDataKeepTheirPrivateTargetOnly) {
    // The same address that gives four targets as TEXT gives one here, as the type decides before
    // the content does.
    EXPECT_EQ(Offers(FourCC("Sit#"), "http://example.org/"),
              (std::vector<Offer>{{DragFlavorTarget(FourCC("Sit#")), "http://example.org/"}}));
    // Without data there is no text to convert or to test for an address, so the UTF-8 and URI
    // targets are not offered, while the private one is still listed.
    EXPECT_EQ(Offers(kText, "", false), (std::vector<Offer>{{kTextTarget, "(none)"}}));
}

} // namespace
