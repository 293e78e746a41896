// A project's panels, their sites and selection as scripts reach them through events sent to
// the program itself: panels by position in face order, sites' properties by site kind, the
// panel's selection, and a property set to another object's property.

#include "GUI/Application/ScriptingObjects/SModelProperty.h"
#include "GUI/Application/ScriptingObjects/SPanelModelObject.h"
#include "GUI/Application/ScriptingObjects/SPanelSelectionModelObject.h"
#include "GUI/Application/ScriptingObjects/SPanelSelectionModelProperty.h"
#include "GUI/Application/ScriptingObjects/SSiteModelObject.h"
#include "GUI/Application/ScriptingObjects/SSiteModelProperty.h"
#include "GUI/Document/ScriptingTestSupport.h"
#include "GUI/GraphicsTable/SGraphicRegistry.h"
#include "GUI/GraphicsTable/TestGraphicCollection.h"
#include "GUI/Serialization/ProjectTestSupport.h"

#include "Support/CaseNames.h"

#include "Platform/Core/MacErrors.h"

namespace {

using namespace ScriptingTest;

constexpr DescType kTestProperty = FourCC("Ptst");

// The application with one property of its own that keeps whatever it is set to, so a test can
// see what a set-data event handed it.
class Program : public LDocApplication {
public:
    // The returned property refers back to this program as its owner. The const_cast is needed
    // because the lookup is const while a set through the property changes the owner.
    LModelObject* GetModelProperty(DescType property) const override {
        if (property == kTestProperty)
            return new SModelProperty(property, const_cast<Program*>(this));
        return LDocApplication::GetModelProperty(property);
    }
    // For the test property the requested type is ignored and a duplicate is handed out, so the
    // caller can dispose of its copy without touching the kept one.
    void GetAEProperty(DescType property, const AEDesc& requestedType, AEDesc& out) const override {
        if (property != kTestProperty)
            return LDocApplication::GetAEProperty(property, requestedType, out);
        AEDuplicateDesc(&kept.Get(), &out);
    }
    void SetAEProperty(DescType property, const AEDesc& value, AEDesc& reply) override {
        if (property != kTestProperty)
            return LDocApplication::SetAEProperty(property, value, reply);
        // AEDuplicateDesc overwrites its destination without disposing of what was there, so the
        // old value is cleared first.
        kept.Clear();
        AEDuplicateDesc(&value, &kept.Get());
    }
    // Holds type and bytes exactly as the last set-data event delivered them, which lets a test
    // tell a resolved value from a token.
    StAEDescriptor kept;
};

// Runs the scripting fixture with Program as the application and with panel objects installed in
// documents, so that specifiers can reach panels and sites.
class PanelScripting : public ScriptingFixtureOf<Program> {
protected:
    void SetUp() override {
        ScriptingFixtureOf<Program>::SetUp();
        SPanelModelObject::InstallInDocuments();
    }
    void TearDown() override {
        ScriptingFixtureOf<Program>::TearDown();
        // The installation is made on the document class and not on one document, so it is
        // replaced with an empty one after the base fixture has been torn down.
        SQuilloryDoc::InstallPanelModels({});
    }

    // The object the specifier names, while the lazy objects live.
    template <class T> static T* Resolved(const Spec& spec) {
        // The specifier is resolved to a token first and the token then leads to the object. An
        // object of another class gives null through the dynamic_cast, which is why callers assert
        // on the result before using it.
        StAEDescriptor token;
        LModelDirector::Resolve(spec.Get(), token);
        return dynamic_cast<T*>(LModelObject::GetModelFromToken(token));
    }
    // Counts the panel objects now attached to the document. Submodels are numbered from 1, and
    // those of other kinds are passed over.
    static SInt32 PanelObjects(const SQuilloryDoc& doc) {
        SInt32 count = 0;
        for (ArrayIndexT i = 1; i <= ArrayIndexT(doc.GetSubModels().GetCount()); ++i)
            count += doc.GetSubModels()[i]->GetModelKind() == kPanel ? 1 : 0;
        return count;
    }
};

// A greeting card whose panel at each index holds index + 1 sites, so the site count tells
// the panels apart; with two faces the second face is the back.
HORef<SQuilloryModel> Card(UInt16 faces) {
    HORef<SQuilloryModel> model =
        new SQuilloryModel(sGreetingCard.GetPanelType(0, 0), "Times", &sGreetingCard, 0);
    model->SetFaceCount(faces);
    // The inner loop runs to index inclusive: index 0 gets one site, index 3 gets four. A panel
    // fetched from the wrong place therefore shows a wrong count.
    for (UInt16 index = 0; index < faces; ++index)
        for (int n = 0; n <= index; ++n)
            model->Panels()[index]->GetSiteList().push_back(
                ProjectTest::StoredSite(kShapeSite, n + 1));
    return model;
}

TEST_F(PanelScripting, PanelsFollowTheFacesIndexOrder) {
    for (const UInt16 faces : {UInt16(1), UInt16(2), UInt16(4)}) {
        SCOPED_TRACE(faces);
        HORef<SQuilloryModel> model = Card(faces);
        SQuilloryDoc& doc = *NewDoc(model);
        for (SInt32 position = 1; position <= faces; ++position) {
            SCOPED_TRACE(position);
            const Spec panel = Document(doc).Element(kPanel, position);
            // Script positions start at 1 and model indexes at 0, so position 4 is index 3.
            // IndexToFace then turns the index into the face, since the two need not be the same
            // number.
            const HORef<SPanel> face = model->GetPanel(model->IndexToFace(UInt16(position - 1)));
            {
                SPanelModelObject* object = Resolved<SPanelModelObject>(panel);
                ASSERT_NE(object, nullptr);
                EXPECT_EQ(object->GetPanel(), face);
                EXPECT_EQ(object->GetDocModel(), &doc);
                EXPECT_EQ(object->GetPane(), doc.GetPane());
                // Found again while it lives.
                EXPECT_EQ(Resolved<SPanelModelObject>(panel), object);
                // Ends the objects resolved directly above. Otherwise they would still be attached
                // to the document when its panel objects are counted below.
                LModelObject::FinalizeLazies();
            }
            const Value count = GetValue(panel.Property(FourCC("Psct")));
            ASSERT_EQ(count.err, noErr);
            EXPECT_EQ(count.type, typeSInt16);
            EXPECT_EQ(count.As<SInt16>(), SInt16(face->GetSiteList().size()));
            // The panel's own specifier names its position again.
            StAEDescriptor self;
            ASSERT_EQ(Get(panel, self), noErr);
            StAEDescriptor record, key;
            // An object specifier coerced to a record opens its fields to AEGetKeyDesc; the key
            // data field holds the position the panel gave for itself.
            ASSERT_EQ(AECoerceDesc(&self.Get(), typeAERecord, &record), noErr);
            ASSERT_EQ(AEGetKeyDesc(&record.Get(), keyAEKeyData, typeSInt32, &key), noErr);
            // This closes the circle: the position that found the panel is the one the panel
            // reports, whatever order its face has.
            EXPECT_EQ(Bytes(key).As<SInt32>(), position);
            // The event's panel objects are gone after it.
            EXPECT_EQ(PanelObjects(doc), 0);
        }
        // The log's size is taken before the failing request, so the growth checked below belongs
        // to that request and not to earlier output.
        const std::string before = mHome->ErrorLogText();
        // One position past the last face, such as 5 on a card of four, must fail and not wrap
        // round or stop at the last panel.
        EXPECT_EQ(GetValue(Document(doc).Element(kPanel, faces + 1).Property(FourCC("Psct"))).err,
                  errAENoSuchObject);
        EXPECT_NE(mHome->ErrorLogText().size(), before.size());
        EXPECT_NE(mHome->ErrorLogText().find("GUI/Document/SQuilloryDocScripting"),
                  std::string::npos);
        // Each round makes its own document, so it is deleted here before the next face count
        // begins.
        delete &doc;
    }
}

TEST_F(PanelScripting, APanelOfAnotherModelHasNoPosition) {
    SQuilloryDoc& doc = *NewDoc(Card(4));
    HORef<SPanel> stranger = Card(1)->GetPanel(0);
    // The object is built by hand with the right document but a panel of another card. The lookup
    // must go by the panel itself, as the object's class and document would both pass.
    SPanelModelObject object(&doc, stranger);
    EXPECT_THROW(doc.GetPositionOfSubModel(kPanel, &object), LException);
    // A plain model object has no panel at all; it is refused with the same exception instead of
    // being taken for a panel.
    LModelObject other;
    EXPECT_THROW(doc.GetPositionOfSubModel(kPanel, &other), LException);
}

// The sites of the sign the site tests script, back to front.
enum SitePosition : SInt32 {
    // Positions start at 1 as in scripts and must follow the order in which SignWithEveryKind adds
    // its sites. A site inserted there needs its name inserted here, or the later cases address
    // the wrong site. The count is the last position, 11.
    kText = 1,
    kGraphic,
    kSymbol,
    kShape,
    kGroup,
    kGroupShape,
    kGroupText,
    kBitmap,
    kEmptyText,
    kNoKind,
    kOddReference,
    kSiteCount = kOddReference,
};

HORef<SQuilloryModel> SignWithEveryKind() {
    HORef<SQuilloryModel> model = new SQuilloryModel(sSign.GetPanelType(0, 0), "Times", &sSign, 0);
    SiteList sites;
    for (UInt16 kind : {kTextSite, kGraphicSite, kSymbolSite, kShapeSite})
        sites.push_back(ProjectTest::StoredSite(kind, 1));
    // Adds three entries in a row: the group, then its shape and its text, at positions 5 to 7.
    // The group's own count of sites is 2, as it does not count itself.
    ProjectTest::AddGroup(sites, 1);
    HORef<SSite> bitmap = ProjectTest::StoredSite(kShapeSite, 1);
    // With this status the shape site answers as a bitmap, although it was stored as the same kind
    // as the plain shape above.
    bitmap->GetSite().status = 0x0040;
    sites.push_back(bitmap);
    HORef<SSite> empty = ProjectTest::StoredSite(kTextSite, 1);
    empty->AdoptMiscMessage(ProjectTest::Block(""));
    sites.push_back(empty);
    HORef<SSite> none = ProjectTest::StoredSite(kShapeSite, 1);
    // A cleared status leaves the site without a kind to report, so asking for its kind fails
    // while the property still counts as existing.
    none->GetSite().status = 0;
    sites.push_back(none);
    HORef<SSite> odd = ProjectTest::StoredSite(kGraphicSite, 1);
    // A reference type for which scripts have no code. The site stays an ordinary graphic
    // otherwise and still gives its name.
    odd->GetSite().miscGraphicRefType = GraphicReferenceType(7);
    sites.push_back(odd);
    // The sign's panel is replaced by one with the same panel data and the new site list, so sites
    // must be complete before this call.
    model->SetPanel(0, new SPanel(model->GetPanel(0)->GetPanel(), sites));
    return model;
}

// One question to one site: the property asked for and the error, or the type and raw bytes,
// expected back. Type and bytes are compared only when the error is noErr, so failing rows carry
// typeNull and an empty string as fillers.
struct SiteCase {
    const char* name;
    SInt32 position;
    DescType property;
    OSErr err;
    DescType type;
    std::string bytes;
};

// GoogleTest finds this by the argument's type and prints the case's name in place of a dump of
// its bytes.
void PrintTo(const SiteCase& c, std::ostream* os) {
    *os << c.name;
}

// Gives the code's four bytes as they lie in memory, because descriptor data holds the number in
// native byte order. Comparing with the literal's characters would fail on a little-endian
// machine.
std::string Code(const char (&code)[5]) {
    const UInt32 value = FourCC(code);
    return std::string(reinterpret_cast<const char*>(&value), 4);
}
// The four bytes of an unsigned count in native order, to match the raw data of a typeUInt32
// descriptor.
std::string Magnitude(UInt32 value) {
    return std::string(reinterpret_cast<const char*>(&value), 4);
}
// A Boolean travels as one byte, 1 or 0, not as the text of the word.
std::string Flag(bool value) {
    return std::string(1, value ? '\1' : '\0');
}

// Rows for sites that lack a property sit beside rows that have it, so a property answered for the
// wrong kind shows up. A site without a message gives an error, whereas an empty message is a
// success with no bytes.
const SiteCase kSiteCases[] = {
    {"kind of a text", kText, FourCC("Pstp"), noErr, typeEnumerated, Code("Kmsg")},
    {"kind of a graphic", kGraphic, FourCC("Pstp"), noErr, typeEnumerated, Code("Kgra")},
    {"kind of a symbol", kSymbol, FourCC("Pstp"), noErr, typeEnumerated, Code("Ksym")},
    {"kind of a shape", kShape, FourCC("Pstp"), noErr, typeEnumerated, Code("Kfil")},
    {"kind of a group", kGroup, FourCC("Pstp"), noErr, typeEnumerated, Code("Kgrp")},
    {"kind of a bitmap", kBitmap, FourCC("Pstp"), noErr, typeEnumerated, Code("Kbit")},
    {"kind of a site of no kind", kNoKind, FourCC("Pstp"), errAENoSuchObject, typeNull, ""},
    {"message of a text", kText, FourCC("Pmsg"), noErr, typeChar, "Hello 1"},
    {"message of a group's text", kGroupText, FourCC("Pmsg"), noErr, typeChar, "Hello 3"},
    {"empty message", kEmptyText, FourCC("Pmsg"), noErr, typeChar, ""},
    {"message of a graphic", kGraphic, FourCC("Pmsg"), errAENoSuchObject, typeNull, ""},
    {"records of a text", kText, FourCC("Plbc"), noErr, typeUInt32, Magnitude(1)},
    {"by records of a text for all labels", kText, FourCC("Plbl"), noErr, typeBoolean, Flag(false)},
    {"current record of a text", kText, FourCC("Pacl"), noErr, typeUInt32, Magnitude(0)},
    {"current record's text", kText, FourCC("Pact"), noErr, typeChar, "Hello 1"},
    {"font of a text", kText, FourCC("font"), noErr, typeChar, "Garamond"},
    {"font of a shape", kShape, FourCC("font"), errAENoSuchObject, typeNull, ""},
    {"sites of a group", kGroup, FourCC("Pgr#"), noErr, typeUInt32, Magnitude(2)},
    {"sites of a text", kText, FourCC("Pgr#"), errAENoSuchObject, typeNull, ""},
    {"reference of a text", kText, FourCC("Pgrr"), errAENoSuchObject, typeNull, ""},
    {"reference of a graphic", kGraphic, FourCC("Pgrr"), noErr, typeEnumerated, Code("Kfpr")},
    {"reference of a symbol", kSymbol, FourCC("Pgrr"), noErr, typeEnumerated, Code("Kfsr")},
    {"reference of no known kind", kOddReference, FourCC("Pgrr"), errAENoSuchObject, typeNull, ""},
    {"file of a graphic", kGraphic, FourCC("Pgrp"), noErr, typeChar, "/graphics/rose.vex"},
    {"file of a shape", kShape, FourCC("Pgrp"), noErr, typeChar, ""},
    {"name of a graphic", kGraphic, FourCC("pnam"), noErr, typeChar, "Rose"},
    {"name of a text", kText, FourCC("pnam"), errAENoSuchObject, typeNull, ""},
    {"graphic without a registry", kGraphic, FourCC("Pgra"), noErr, typeBoolean, Flag(false)},
    {"class of a site", kText, FourCC("pcls"), noErr, typeType, Code("Csit")},
    {"a code no site has", kText, FourCC("Pnon"), errAEUnknownObjectType, typeNull, ""},
};

class SiteProperty : public PanelScripting, public testing::WithParamInterface<SiteCase> {};

TEST_P(SiteProperty, AnswersByTheSiteKind) {
    const SiteCase& c = GetParam();
    SQuilloryDoc& doc = *NewDoc(SignWithEveryKind());
    const Spec site = Document(doc).Element(kPanel, 1).Element(kSite, c.position);
    const Value value = GetValue(site.Property(c.property));
    EXPECT_EQ(value.err, c.err);
    if (c.err == noErr) {
        EXPECT_EQ(value.type, c.type);
        EXPECT_EQ(value.bytes, c.bytes);
    }
    // The event's objects are separate from this one: the site is resolved again to ask it
    // directly whether the property exists.
    SSiteModelObject* object = Resolved<SSiteModelObject>(site);
    ASSERT_NE(object, nullptr);
    // Every site has a kind and, but for a text, a reference kind, even one with no code.
    const bool exists = c.err == noErr || c.position == kNoKind || c.position == kOddReference;
    // Existence and a readable value are two things. The reference of the graphic with the unknown
    // reference type exists, yet getting it fails with errAENoSuchObject; the font of a shape
    // neither exists nor gives a value.
    EXPECT_EQ(object->AEPropertyExists(c.property), exists && c.property != FourCC("Pnon"));
}

INSTANTIATE_TEST_SUITE_P(Table, SiteProperty, testing::ValuesIn(kSiteCases), DescribedCaseName());

TEST_F(PanelScripting, AGraphicIsInACollectionWhenTheRegistryFindsIt) {
    auto* collection = new GraphicsTest::TestGraphicCollection;
    collection->AddGraphic("Rose", NewHandle(8));
    // The registry is handed to nobody, so the property has to find it by itself. Without one, the
    // same graphic answers false in the table above.
    SGraphicRegistry registry(collection);
    HORef<SQuilloryModel> model = SignWithEveryKind();
    SQuilloryDoc& doc = *NewDoc(model);
    const Spec panel = Document(doc).Element(kPanel, 1);
    // Taken before the three requests, so that just the graphics released by them are counted.
    // Only Rose is found, hence exactly one more at the end.
    const size_t released = collection->released.size();
    const std::pair<SInt32, bool> cases[] = {{kGraphic, true}, {kSymbol, false}, {kShape, false}};
    for (const auto& [position, found] : cases) {
        const Value value = GetValue(panel.Element(kSite, position).Property(FourCC("Pgra")));
        ASSERT_EQ(value.err, noErr);
        EXPECT_EQ(value.As<Boolean>() != 0, found) << position;
    }
    // The graphic it found went back to the collection.
    EXPECT_EQ(collection->released.size(), released + 1);
}

TEST_F(PanelScripting, SitesAreFoundInDrawingOrderAndAgainInOneEvent) {
    HORef<SQuilloryModel> model = SignWithEveryKind();
    SQuilloryDoc& doc = *NewDoc(model);
    const Spec panel = Document(doc).Element(kPanel, 1);
    const SiteList& sites = model->GetPanel(0)->GetSiteList();
    SInt32 position = 0;
    for (const HORef<SSite>& site : sites) {
        ++position;
        SSiteModelObject* object = Resolved<SSiteModelObject>(panel.Element(kSite, position));
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->GetSite(), site);
        // While the first object lives, the same specifier must give that object and not a second
        // one for the same site.
        EXPECT_EQ(Resolved<SSiteModelObject>(panel.Element(kSite, position)), object);
        EXPECT_EQ(object->GetPanel(), model->GetPanel(0));
        EXPECT_EQ(object->GetDocModel(), &doc);
        // Goes the way back from object to position, through the panel object that the site object
        // itself refers to.
        EXPECT_EQ(object->GetPanelModel()->GetPositionOfSubModel(kSite, object), position);
    }
    // This pointer is used after the site leaves the list, so the lazy objects must not be
    // finalized until the checks on it are done.
    SSiteModelObject* first = Resolved<SSiteModelObject>(panel.Element(kSite, 1));
    EXPECT_EQ(first->GetSite(), sites.front());
    // A site deleted from the project while its object lives stays readable through it, and
    // has no place in the panel any more.
    model->GetPanel(0)->GetSiteList().pop_front();
    StAEDescriptor kind;
    first->GetAEProperty(FourCC("Pstp"), StAEDescriptor(), kind);
    EXPECT_EQ(Bytes(kind).bytes, Code("Kmsg"));
    EXPECT_THROW(first->GetPanelModel()->GetPositionOfSubModel(kSite, first), LException);
    // The object of the removed site goes before a new text site takes the first place, so the
    // requests below start with fresh objects.
    LModelObject::FinalizeLazies();
    model->GetPanel(0)->GetSiteList().push_front(ProjectTest::StoredSite(kTextSite, 1));
    // The list holds 11 sites again, so position 12 is the first that names nothing.
    EXPECT_EQ(GetValue(panel.Element(kSite, kSiteCount + 1).Property(FourCC("Pstp"))).err,
              errAENoSuchObject);
    const Value count = GetValue(panel.Property(FourCC("Psct")));
    EXPECT_EQ(count.As<SInt16>(), SInt16(kSiteCount));
}

// A count event for the elements of the class in the container.
SInt32 CountOf(const Spec& container, DescType elementClass) {
    // The current-process serial number addresses the event to this very program, so its own
    // handlers answer it.
    const ProcessSerialNumber self{0, kCurrentProcess};
    StAEDescriptor target, event, reply, count;
    AECreateDesc(typeProcessSerialNumber, &self, sizeof self, &target);
    AECreateAppleEvent(kAECoreSuite, kAECountElements, &target, kAutoGenerateReturnID,
                       kAnyTransactionID, &event);
    AEPutParamDesc(&event, keyDirectObject, &container.Get());
    // The direct object is the container to count in; what to count travels apart from it, as a
    // type code in the class parameter.
    AEPutParamPtr(&event, keyAEObjectClass, typeType, &elementClass, sizeof elementClass);
    EXPECT_EQ(AESend(&event.Get(), &reply, kAEWaitReply, kAENormalPriority, kAEDefaultTimeout,
                     nullptr, nullptr),
              noErr);
    // The answer is coerced to a 32-bit number, so the test does not depend on the integer type
    // the handler chose.
    AEGetParamDesc(&reply, keyDirectObject, typeSInt32, &count);
    return Bytes(count).As<SInt32>();
}

TEST_F(PanelScripting, PanelsAndSitesCountAndCountFromTheEnd) {
    SQuilloryDoc& card = *NewDoc(Card(4));
    EXPECT_EQ(CountOf(Document(card), kPanel), 4);
    // Position -1 is the last panel. On a card of four that is the one with four sites, so the
    // count also proves which panel was found.
    EXPECT_EQ(GetValue(Document(card).Element(kPanel, -1).Property(FourCC("Psct"))).As<SInt16>(),
              4);
    SQuilloryDoc& sign = *NewDoc(SignWithEveryKind());
    const Spec panel = Document(sign).Element(kPanel, 1);
    EXPECT_EQ(CountOf(panel, kSite), kSiteCount);
    // The frontmost site is the last.
    EXPECT_EQ(GetValue(panel.Element(kSite, -1).Property(FourCC("pnam"))).bytes, "Rose");
    // The farthest negative position, -11, is the first site again, the text.
    EXPECT_EQ(GetValue(panel.Element(kSite, -kSiteCount).Property(FourCC("Pstp"))).bytes,
              Code("Kmsg"));
}

TEST_F(PanelScripting, ASiteKeepsItsKindAndFontAmongItsImportantProperties) {
    SQuilloryDoc& doc = *NewDoc(SignWithEveryKind());
    const Spec panel = Document(doc).Element(kPanel, 1);
    // A text lists its font after class and kind; a graphic has no font, so its record must end
    // after two entries instead of failing or holding an empty one.
    for (const auto& [position, keys] :
         {std::pair<SInt32, std::vector<DescType>>{kText, {pClass, FourCC("Pstp"), FourCC("font")}},
          {kGraphic, {pClass, FourCC("Pstp")}}}) {
        StAEDescriptor record;
        ASSERT_EQ(AECreateList(nullptr, 0, true, &record), noErr);
        Resolved<SSiteModelObject>(panel.Element(kSite, position))
            ->GetImportantAEProperties(record);
        SInt32 count = 0;
        AECountItems(&record.Get(), &count);
        ASSERT_EQ(count, SInt32(keys.size()));
        for (SInt32 i = 1; i <= count; ++i) {
            AEKeyword key = 0;
            StAEDescriptor item;
            // The wildcard takes each value in its own type, as only the keyword matters here.
            // Record items count from 1 and the expected keys from 0, hence the i - 1 below.
            ASSERT_EQ(AEGetNthDesc(&record.Get(), i, typeWildCard, &key, &item), noErr);
            EXPECT_EQ(key, keys[size_t(i - 1)]);
        }
    }
}

TEST_F(PanelScripting, GetDataSizeIsTheValuesByteSize) {
    SQuilloryDoc& doc = *NewDoc(SignWithEveryKind());
    const Spec panel = Document(doc).Element(kPanel, 1);
    // Sizes are those of the raw data without a terminator or length byte: "Hello 1" is 7 bytes,
    // "/graphics/rose.vex" is 18, a 16-bit count is 2 and a Boolean is 1.
    const std::pair<Spec, SInt32> cases[] = {
        {panel.Element(kSite, kText).Property(FourCC("Pmsg")), 7},
        {panel.Element(kSite, kEmptyText).Property(FourCC("Pmsg")), 0},
        {panel.Element(kSite, kGraphic).Property(FourCC("Pgrp")), 18},
        {panel.Property(FourCC("Psct")), 2},
        {Document(doc).Property(FourCC("Prdo")), 1},
    };
    for (const auto& [property, size] : cases) {
        StAEDescriptor out;
        ASSERT_EQ(Send(kAEGetDataSize, property, out), noErr);
        EXPECT_EQ(out.Type(), typeSInt32);
        EXPECT_EQ(Bytes(out).As<SInt32>(), size);
    }
}

TEST_F(PanelScripting, TheSelectionIsThePanelsOwnObject) {
    HORef<SQuilloryModel> model = SignWithEveryKind();
    SQuilloryDoc& doc = *NewDoc(model);
    const Spec selection = Document(doc).Element(kPanel, 1).Property(FourCC("sele"));
    StAEDescriptor self;
    ASSERT_EQ(Get(selection, self), noErr);
    ASSERT_EQ(self.Type(), typeObjectSpecifier);
    // The specifier the selection gave for itself is resolved anew, which shows that a script can
    // keep it and come back to the same panel's selection.
    Spec again;
    AEDuplicateDesc(&self.Get(), &again.Get());
    SPanelSelectionModelObject* object = Resolved<SPanelSelectionModelObject>(again);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetPanelModel()->GetPanel(), model->GetPanel(0));
    EXPECT_EQ(object->GetDocModel(), &doc);
    LModelObject::FinalizeLazies();
    // The panel's 'sele' is the same object's specifier.
    const Value property = GetValue(Document(doc).Element(kPanel, 1).Property(FourCC("sele")));
    EXPECT_EQ(property.type, typeObjectSpecifier);
    // Setting the selection sets its selected property, which takes specifiers of sites only.
    const Boolean on = true;
    StAEDescriptor data;
    AECreateDesc(typeBoolean, &on, sizeof on, &data);
    // The Boolean gets as far as the selected property and is refused there for its type, not
    // because the selection could not be found.
    EXPECT_EQ(SetValue(selection, data), errAEWrongDataType);
}

TEST_F(PanelScripting, PropertyBasesReachTheObjectsTheyBelongTo) {
    HORef<SQuilloryModel> model = SignWithEveryKind();
    SQuilloryDoc& doc = *NewDoc(model);
    const Spec panel = Document(doc).Element(kPanel, 1);
    // All three objects are kept as plain pointers and the properties below refer to them, so
    // nothing in this test may finalize the lazy objects in between.
    SPanelModelObject* panelObject = Resolved<SPanelModelObject>(panel);
    SSiteModelObject* site = Resolved<SSiteModelObject>(panel.Element(kSite, kGraphic));
    auto* selection = Resolved<SPanelSelectionModelObject>(panel.Property(FourCC("sele")));
    ASSERT_TRUE(panelObject != nullptr && site != nullptr && selection != nullptr);

    // Starting from its owner alone, the property reaches the site, the panel and the pane; no
    // document is passed in.
    const SSiteModelProperty ofSite(FourCC("font"), site, false);
    EXPECT_EQ(ofSite.GetSiteModel(), site);
    EXPECT_EQ(ofSite.GetSite(), site->GetSite());
    EXPECT_EQ(ofSite.GetPanel(), model->GetPanel(0));
    EXPECT_EQ(ofSite.GetPane(), doc.GetPane());
    const SPanelModelProperty ofPanel(FourCC("Ptst"), panelObject, false);
    EXPECT_EQ(ofPanel.GetPanelModel(), panelObject);
    EXPECT_EQ(ofPanel.GetDocModel(), &doc);
    const SPanelSelectionModelProperty ofSelection(FourCC("ptsz"), selection, false);
    EXPECT_EQ(ofSelection.GetSelectionModel(), selection);
    EXPECT_EQ(ofSelection.GetDocModel(), &doc);

    // A property of an object of another class reaches nothing.
    const SSiteModelProperty misplaced(FourCC("font"), panelObject, false);
    EXPECT_EQ(misplaced.GetSiteModel(), nullptr);
    EXPECT_EQ(misplaced.GetSite(), nullptr);
    EXPECT_EQ(misplaced.GetPane(), nullptr);
    const SPanelModelProperty onSite(FourCC("Ptst"), site, false);
    EXPECT_EQ(onSite.GetDocModel(), nullptr);
    const SPanelSelectionModelProperty onPanel(FourCC("ptsz"), panelObject, false);
    EXPECT_EQ(onPanel.GetDocModel(), nullptr);
}

TEST_F(PanelScripting, APropertySetToAnotherPropertyTakesItsCurrentValue) {
    HORef<SQuilloryModel> model = SignWithEveryKind();
    SQuilloryDoc& doc = *NewDoc(model);
    // A property with no container belongs to the application itself, here Program, which keeps
    // whatever arrives.
    const Spec target = Spec().Property(kTestProperty);
    const Spec text = Document(doc).Element(kPanel, 1).Element(kSite, kText);

    // The data of this event is a specifier, not a text. It has to be replaced by the property's
    // present value before the setter sees it.
    ASSERT_EQ(SetValue(target, text.Property(FourCC("Pmsg")).Get()), noErr);
    // The text changed afterwards leaves the value it was set to.
    model->GetPanel(0)->GetSiteList().front()->AdoptMiscMessage(ProjectTest::Block("later"));
    Value kept = Bytes(mProgram.kept);
    EXPECT_EQ(kept.type, typeChar);
    EXPECT_EQ(kept.bytes, "Hello 1");

    // A property of the framework's own objects gives its value too.
    ASSERT_EQ(SetValue(target, Document(doc).Property(FourCC("Pfct")).Get()), noErr);
    kept = Bytes(mProgram.kept);
    EXPECT_EQ(kept.type, typeSInt16);
    EXPECT_EQ(kept.As<SInt16>(), 1);

    // An object that is no property is handed over as its token.
    ASSERT_EQ(SetValue(target, text.Get()), noErr);
    // There is no single value to fetch from a whole site, so the setter gets the resolved token
    // and not the specifier that was sent.
    EXPECT_EQ(mProgram.kept.Type(), typeModelToken);

    // A plain value is handed over as it is; the value is got back as set.
    const SInt32 number = 77;
    StAEDescriptor plain;
    AECreateDesc(typeSInt32, &number, sizeof number, &plain);
    ASSERT_EQ(SetValue(target, plain), noErr);
    EXPECT_EQ(GetValue(target).As<SInt32>(), 77);

    // A property that names nothing fails as the resolution does, and sets nothing.
    EXPECT_EQ(SetValue(target, text.Property(FourCC("Pgrr")).Get()), errAENoSuchObject);
    EXPECT_EQ(GetValue(target).As<SInt32>(), 77);
    // The same holds when the object itself cannot be found, as with a ninth panel on this sign.
    EXPECT_EQ(SetValue(target, Document(doc).Element(kPanel, 9).Get()), errAENoSuchObject);
    EXPECT_EQ(GetValue(target).As<SInt32>(), 77);
}

} // namespace
