// A project document's properties as scripts read and set them through events sent to the
// program itself, its whole sheet size, and the card folds' codes.

#include "ScriptingTestSupport.h"

#include "Support/CaseNames.h"

#include "Platform/Core/MacErrors.h"

namespace {

using namespace ScriptingTest;

// Keys for the case tables: the tables are static data, so they name a project and Make builds a
// fresh model for each test.
enum class Project { Sign, ReadOnlySign, Card, FlatCard, Calendar };

// Card and FlatCard share the greeting card type and differ only in card type, 5 against 0, which
// is what the two fold rows tell apart. Only the calendar gets a month and year.
HORef<SQuilloryModel> Make(Project project) {
    // The cast gives the conditional one common pointer type, to which the other branch converts.
    const SModelType* type = project == Project::Card || project == Project::FlatCard
                                 ? static_cast<const SModelType*>(&sGreetingCard)
                             : project == Project::Calendar ? &sCalendar
                                                            : &sSign;
    const SModelType::CardType cardType = project == Project::Card ? 5 : 0;
    // The panel type is asked with the same card type that the model is given, so panel and model
    // agree.
    HORef<SQuilloryModel> model =
        new SQuilloryModel(type->GetPanelType(0, cardType), "Times", type, cardType);
    if (project == Project::ReadOnlySign) model->SetReadOnly(true);
    if (project == Project::Calendar) {
        model->SetMonth(SQuilloryModel::March);
        model->SetYear(2031);
    }
    return model;
}

struct PropertyCase {
    const char* name;
    Project project;
    DescType property;
    OSErr err;
    // Compared, like the bytes, only when err is noErr; failing rows fill both with placeholders.
    DescType type;     // of the value, when there is one
    std::string bytes; // the value's bytes in memory order
    bool exists;       // what AEPropertyExists answers
};

// The template argument in the table fixes the width: BytesOf<SInt16>(1) is two bytes, to match
// typeSInt16, while a deduced int would give four. The copy is bytewise, so T has to be a plain
// value.
template <class T> std::string BytesOf(T value) {
    return std::string(reinterpret_cast<const char*>(&value), sizeof value);
}

// GoogleTest finds this by the argument's type and names the case in its messages, instead of
// dumping the struct's bytes.
void PrintTo(const PropertyCase& c, std::ostream* os) {
    *os << c.name;
}

// Two errors are kept apart: errAENoSuchObject for a property that other projects have but this
// one lacks, such as the month of a sign, and errAEUnknownObjectType for a code that belongs to no
// document. AEPropertyExists answers false to both.
const PropertyCase kPropertyCases[] = {
    {"read-only of a writable project", Project::Sign, FourCC("Prdo"), noErr, typeBoolean,
     BytesOf<Boolean>(0), true},
    {"read-only of a read-only project", Project::ReadOnlySign, FourCC("Prdo"), noErr, typeBoolean,
     BytesOf<Boolean>(1), true},
    {"fold of a one-face project", Project::Sign, FourCC("layf"), errAENoSuchObject, typeNull, "",
     false},
    {"fold of card type 5", Project::Card, FourCC("layf"), noErr, typeEnumerated,
     BytesOf<UInt32>(FourCC("Kfwh")), true},
    {"fold of card type 0", Project::FlatCard, FourCC("layf"), noErr, typeEnumerated,
     BytesOf<UInt32>(FourCC("Kfts")), true},
    {"month of a sign", Project::Sign, FourCC("laym"), errAENoSuchObject, typeNull, "", false},
    {"month of a calendar", Project::Calendar, FourCC("laym"), noErr, typeSInt16,
     BytesOf<SInt16>(SQuilloryModel::March), true},
    {"year of a sign", Project::Sign, FourCC("layy"), errAENoSuchObject, typeNull, "", false},
    {"year of a calendar", Project::Calendar, FourCC("layy"), noErr, typeSInt32,
     BytesOf<SInt32>(2031), true},
    {"faces of a sign", Project::Sign, FourCC("Pfct"), noErr, typeSInt16, BytesOf<SInt16>(1), true},
    {"faces of a card", Project::Card, FourCC("Pfct"), noErr, typeSInt16, BytesOf<SInt16>(4), true},
    {"a code no document has", Project::Sign, FourCC("Pnon"), errAEUnknownObjectType, typeNull, "",
     false},
};

class DocumentProperty : public ScriptingFixture,
                         public testing::WithParamInterface<PropertyCase> {};

// Each property is checked twice, through an event and by a direct call to AEPropertyExists, so
// the two answers cannot drift apart.
TEST_P(DocumentProperty, AnswersByTheProject) {
    const PropertyCase& c = GetParam();
    SQuilloryDoc& doc = *NewDoc(Make(c.project));
    const Value value = GetValue(Document(doc).Property(c.property));
    EXPECT_EQ(value.err, c.err);
    if (c.err == noErr) {
        EXPECT_EQ(value.type, c.type);
        EXPECT_EQ(value.bytes, c.bytes);
    }
    EXPECT_EQ(doc.AEPropertyExists(c.property), c.exists);
}

INSTANTIATE_TEST_SUITE_P(Table, DocumentProperty, testing::ValuesIn(kPropertyCases),
                         DescribedCaseName());

class DocumentScripting : public ScriptingFixture {};

TEST_F(DocumentScripting, ThePreviewBackgroundIsSetAndGotBack) {
    SQuilloryDoc& doc = *NewDoc(Make(Project::Sign));
    const Spec property = Document(doc).Property(FourCC("Ppvi"));
    // A negative number shows that the sign survives the trip, and 0x7FFF is the largest SInt16.
    // Being last, 0x7FFF is also the value the check after the loop expects to find.
    for (const SInt16 id : {SInt16(1234), SInt16(-2), SInt16(0x7FFF)}) {
        StAEDescriptor data;
        AECreateDesc(typeSInt16, &id, sizeof id, &data);
        EXPECT_EQ(SetValue(property, data), noErr);
        const Value got = GetValue(property);
        EXPECT_EQ(got.err, noErr);
        EXPECT_EQ(got.type, typeSInt16);
        EXPECT_EQ(got.As<SInt16>(), id);
        // Read from the model itself, so a value that setter and getter merely kept between them
        // would not pass.
        EXPECT_EQ(doc.GetPane()->Model()->GetPPRID(), id);
    }
    // A value that is no number changes nothing.
    StAEDescriptor text;
    AECreateDesc(typeChar, "blue", 4, &text);
    // Which error comes back is left open; what counts is that the earlier number stays.
    EXPECT_NE(SetValue(property, text), noErr);
    EXPECT_EQ(GetValue(property).As<SInt16>(), 0x7FFF);
}

TEST_F(DocumentScripting, TheCardFoldsConvertBothWays) {
    // Coming back to the same number for all six types, 0 to 5, also proves that no two types
    // share a code.
    for (SQuilloryModel::CardType type = 0; type < 6; ++type)
        EXPECT_EQ(SQuilloryDoc::AECardFold2CardType(SQuilloryDoc::CardType2AECardFold(type)), type);
    EXPECT_EQ(SQuilloryDoc::AECardFold2CardType(SQuilloryDoc::AECardFold(FourCC("Kfwh"))), 5);
    // An unknown code gives 6, one past the last card type, so it cannot be taken for a real fold.
    EXPECT_EQ(SQuilloryDoc::AECardFold2CardType(SQuilloryDoc::AECardFold(FourCC("Kxxx"))), 6);
    // A card type past the table has no fold rather than a code read past it.
    EXPECT_EQ(UInt32(SQuilloryDoc::CardType2AECardFold(6)), 0u);
}

struct SizeCase {
    const char* name;
    SModelType::CardType cardType;
    UInt16 width, height; // of the first panel
    // Zero by zero and one by one both count as no label sheet: the size is then the panel's own,
    // turned or doubled by the card type.
    UInt16 columns, rows;
    SInt32 sheetWidth, sheetHeight;
    bool letter, a4;
};

void PrintTo(const SizeCase& c, std::ostream* os) {
    *os << c.name;
}

// The label sheet's margins: left 100, right 120, top 50, bottom 70; gaps 30 across, 40 down.
const SizeCase kSizeCases[] = {
    {"3 x 10 label sheet", 0, 2000, 7000, 3, 10, 100 + 120 + 3 * (2000 + 30),
     50 + 70 + 10 * (7000 + 40), false, false},
    {"one label is a single card", 0, 2000, 7000, 1, 1, 2000, 7000, false, false},
    {"card type 2 turns the panel", 2, 1500, 1000, 0, 0, 1000, 1500, false, false},
    {"card type 4 doubles it turned", 4, 1500, 1000, 0, 0, 1000, 3000, false, false},
    {"card type 5 doubles its height", 5, 1500, 1000, 0, 0, 1500, 2000, false, false},
    {"US letter", 0, 2176, 2816, 0, 0, 2176, 2816, true, false},
    {"A4", 0, 2116, 2993, 0, 0, 2116, 2993, false, true},
    {"US letter from a folded card", 5, 2176, 1408, 0, 0, 2176, 2816, true, false},
};

class DocumentSize : public ScriptingFixture, public testing::WithParamInterface<SizeCase> {};

// For the 3 x 10 sheet the width is 100 + 120 + 3 * 2030 = 6310 and the height 50 + 70 + 10 * 7040
// = 70520. A gap is counted for every column and row, the last included, and the height no longer
// fits 16 bits, hence the SInt32 results.
TEST_P(DocumentSize, IsTheWholeSheet) {
    const SizeCase& c = GetParam();
    HORef<SQuilloryModel> model = Make(Project::Sign);
    model->SetCardType(c.cardType);
    SPanel& panel = *model->Panels()[0];
    panel.SetLayoutWidth(c.width);
    panel.SetLayoutHeight(c.height);
    LabelSpecFormat spec{};
    spec.columns = c.columns;
    spec.rows = c.rows;
    // Margins and gaps are set in every case, so the cases without a label sheet also prove that
    // they are ignored there.
    spec.leftMargin = 100;
    spec.rightMargin = 120;
    spec.topMargin = 50;
    spec.bottomMargin = 70;
    spec.horizontalGap = 30;
    spec.verticalGap = 40;
    panel.SetLabelSpec(spec);
    SQuilloryDoc& doc = *NewDoc(model);

    SInt32 width = 0, height = 0;
    doc.GetDocumentSize(width, height);
    EXPECT_EQ(width, c.sheetWidth);
    EXPECT_EQ(height, c.sheetHeight);
    // The paper flags follow the whole sheet, not the panel: a panel of 2176 by 1408 with card
    // type 5 doubles to 2816 high and counts as US letter.
    const Value letter = GetValue(Document(doc).Property(FourCC("Pusl")));
    const Value a4 = GetValue(Document(doc).Property(FourCC("Pafr")));
    // Asserted, since without a value there is nothing for As to read below.
    ASSERT_EQ(letter.err, noErr);
    ASSERT_EQ(a4.err, noErr);
    EXPECT_EQ(letter.type, typeBoolean);
    EXPECT_EQ(letter.As<Boolean>() != 0, c.letter);
    EXPECT_EQ(a4.As<Boolean>() != 0, c.a4);
}

INSTANTIATE_TEST_SUITE_P(Table, DocumentSize, testing::ValuesIn(kSizeCases), DescribedCaseName());

} // namespace
