// The actions that insert, paste, duplicate, clear and restyle sites, headless: each one as a
// case of a table, checked for its change, then undone to the state before field by field and
// redone to the change; the lists that paste nothing; and the filling of text sites.

#include "GUI/Document/Actions/ActionsTestSupport.h"

#include "GUI/EditCommands/Actions/SClearSitesAction.h"
#include "GUI/EditCommands/Actions/SEditGraphicAction.h"
#include "GUI/EditCommands/Actions/SInsertBasedSitesAction.h"
#include "GUI/EditCommands/Actions/SInsertSiteAction.h"
#include "GUI/EditCommands/Actions/SPasteIntoSiteAction.h"
#include "GUI/EditCommands/Actions/SPasteSitesAction.h"
#include "GUI/EditCommands/Actions/SPasteTextAction.h"

#include "GUI/Serialization/ClipboardSiteItem.h"
#include "GUI/Serialization/ClipboardSiteSupport.h"
#include "GUI/Serialization/SClipboardSiteFormatter.h"
#include "GUI/Sites/ModelTypes.h"

#include "Support/ThrowsCode.h"

#include <functional>

using namespace ActionsTest;

namespace {

// Both kinds are handed to MakeProject. The kSign cases below expect pasted text to stay byte for
// byte, while the kLabels cases expect it to be split into one record per label, so switching a
// case's kind changes which rules its check must state.
const ProjectKind kSign{"sign", &sSign, 1};
const ProjectKind kLabels{"postcard_labels", &sPostcard, 2};

// A block the test owns.
class Block {
public:
    // Takes over the handle: the destructor disposes it, so the caller must not.
    explicit Block(Handle handle) : mHandle(handle) {}
    // The handle is exactly as long as the string, with no NUL added, so a text that needs an
    // ending NUL must get it from the code under test. An empty string gives a zero-length handle
    // and skips the copy.
    explicit Block(const std::string& bytes) : mHandle(NewHandle(Size(bytes.size()))) {
        if (!bytes.empty()) std::memcpy(*mHandle, bytes.data(), bytes.size());
    }
    ~Block() { DisposeHandle(mHandle); }
    // A copy would hold the same handle and dispose it a second time.
    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;
    // Lends the handle to a call that takes one. The Block still owns it, so it must outlive that
    // call.
    operator Handle() const { return mHandle; }
    // The length comes from the handle and not from a NUL, so binary list data survives whole.
    std::string Bytes() const { return std::string(*mHandle, size_t(GetHandleSize(mHandle))); }

private:
    Handle mHandle;
};

// The flattened site list of the sites, as the clipboard holds it.
Handle ListOf(const SiteList& sites) {
    MAEList list(nullptr, 0, false);
    SClipboardSiteFormatter(list).Format(sites);
    // The flattened handle belongs to the caller; the tests wrap it in a Block at once.
    return ClipboardSiteTest::FlattenedList(list);
}

HORef<SSite> NewText(const std::string& text) {
    // A text site 600 long and 200 broad with its pivot at the origin, so a test can see whether a
    // paste kept this placement or took another.
    HORef<SSite> site = new SSite(kTextSite, 0, {0, 0}, 600, 200, 1, nullptr);
    CalendarSites::SetText(*site, text);
    return site;
}

// The list of the panel now shown, by reference. Its front is the backmost site and its back the
// topmost one.
SiteList& Sites(SQuilloryPane& pane) {
    return pane.Model()->Panel()->GetSiteList();
}
// Counts from the back of the panel. The place must be below the list's size, since std::next does
// not check it, and places shift when sites are removed or one is put in front.
HORef<SSite> At(SQuilloryPane& pane, long place) {
    return *std::next(Sites(pane).begin(), place);
}
// Turns index 1 into the number GetPanel takes; an index and a face number are not
// interchangeable.
UInt32 SecondFace(SQuilloryPane& pane) {
    return pane.Model()->IndexToFace(1);
}
// Gives the first text from the back, so after a paste on top it still finds the face's own text
// and not the pasted one. Null when the face has none.
HORef<SSite> TextOnFace(SQuilloryPane& pane, UInt32 face) {
    for (const HORef<SSite>& site : pane.Model()->GetPanel(face)->GetSiteList())
        if (site->SiteType() == kTextSite) return site;
    return nullptr;
}

// The text up to its NUL.
std::string Message(const SSite& site) {
    const std::string bytes = SitesTest::Bytes(site.MiscMessage());
    // Without a NUL, find gives npos and the whole block is returned, so this alone does not prove
    // that the message is terminated.
    return bytes.substr(0, bytes.find('\0'));
}

// The shape (current) and the text selected, nothing else.
void SelectShapeAndText(SQuilloryPane& pane) {
    // The test body has already made a selection, which must go first. SetSelection then makes the
    // shape current, and the text is only marked as selected beside it.
    pane.ClearAllSelections();
    pane.SetSelection(At(pane, kShape));
    At(pane, kText)->SetSelected();
    pane.OnSelectionChanged();
}

// One row of the table. The test runs prepare, takes the state, runs act, then runs check with
// that earlier state, so a check can compare against what was there before the action.
struct ActionCase {
    const char* name;
    ProjectKind kind;
    // May be null. Its edits come before the snapshot, so they belong to the state that Undo must
    // restore.
    std::function<void(SQuilloryPane&)> prepare;
    // Builds the action and, for an insertion, runs its site-edit pass.
    std::function<LAction*(SQuilloryPane&)> act;
    // Runs before Undo and Redo and may use ASSERT macros, whose failure leaves only this
    // function; the test body has to pass the failure on.
    std::function<void(SQuilloryPane&, const State& before)> check;
};
// GoogleTest finds this by argument lookup and prints the name in place of the struct's raw bytes.
void PrintTo(const ActionCase& c, std::ostream* out) {
    *out << c.name;
}

// Constructing an insertion is not enough: EditSitesAndUpdate must also run and report success
// before the change can be checked. Returning the base pointer gives the case functions their
// common result type; the test takes ownership.
template <class Action> LAction* Inserted(Action* action) {
    EXPECT_TRUE(action->EditSitesAndUpdate());
    return action;
}

// Fills the site before the action is built around it. The document type decides whether line
// breaks and tabs are converted for label records. The block is gone on return, so Undo and Redo
// must work without it.
LAction* PasteText(SQuilloryPane& pane, const std::string& text) {
    HORef<SSite> site = new SSite(kTextSite, 0, pane.GetInsertPivot(), 600, 200, 1, nullptr);
    const Block block(text);
    SPasteTextAction::PasteTextIntoSite(*site, block, pane.Model()->GetDocType()->UsesLabelInfo());
    return Inserted(new SPasteTextAction(kStrings, &pane, site));
}

void ExpectOnlySelected(SQuilloryPane& pane, const HORef<SSite>& selected) {
    EXPECT_EQ(pane.Model()->SelectedSite(), selected);
    // Walks the whole panel, so a mark left on an older site fails just as a missing mark on the
    // new one does.
    for (const HORef<SSite>& site : Sites(pane))
        EXPECT_EQ(site->CurrentOrGroupSelected(), site == selected);
}

// Each name becomes part of a test's name, so it must be unique and made of letters, digits and
// underscores.
const ActionCase kCases[] = {
    {"insert_on_top", kSign, nullptr,
     [](SQuilloryPane& pane) {
         // Fore shape 3 serves as a tag by which the check recognises the new site.
         return Inserted(new SInsertSiteAction(kStrings, &pane, BoxSite({100, 100}, 200, 200, 3),
                                               SEditLayoutAction::kInvalidateAddedOrRemoved));
     },
     [](SQuilloryPane& pane, const State&) {
         // Stops here if nothing was added, as back() would then be one of the face's own sites.
         ASSERT_EQ(Sites(pane).size(), size_t(kSitesPerFace + 1));
         const HORef<SSite> added = Sites(pane).back();
         EXPECT_EQ(added->ForeShape(), 3);
         EXPECT_TRUE(added->Current() && added->Selected());
         ExpectOnlySelected(pane, added);
     }},
    {"insert_background_first", kLabels, nullptr,
     [](SQuilloryPane& pane) {
         HORef<SSite> background = BoxSite({0, 0}, 900, 900, 3);
         // This flag sends the new site to the front of the list, behind the others, where the
         // previous case adds at the back. The check also expects the flag to be cleared on the
         // inserted site.
         background->SetInternalStatusFlag(kSiteBackground);
         return Inserted(
             new SInsertSiteAction(kStrings, &pane, background, SEditLayoutAction::kInvalidateAll));
     },
     [](SQuilloryPane& pane, const State&) {
         ASSERT_EQ(Sites(pane).size(), size_t(kSitesPerFace + 1));
         const HORef<SSite> added = Sites(pane).front();
         EXPECT_EQ(added->ForeShape(), 3);
         EXPECT_FALSE(added->Background());
         ExpectOnlySelected(pane, added);
     }},
    {"paste_text_plain_keeps_line_break", kSign, nullptr,
     [](SQuilloryPane& pane) { return PasteText(pane, "one\rtwo\tcol"); },
     [](SQuilloryPane& pane, const State& before) {
         const HORef<SSite> added = Sites(pane).back();
         EXPECT_EQ(Message(*added), "one\rtwo\tcol");
         EXPECT_EQ(added->GetAllLabels(), 1);
         // The test body set two labels, and the line break in the pasted text must not raise that
         // count.
         EXPECT_EQ(pane.Model()->GetLabelCount(), before.labelCount);
         ExpectOnlySelected(pane, added);
     }},
    {"paste_text_labels_one_record_a_line", kLabels, nullptr,
     [](SQuilloryPane& pane) { return PasteText(pane, "first\rsecond\tline\nthird"); },
     [](SQuilloryPane& pane, const State&) {
         const HORef<SSite> added = Sites(pane).back();
         // Line ends become the tabs that part records, and a tab becomes a line break inside a
         // record. So the CR after "first" and the LF after "line" turn into tabs, the tab after
         // "second" turns into a CR, and three records result.
         EXPECT_EQ(Message(*added), "first\tsecond\rline\tthird");
         EXPECT_EQ(added->GetAllLabels(), 0);
         EXPECT_EQ(added->GetNumRecords(), 3);
         EXPECT_EQ(pane.Model()->GetLabelCount(), 3);
         // The label count rose from two to three, so the texts already on both faces must have
         // grown to three records as well.
         for (UInt32 face : {UInt32(0), SecondFace(pane)})
             EXPECT_EQ(TextOnFace(pane, face)->GetNumRecords(), 3) << "face " << face;
     }},
    {"paste_text_labels_fewer_records_keeps_the_others", kLabels,
     [](SQuilloryPane& pane) {
         // Records count from 0: the text holds two, so index 2 appends a third. The label count
         // is then raised to match.
         At(pane, kText)->InsertTextRecord(2, "third label");
         pane.Model()->SetLabelCount(3);
     },
     [](SQuilloryPane& pane) { return PasteText(pane, "a\rb"); },
     [](SQuilloryPane& pane, const State&) {
         EXPECT_EQ(pane.Model()->GetLabelCount(), 3);
         // Two records were pasted into a project of three labels. The new text is filled up to
         // three, and the project is not cut down to two.
         EXPECT_EQ(Sites(pane).back()->GetNumRecords(), 3);
         const HORef<SSite> other = At(pane, kText);
         EXPECT_EQ(other->GetNumRecords(), 3);
         EXPECT_NE(Message(*other).find("third label"), std::string::npos) << Message(*other);
     }},
    {"paste_sites_centred_on_the_insert_pivot", kSign, nullptr,
     [](SQuilloryPane& pane) {
         SiteList sites{BoxSite({-100, 0}, 100, 100, 5), BoxSite({100, 50}, 100, 60, 6)};
         // The marks are set before the list is flattened, because the check expects the pasted
         // sites to arrive with them: the first current, the second selected too.
         sites.front()->SetCurrent();
         sites.front()->SetSelected();
         sites.back()->SetSelected();
         // Released when this function returns, so the action cannot lean on the list for its
         // later Undo and Redo.
         const Block list(ListOf(sites));
         return static_cast<LAction*>(
             new SPasteSitesAction(kStrings, &pane, list, pane.GetInsertPivot()));
     },
     [](SQuilloryPane& pane, const State&) {
         ASSERT_EQ(Sites(pane).size(), size_t(kSitesPerFace + 2));
         const HORef<SSite> first = At(pane, kSitesPerFace);
         const HORef<SSite> second = Sites(pane).back();
         EXPECT_EQ(first->ForeShape(), 5);
         EXPECT_EQ(second->ForeShape(), 6);
         // The distances from the list, 100 - (-100) = 200 and 50 - 0 = 50, must survive: the
         // sites move together and not one by one.
         EXPECT_EQ(second->Pivot().x - first->Pivot().x, 200);
         EXPECT_EQ(second->Pivot().y - first->Pivot().y, 50);
         const APoint pivot = pane.GetInsertPivot();
         Rect a, b;
         first->GetBounds(a, nullptr);
         second->GetBounds(b, nullptr);
         // The middle of the box around both sites is what lands on the pivot. One unit is allowed
         // for rounding in the integer division.
         EXPECT_NEAR((std::min(a.left, b.left) + std::max(a.right, b.right)) / 2, pivot.x, 1);
         EXPECT_NEAR((std::min(a.top, b.top) + std::max(a.bottom, b.bottom)) / 2, pivot.y, 1);
         EXPECT_EQ(pane.Model()->SelectedSite(), first);
         EXPECT_TRUE(second->Selected());
         for (long place = 0; place < kSitesPerFace; ++place)
             EXPECT_FALSE(At(pane, place)->CurrentOrGroupSelected()) << place;
     }},
    {"paste_into_a_group_drops_its_members", kSign,
     [](SQuilloryPane& pane) {
         pane.ClearAllSelections();
         pane.SetSelection(At(pane, kGroup));
         // Marks both members along with their group, which is how a selected group looks on the
         // panel.
         At(pane, kFirstMember)->SetSubSelected();
         At(pane, kSecondMember)->SetSubSelected();
     },
     [](SQuilloryPane& pane) {
         const Block list(ListOf(SiteList{NewText("pasted")}));
         return static_cast<LAction*>(new SPasteIntoSiteAction(kStrings, &pane, list));
     },
     [](SQuilloryPane& pane, const State& before) {
         // The text takes the group's own place and the two members disappear, hence two sites
         // fewer.
         ASSERT_EQ(Sites(pane).size(), size_t(kSitesPerFace - 2));
         const HORef<SSite> target = At(pane, kGroup);
         EXPECT_EQ(target->SiteType(), kTextSite);
         EXPECT_EQ(Message(*target), "pasted");
         // A count left at 2 would claim the sites that now follow as members.
         EXPECT_EQ(target->GroupCount(), 0);
         const SiteNumbers& group = before.faces[0].sites[kGroup].first;
         // Entries 3 and 4 of the site's numbers are its pivot. The pasted text was made at the
         // origin, so a match shows that the group's position was kept.
         EXPECT_EQ(target->Pivot().x, group[3]);
         EXPECT_EQ(target->Pivot().y, group[4]);
         EXPECT_EQ(pane.Model()->SelectedSite(), target);
         EXPECT_TRUE(target->Current() && target->Selected());
         EXPECT_EQ(At(pane, kGroup + 1)->SiteType(), kTextSite); // the face's own text
     }},
    {"clear_the_last_text_resets_the_labels", kLabels,
     [](SQuilloryPane& pane) {
         const UInt32 face = SecondFace(pane);
         // Leaves the text on the first face as the project's last one, so clearing it must reset
         // the labels.
         pane.Model()->GetPanel(face)->GetSiteList().remove(TextOnFace(pane, face));
         // A current label other than 0 makes the reset visible.
         pane.Model()->SetCurrentLabel(1);
         SelectShapeAndText(pane);
     },
     [](SQuilloryPane& pane) {
         return static_cast<LAction*>(new SClearSitesAction(kStrings, &pane));
     },
     [](SQuilloryPane& pane, const State&) {
         ASSERT_EQ(Sites(pane).size(), size_t(kSitesPerFace - 2));
         // The shape at place 0 is gone, so the group has moved up into its place.
         EXPECT_EQ(At(pane, 0)->SiteType(), kGroupSite);
         EXPECT_EQ(pane.Model()->GetLabelCount(), 1);
         EXPECT_EQ(pane.Model()->GetCurrentLabel(), 0);
         EXPECT_EQ(pane.Model()->SelectedSite(), nullptr);
     }},
    {"clear_with_a_text_on_another_face_keeps_the_labels", kLabels,
     [](SQuilloryPane& pane) {
         pane.Model()->SetCurrentLabel(1);
         SelectShapeAndText(pane);
     },
     [](SQuilloryPane& pane) {
         return static_cast<LAction*>(new SClearSitesAction(kStrings, &pane));
     },
     [](SQuilloryPane& pane, const State& before) {
         ASSERT_EQ(Sites(pane).size(), size_t(kSitesPerFace - 2));
         // The second face still has its text, so the two labels and the current label 1 must
         // remain, unlike in the case above.
         EXPECT_EQ(pane.Model()->GetLabelCount(), before.labelCount);
         EXPECT_EQ(pane.Model()->GetCurrentLabel(), 1);
     }},
    {"duplicate_moves_copies_and_selects_the_current_ones", kLabels,
     [](SQuilloryPane& pane) {
         SSite& shape = *At(pane, kShape);
         // Marks the source as a calendar site with date flags, so the check can show that the
         // copy drops them while the source keeps its calendar mark.
         shape.SetCalendarSite();
         shape.SetDateGraphic();
         shape.SetDateNumber();
         shape.SetDateText();
     },
     [](SQuilloryPane& pane) { return Inserted(new SInsertBasedSitesAction(kStrings, &pane)); },
     [](SQuilloryPane& pane, const State&) {
         ASSERT_EQ(Sites(pane).size(), size_t(kSitesPerFace + 3));
         // The sources in list order; their copies follow the old sites in the same order, so copy
         // i sits at kSitesPerFace + i.
         const long sources[] = {kShape, kSecondMember, kText};
         for (long i = 0; i < 3; ++i) {
             const HORef<SSite> source = At(pane, sources[i]);
             const HORef<SSite> copy = At(pane, kSitesPerFace + i);
             EXPECT_EQ(copy->Pivot().x, source->Pivot().x + 128) << i;
             EXPECT_EQ(copy->Pivot().y, source->Pivot().y + 128) << i;
             EXPECT_EQ(copy->SiteType(), source->SiteType()) << i;
             EXPECT_FALSE(copy->CalendarSite()) << i;
             EXPECT_EQ(copy->InternalStatusFlags() &
                           (kSiteDateGraphic | kSiteDateNumber | kSiteDateText),
                       0)
                 << i;
             // The selection passes from the sources to the copies: each copy is marked, and the
             // first one becomes the current site.
             EXPECT_FALSE(source->CurrentOrGroupSelected()) << i;
             EXPECT_TRUE(copy->GroupSelected()) << i;
         }
         EXPECT_TRUE(At(pane, kShape)->CalendarSite());
         EXPECT_EQ(pane.Model()->SelectedSite(), At(pane, kSitesPerFace));
         EXPECT_TRUE(At(pane, kSitesPerFace)->Current());
         EXPECT_EQ(Message(*At(pane, kSitesPerFace + 2)), Message(*At(pane, kText)));
     }},
    {"edit_graphic_restyles_the_selected_sites", kSign, nullptr,
     [](SQuilloryPane& pane) {
         // A model for the look only: it is handed to the action and never put on the panel, so
         // its size and place do not matter.
         HORef<SSite> look = BoxSite({0, 0}, 10, 10, 7);
         look->SetGradientStyle(kLinearGradientFill);
         look->SetGradientStart({0x1111, 0x2222, 0x3333});
         return static_cast<LAction*>(new SEditGraphicAction(kStrings, &pane, look));
     },
     [](SQuilloryPane& pane, const State& before) {
         const std::tuple<int, int, int> start{0x1111, 0x2222, 0x3333};
         EXPECT_EQ(Rgb(At(pane, kShape)->GradientStart()), start);
         // A sub-selected member and a text are not restyled.
         const SiteNumbers& member = before.faces[0].sites[kSecondMember].first;
         EXPECT_EQ(FactsOf(*At(pane, kSecondMember)).first, member);
         // Compares the full facts of the text, whereas the member above is compared by its
         // numbers alone.
         EXPECT_EQ(FactsOf(*At(pane, kText)), before.faces[0].sites[kText]);
     }},
};

class SiteActions : public ActionsFixture, public ::testing::WithParamInterface<ActionCase> {};

// Reads a Pascal string: byte 0 is the length and the characters follow. For "Redo Site" s[0] is 9
// and the nine bytes from s + 1 are taken.
std::string Text(const unsigned char* s) {
    return std::string(reinterpret_cast<const char*>(s) + 1, s[0]);
}

TEST_P(SiteActions, MakeTheChangeAtOnceUndoGivesTheStateBackAndRedoTheChange) {
    const ActionCase& c = GetParam();
    SQuilloryPane& pane = MakeProject(c.kind);
    SQuilloryModel& model = *pane.Model();
    // The texts keep one text per label in a project of labels.
    if (c.kind.type->UsesLabelInfo())
        for (UInt16 index = 0; index < model.FaceCount(); ++index) {
            // Dereferenced without a check, so each face of a label project must come with a text.
            const HORef<SSite> text = TextOnFace(pane, model.IndexToFace(index));
            text->SetAllLabels(0);
            CalendarSites::SetText(*text, "first label\tsecond label");
        }
    // Matches the two records just set. Projects without labels get the count too, which lets a
    // paste show that it leaves it alone.
    model.SetLabelCount(2);
    // Comes before prepare, so that a case can replace this selection with its own.
    SelectOnFace(pane, model.IndexToFace(0));
    if (c.prepare) c.prepare(pane);
    // Set to zero after the preparation and just before the snapshot, so the 1 expected later
    // counts the action alone.
    model.SetChangesMade(0);
    const State before = StateOf(pane);

    // The action is owned here and not handed to the document's undoer, so the test itself makes
    // the Redo and Undo calls.
    std::unique_ptr<LAction> action(c.act(pane));
    ASSERT_NE(action, nullptr);
    // Without this wrapper a failed ASSERT inside check would only end check, and the test would
    // go on with a wrong state.
    ASSERT_NO_FATAL_FAILURE(c.check(pane, before));
    const State after = StateOf(pane);
    EXPECT_EQ(after.changesMade, 1);
    Str255 redo, undo;
    action->GetDescription(redo, undo);
    EXPECT_EQ(Text(redo), "Redo Site");
    EXPECT_EQ(Text(undo), "Undo Site");

    action->Redo(); // constructed done: posting marks it done and changes nothing
    EXPECT_TRUE(action->IsDone());
    ExpectState(after, StateOf(pane), "posted");
    action->Undo();
    ExpectState(before, StateOf(pane), "undone");
    action->Redo();
    ExpectState(after, StateOf(pane), "redone");
}

// Makes one test per row and names it after the row instead of its index.
INSTANTIATE_TEST_SUITE_P(Actions, SiteActions, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A class of its own, because these tests take no parameter and GoogleTest wants one fixture class
// per suite name.
class SiteListPastes : public ActionsFixture {};

// Another program's list that is no site list, or one whose last item is cut short: the paste
// actions throw before the panel, the selection or the labels change.
TEST_F(SiteListPastes, ADamagedListChangesNothing) {
    SQuilloryPane& pane = MakeProject(kSign);
    SelectOnFace(pane, 0);
    pane.Model()->SetChangesMade(0);
    const State before = StateOf(pane);
    // The first item is intact and the text comes last, so cutting one byte damages only the end.
    // The list must be checked to its end before anything is pasted.
    const Block good(ListOf(SiteList{BoxSite({0, 0}, 10, 10, 1), NewText("cut")}));
    const std::string bytes = good.Bytes();
    const APoint origin{0, 0};
    for (const std::string& damaged :
         {std::string("not a list at all"), bytes.substr(0, bytes.size() - 1)}) {
        const Block list(damaged);
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        EXPECT_THROWS_CODE((SPasteSitesAction{kStrings, &pane, list, origin}), kDamagedSiteItem);
        // Checked after each throw, so a change made by one action cannot be blamed on the other.
        ExpectState(before, StateOf(pane), "paste");
        EXPECT_THROWS_CODE((SPasteIntoSiteAction{kStrings, &pane, list}), kDamagedSiteItem);
        ExpectState(before, StateOf(pane), "paste into");
    }
}

// A list without a site, and Paste Into when the selected site lies on another face.
TEST_F(SiteListPastes, NothingToPasteChangesNothing) {
    // A project of labels, as the last part needs a text on a second face.
    SQuilloryPane& pane = MakeProject(kLabels);
    SelectOnFace(pane, 0);
    pane.Model()->SetChangesMade(0);
    const State before = StateOf(pane);
    const Block empty(ListOf(SiteList{}));
    // The temporary is built and destroyed within this statement, so whatever it would change must
    // show in the comparison that follows.
    SPasteSitesAction{kStrings, &pane, empty, APoint{0, 0}};
    ExpectState(before, StateOf(pane), "paste of no site");
    SPasteIntoSiteAction{kStrings, &pane, empty};
    ExpectState(before, StateOf(pane), "paste into of no site");

    // The model's selected site is the other face's text while face 0 is shown.
    pane.Model()->SetSelectedSite(TextOnFace(pane, SecondFace(pane)));
    // Selecting the other face's text is itself a change, so the comparison needs a fresh starting
    // state.
    const State elsewhere = StateOf(pane);
    // This list does hold a site, so only the place of the selected site can keep the paste from
    // happening.
    const Block one(ListOf(SiteList{NewText("into")}));
    SPasteIntoSiteAction{kStrings, &pane, one};
    ExpectState(elsewhere, StateOf(pane), "paste into a site of another face");
}

// A list whose first site is a group: the shape takes the group's record without its member
// count, so the sites after it stay sites of their own.
TEST_F(SiteListPastes, PasteIntoTakesAGroupWithoutItsMembers) {
    SQuilloryPane& pane = MakeProject(kSign);
    pane.ClearAllSelections();
    pane.SetSelection(At(pane, kShape));
    HORef<SSite> group = new SSite(kGroupSite, 0, {0, 0}, 300, 300, 1, nullptr);
    group->SetGroupCount(2);
    const Block list(
        ListOf(SiteList{group, BoxSite({-50, 0}, 100, 100, 1), BoxSite({50, 0}, 100, 100, 2)}));
    SPasteIntoSiteAction action(kStrings, &pane, list);
    // The shape is replaced in place, and the two boxes behind the group in the list are not
    // added.
    ASSERT_EQ(Sites(pane).size(), size_t(kSitesPerFace));
    EXPECT_EQ(At(pane, kShape)->SiteType(), kGroupSite);
    EXPECT_EQ(At(pane, kShape)->GroupCount(), 0);
    // The panel's own group, next after the shape, must still count its two members.
    EXPECT_EQ(At(pane, kGroup)->GroupCount(), 2);
}

TEST(PasteTextIntoSite, AStringBecomesTheMessageAndNothingKeepsTheOldOne) {
    HORef<SSite> site = NewText("old");
    // The cast picks the overload for C strings, since a bare nullptr would fit a handle as well.
    // Null and the empty string both leave the old text standing.
    SPasteTextAction::PasteTextIntoSite(*site, static_cast<const char*>(nullptr));
    EXPECT_EQ(Message(*site), "old");
    SPasteTextAction::PasteTextIntoSite(*site, "");
    EXPECT_EQ(Message(*site), "old");
    SPasteTextAction::PasteTextIntoSite(*site, "Track 1");
    EXPECT_EQ(Message(*site), "Track 1");
}

// 255 bytes (the most a paste takes) and an empty block, with and without label records.
TEST(PasteTextIntoSite, ABlockIsCopiedWholeAndEndedWithANul) {
    const std::string longest(255, 'x');
    // Each row gives the block's text, whether labels are used, and the message, all-labels flag
    // and record count that must result. "a\r\rb" has two line ends, so it gives three records
    // with an empty one in the middle. "tab\there" has none, so it stays one record shared by all
    // labels.
    struct Case {
        std::string text;
        bool labels;
        std::string message;
        UInt8 allLabels;
        UInt16 records;
    } cases[] = {
        {longest, false, longest, 1, 1},
        {longest, true, longest, 1, 1},
        {"", true, "", 1, 1},
        {"a\r\rb", true, "a\t\tb", 0, 3},
        {"tab\there", true, "tab\rhere", 1, 1},
    };
    for (const Case& c : cases) {
        // Starts with a text, so leftovers would show. An empty block does replace it, unlike the
        // empty C string in the test above.
        HORef<SSite> site = NewText("old");
        const Block block(c.text);
        SPasteTextAction::PasteTextIntoSite(*site, block, c.labels);
        EXPECT_EQ(Message(*site), c.message) << c.text;
        // The message is cut at its first NUL, so the size must prove that nothing trails it: 256
        // bytes for the longest text, 1 for the empty one.
        EXPECT_EQ(GlobalSize(site->MiscMessage()), SInt32(c.message.size() + 1)) << c.text;
        EXPECT_EQ(site->GetAllLabels(), c.allLabels) << c.text;
        EXPECT_EQ(site->GetNumRecords(), c.records) << c.text;
    }
}

} // namespace
