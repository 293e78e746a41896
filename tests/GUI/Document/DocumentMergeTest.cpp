// A project document's mail-merge data, headless: records and fields of data files (line ends,
// names lines, delimiters), the names line switched, record numbers outside the records, the
// text sites taking the current record, and the merge settings saved with the project and read
// again by a document opened on the file.

#include "DocumentTestSupport.h"

#include "GUI/Sites/SVexMessage.h"

#include "Platform/Core/LException.h"
#include "Platform/Files/Aliases.h"
#include "Platform/Framework/FrameworkMessages.h"

#include <string>
#include <vector>

namespace {

using namespace DocumentTest;
using ToolboxFileTest::WriteFile;

std::vector<std::string> Texts(const MergeFieldList& list) {
    std::vector<std::string> texts;
    for (const HORef<std::string>& text : list)
        texts.push_back(*text);
    return texts;
}

class DocumentMerge : public DocumentFixture {
protected:
    // The bytes are written as given, so the line ends spelled out in a test are the ones the
    // document meets. Calls that leave out the name share data.txt, each replacing the contents
    // before it.
    MFileSpec Data(const std::string& bytes, const std::string& name = "data.txt") {
        WriteFile(Work() / name, bytes);
        return In(Work(), name);
    }
    // Lines "n1\tv1" to "nN\tvN" with a names line first.
    static std::string NumberedLines(int count) {
        std::string text = "name\tvalue\r";
        // The count includes the names line: NumberedLines(10) gives that line and n1 to n9, which
        // is 9 records with the names line on and 10 with it off.
        for (int i = 1; i < count; ++i)
            text += "n" + std::to_string(i) + "\tv" + std::to_string(i) + "\r";
        return text;
    }
    // Gives the fields of the record last read, so it is empty until a record has been set.
    static std::vector<std::string> Values(SQuilloryDoc& doc) {
        return Texts(*doc.MergeInfo()->GetFieldValues());
    }
    static std::vector<std::string> Names(SQuilloryDoc& doc) {
        std::vector<std::string> names;
        // Field names are numbered from 1, so the last one is at GetFieldCount() itself.
        for (SInt16 n = 1; n <= doc.MergeInfo()->GetFieldCount(); ++n)
            names.push_back(*doc.MergeInfo()->FieldName(n));
        return names;
    }
    static std::string Resource(const MFileSpec& file, ResType type) {
        MResFile fork(file, fsRdPerm);
        Handle data = fork.GetResource(type, SQuilloryDoc::kMergeResID);
        // A resource that is absent gives "-", which keeps it apart from one that is present but
        // empty. The bytes are copied into the string before the fork goes out of scope.
        return data != nullptr ? std::string(*data, std::size_t(GetHandleSize(data))) : "-";
    }
    static void PutResource(const MFileSpec& file, ResType type, const std::string& bytes) {
        MResFile fork(file, fsRdWrPerm);
        // Empty bytes make a handle of size zero, so the resource is then replaced by an empty
        // one, not removed.
        Handle data = NewHandle(Size(bytes.size()));
        std::memcpy(*data, bytes.data(), bytes.size());
        fork.AddOrReplaceResource(data, type, SQuilloryDoc::kMergeResID, nullptr, true);
    }
};

TEST_F(DocumentMerge, RecordsAreTheNonEmptyLinesLessTheNamesLine) {
    struct Case {
        const char* name;
        std::string bytes;
        bool namesLine;
        SInt32 records;
        SInt32 fields;
    };
    // No row sets a delimiter, and a new document splits at tabs, so "a,b" is one field. In
    // "\r\ra,b\r\r\rc\r" only "a,b" and "c" are not empty, which makes two records. A file with
    // nothing but its names line has no records and reports no fields either, though it has two
    // names.
    const Case cases[] = {
        {"returns", "a\tb\rc\td\re\tf\r", true, 2, 2},
        {"CR LF", "a\tb\r\nc\td\r\ne\tf\r\n", true, 2, 2},
        {"line feeds, no end at the end", "a\nb\nc", false, 3, 1},
        {"empty lines between", "\r\ra,b\r\r\rc\r", false, 2, 1},
        {"only the names line", "first\tlast\r\n", true, 0, 0},
        {"empty file", "", true, 0, 0},
        {"empty lines only", "\r\n\r\n", false, 0, 0},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        SQuilloryDoc& doc = *New();
        doc.SetFirstRecordIsNames(row.namesLine);
        EXPECT_EQ(doc.SetMergeSource(Data(row.bytes)), row.records);
        EXPECT_EQ(doc.CountRecords(), row.records);
        EXPECT_EQ(doc.HasMergeData(), row.records > 0);
        EXPECT_EQ(doc.CountFields(), row.fields);
        EXPECT_EQ(doc.CurrentRecord(), 0);
        // Each row gets a fresh document, so neither the names line setting nor the source of one
        // row reaches the next.
        delete &doc;
    }
}

TEST_F(DocumentMerge, TheCurrentRecordsFieldsSplitAtTheDelimiter) {
    struct Case {
        const char* name;
        std::string bytes;
        char delimiter;
        std::vector<std::string> names;
        std::vector<std::string> second;
    };
    // The names line fixes how many fields a record has. "1\t2" under three names is filled up
    // with an empty third field; "Bo,Rome,extra" under two names loses its third piece, as does
    // "y,z," the empty piece after its last comma.
    const Case cases[] = {
        {"tabs", "a\tb\tc\rx\t\tz\r1\t2\r", '\t', {"a", "b", "c"}, {"1", "2", ""}},
        {"commas, quotes split too",
         "who,town\r\"Lee, Ann\",Oslo\rBo,Rome,extra\r",
         ',',
         {"who", "town"},
         {"Bo", "Rome"}},
        {"trailing delimiter", "a,b\rx,\ry,z,\r", ',', {"a", "b"}, {"y", "z"}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        SQuilloryDoc& doc = *New();
        doc.SetFieldDelimiter(row.delimiter);
        // Three lines give two records although the test never switches the names line on: a new
        // document takes the first line as names.
        ASSERT_EQ(doc.SetMergeSource(Data(row.bytes)), 2);
        EXPECT_EQ(Names(doc), row.names);
        doc.SetCurrentRecord(2);
        EXPECT_EQ(doc.CurrentRecord(), 2);
        EXPECT_EQ(Values(doc), row.second);
        delete &doc;
    }
}

// Each line that is UTF-8 is read in Mac Roman, as the mail-merge wizard shows it; other lines
// are Mac Roman already.
TEST_F(DocumentMerge, UTF8LinesAreReadInMacRoman) {
    SQuilloryDoc& doc = *New();
    // The choice is made line by line. C3 A9 is valid UTF-8 and becomes 8E, while the line with a
    // bare 8E is not UTF-8 and stays as it is. The check mark has no place in Mac Roman and
    // becomes a question mark.
    ASSERT_EQ(doc.SetMergeSource(Data("Pr\xC3\xA9nom\tVille\r"
                                      "Zo\xC3\xAB\tBesan\xC3\xA7on\r"
                                      "Caf\x8E\tN\xEEmes\r"
                                      "\xE2\x9C\x93\tok\r")),
              3);
    EXPECT_EQ(Names(doc), (std::vector<std::string>{"Pr\x8Enom", "Ville"}));
    const std::vector<std::vector<std::string>> records = {
        {"Zo\x91", "Besan\x8Don"}, {"Caf\x8E", "N\xEEmes"}, {"?", "ok"}};
    for (SInt32 r = 1; r <= 3; ++r) {
        doc.SetCurrentRecord(r);
        EXPECT_EQ(Values(doc), records[size_t(r - 1)]) << r;
    }
    delete &doc;
}

TEST_F(DocumentMerge, SwitchingTheNamesLineKeepsTheCurrentLine) {
    SQuilloryDoc& doc = *New();
    ASSERT_EQ(doc.SetMergeSource(Data(NumberedLines(10))), 9);
    // With the names line on, record 3 is the fourth line of the file. Switched off, that same
    // line is record 4, and switching it on again brings the number back to 3.
    doc.SetCurrentRecord(3);
    const std::vector<std::string> line = Values(doc);
    EXPECT_EQ(line, (std::vector<std::string>{"n3", "v3"}));

    doc.SetFirstRecordIsNames(false);
    EXPECT_EQ(doc.CountRecords(), 10);
    EXPECT_EQ(doc.CurrentRecord(), 4);
    // The expected names come from a separate SMergeInfo, so the test does not depend on how the
    // default names are worded.
    SMergeInfo defaults;
    defaults.DefaultFieldNames(2);
    EXPECT_EQ(Texts(*doc.MergeInfo()->GetFieldNames()), Texts(*defaults.GetFieldNames()));
    doc.SetCurrentRecord(4);
    EXPECT_EQ(Values(doc), line);

    doc.SetFirstRecordIsNames(true);
    EXPECT_EQ(doc.CountRecords(), 9);
    EXPECT_EQ(doc.CurrentRecord(), 3);
    EXPECT_EQ(Names(doc), (std::vector<std::string>{"name", "value"}));
}

TEST_F(DocumentMerge, RecordNumbersOutsideTheRecordsChangeNothing) {
    SQuilloryDoc& doc = *New();
    const MFileSpec data = Data(NumberedLines(6));
    ASSERT_EQ(doc.SetMergeSource(data), 5);
    doc.SetCurrentRecord(2);
    // With 5 records the valid numbers are 1 to 5, so 0 and 6 are the nearest ones on either side
    // that must be refused. A refused number leaves the values of record 2 in place as well.
    for (SInt32 record : {0, -1, 6, 100000}) {
        SCOPED_TRACE(record);
        doc.SetCurrentRecord(record);
        EXPECT_EQ(doc.CurrentRecord(), 2);
        EXPECT_EQ(Values(doc), (std::vector<std::string>{"n2", "v2"}));
    }

    // No current record: switching the names line on leaves none.
    SQuilloryDoc& other = *New();
    other.SetFirstRecordIsNames(false);
    ASSERT_EQ(other.SetMergeSource(data), 6);
    // Switching on lowers a current record by one, as from 4 to 3 in the test above; 0 must stay 0
    // and not become -1.
    other.SetFirstRecordIsNames(true);
    EXPECT_EQ(other.CurrentRecord(), 0);
    other.SetCurrentRecord(other.CurrentRecord());
    EXPECT_TRUE(Values(other).empty());

    // The file shrank after its records were counted: a record past the new end reads as
    // empty, and once they are counted again it is refused.
    WriteFile(Work() / "data.txt", "name\tvalue\rn1\tv1\r");
    // The count is still 5, so 4 is accepted, though the file now holds one record. It reads as
    // two empty fields, one for each name.
    doc.SetCurrentRecord(4);
    EXPECT_EQ(doc.CurrentRecord(), 4);
    EXPECT_EQ(Values(doc), (std::vector<std::string>{"", ""}));
    doc.CalculateRecords();
    EXPECT_EQ(doc.CountRecords(), 1);
    // Counting again does not move the current record: it stays at 4 although only one record is
    // left, and the refused 3 does not change it.
    doc.SetCurrentRecord(3);
    EXPECT_EQ(doc.CurrentRecord(), 4);
}

TEST_F(DocumentMerge, ADataFileThatDoesNotOpenChangesNothing) {
    SQuilloryDoc& doc = *New();
    ASSERT_EQ(doc.SetMergeSource(Data(NumberedLines(4))), 3);
    doc.SetCurrentRecord(2);
    // The source must stay the old file when the new one fails to open; record 3 is then read from
    // that old file, which shows that more than the count was kept.
    EXPECT_THROW(doc.SetMergeSource(In(Work(), "missing.txt")), LException);
    EXPECT_TRUE(doc.HasMergeData());
    EXPECT_EQ(doc.CountRecords(), 3);
    doc.SetCurrentRecord(3);
    EXPECT_EQ(Values(doc), (std::vector<std::string>{"n3", "v3"}));
}

TEST_F(DocumentMerge, TextSitesTakeTheCurrentRecord) {
    SQuilloryDoc& doc = *New();
    HORef<SSite> text = nullptr;
    for (const HORef<SSite>& site : doc.GetPane()->Model()->Panel()->GetSiteList())
        if (site->SiteType() == kTextSite) text = site;
    ASSERT_NE(text, nullptr);
    // The marker \x01M02 stands for the second field, so record 1, "Ann\tLee", gives "Dear Lee,".
    text->SetCurrentText("Dear \x01M02,");
    ASSERT_EQ(doc.SetMergeSource(Data("first\tlast\rAnn\tLee\rBo\tRey\r")), 2);
    for (SInt32 record : {1, 2}) {
        // Cleared before each record, so that the kRedoAll found below can only come from
        // SetCurrentRecord.
        text->SetDoLevel(0);
        doc.SetCurrentRecord(record);
        EXPECT_EQ(text->DoLevel(), kRedoAll) << "laid out again";
        const HARef<char> shown =
            SVexMessage::ExpandTextFields(text->MiscMessage(), doc.MergeInfo()->GetFieldValues());
        EXPECT_EQ(std::string(&shown[0]), record == 1 ? "Dear Lee," : "Dear Rey,");
    }
}

TEST_F(DocumentMerge, TheSettingsAreSavedWithTheProjectAndReadByADocumentOpenedOnIt) {
    SQuilloryDoc& doc = *New();
    const MFileSpec data = Data("a,b\rc,d\re,f\r", "list.csv");
    doc.SetFieldDelimiter(',');
    doc.SetFirstRecordIsNames(false);
    ASSERT_EQ(doc.SetMergeSource(data), 3);
    doc.SetCurrentRecord(3);
    const MFileSpec file = In(Work(), "merged.sign");
    doc.DoSaveInSpec(file);
    // The length is given because the string begins with zero bytes, at which a plain C string
    // would end. The delimiter is the fifth byte.
    EXPECT_EQ(Resource(file, SQuilloryDoc::kMergeSettingsType), std::string("\0\0\0\0,\r\0\0", 8));
    const std::string alias = Resource(file, SQuilloryDoc::kMergeFileType);
    Handle aliasHandle = NewHandle(Size(alias.size()));
    std::memcpy(*aliasHandle, alias.data(), alias.size());
    FSSpec resolved{};
    Boolean changed = false;
    EXPECT_EQ(
        ResolveAlias(nullptr, reinterpret_cast<AliasHandle>(aliasHandle), &resolved, &changed),
        noErr);
    EXPECT_EQ(MFileSpec::FSpCompare(resolved, data), 0);
    DisposeHandle(aliasHandle);
    // The first document is gone before the file is opened, so what follows comes from the saved
    // project.
    delete &doc;

    SQuilloryDoc& reopened = *Open(file);
    EXPECT_TRUE(reopened.HasMergeData());
    EXPECT_FALSE(reopened.FirstRecordIsNames());
    EXPECT_EQ(reopened.CountRecords(), 3);
    // Record 3 was current at the save, but opening starts at the first record, and choosing it
    // does not mark the project modified.
    EXPECT_EQ(reopened.CurrentRecord(), 1);
    EXPECT_EQ(Values(reopened), (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(reopened.IsModified());
}

TEST_F(DocumentMerge, DamagedOrMissingSettingsLeaveNoMergeData) {
    SQuilloryDoc& source = *New();
    ASSERT_EQ(source.SetMergeSource(Data(NumberedLines(3))), 2);
    const MFileSpec file = In(Work(), "merged.sign");
    source.DoSaveInSpec(file);
    delete &source;
    const std::string settings = Resource(file, SQuilloryDoc::kMergeSettingsType);
    const std::string alias = Resource(file, SQuilloryDoc::kMergeFileType);
    ASSERT_EQ(settings.size(), 8u);

    struct Case {
        const char* name;
        std::string settings;
        std::string alias;
        bool merged;
    };
    // Six bytes still reach past the delimiter and are enough; five are not. Either resource being
    // unusable leaves the document without merge data, but it still opens.
    const Case cases[] = {
        {"whole", settings, alias, true},
        {"six bytes", settings.substr(0, 6), alias, true},
        {"five bytes", settings.substr(0, 5), alias, false},
        {"empty settings", "", alias, false},
        {"damaged alias", settings, alias.substr(0, alias.size() / 2), false},
        {"no alias", settings, "", false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Both resources are written for every row, so the damage of one row does not carry over
        // into the next.
        PutResource(file, SQuilloryDoc::kMergeSettingsType, row.settings);
        PutResource(file, SQuilloryDoc::kMergeFileType, row.alias);
        SQuilloryDoc& doc = *Open(file);
        EXPECT_EQ(doc.HasMergeData(), row.merged);
        EXPECT_EQ(doc.CurrentRecord(), row.merged ? 1 : 0);
        delete &doc;
    }
}

// What the installed dialogs answer for a missing data file, as the tests set it.
struct MissingAnswers {
    static inline MessageT answer = msg_Cancel;
    static inline std::string asked;
    static inline bool chooses = false; // else the choice fails
    static inline FSSpec chosen = {};
    static MessageT Ask(LCommander*, AliasHandle alias) {
        Str63 name;
        // The alias name is a Pascal string: name[0] holds its length and the text starts at name
        // + 1.
        asked = GetAliasInfo(alias, asiAliasName, name) == noErr
                    ? std::string(reinterpret_cast<const char*>(name + 1), name[0])
                    : "?";
        return answer;
    }
    static void Choose(SQuilloryDoc* doc) {
        // Throws in the middle of opening the project, as a file choice that fails would.
        if (!chooses) LException::Throw(fnfErr);
        doc->SetMergeSource(MFileSpec(chosen));
    }
};

TEST_F(DocumentMerge, AMissingDataFileIsAskedAboutAndAFailedChoiceStillOpensTheProject) {
    SQuilloryDoc& source = *New();
    ASSERT_EQ(source.SetMergeSource(Data(NumberedLines(3), "gone.txt")), 2);
    const MFileSpec file = In(Work(), "merged.sign");
    source.DoSaveInSpec(file);
    delete &source;
    MissingAnswers::chosen = Data(NumberedLines(5), "other.txt");
    // Removed only after the save, since the alias can be made only while the data file exists.
    fs::remove(Work() / "gone.txt");
    SQuilloryDoc::InstallMergeSourceDialogs(&MissingAnswers::Ask, &MissingAnswers::Choose);
    struct Case {
        const char* name;
        MessageT answer;
        bool chooses;
        SInt32 records;
    };
    // The cancelled and closed rows let the choice succeed, so their 0 records show that it was
    // not asked for; had it run, they would have the 4 records of other.txt.
    const Case cases[] = {
        {"another file chosen", msg_OK, true, 4},
        {"the choice fails", msg_OK, false, 0},
        {"cancelled", msg_Cancel, true, 0},
        {"closed", cmd_Close, true, 0},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        MissingAnswers::answer = row.answer;
        MissingAnswers::chooses = row.chooses;
        // Cleared so that the name asked about in an earlier row cannot pass for this one's.
        MissingAnswers::asked.clear();
        SQuilloryDoc* doc = nullptr;
        EXPECT_NO_THROW(doc = Open(file));
        ASSERT_NE(doc, nullptr);
        EXPECT_EQ(MissingAnswers::asked, "gone.txt");
        EXPECT_EQ(doc->CountRecords(), row.records);
        EXPECT_EQ(doc->CurrentRecord(), row.records > 0 ? 1 : 0);
        delete doc;
    }
    // The dialogs are installed for the class, not for one document, so they are taken out again
    // before other tests open projects.
    SQuilloryDoc::InstallMergeSourceDialogs(nullptr, nullptr);
}

TEST_F(DocumentMerge, ASaveGoesOnWhenTheSettingsCannotBeWritten) {
    SQuilloryDoc& doc = *New();
    const MFileSpec data = Data(NumberedLines(3));
    ASSERT_EQ(doc.SetMergeSource(data), 2);
    // The data file is gone, so no alias of it can be made.
    fs::remove(Work() / "data.txt");
    const MFileSpec file = In(Work(), "merged.sign");
    EXPECT_NO_THROW(doc.DoSaveInSpec(file));
    EXPECT_FALSE(doc.IsModified());
    // No alias resource is written at all, not even an empty one, while the project itself is
    // saved and reads back.
    EXPECT_EQ(Resource(file, SQuilloryDoc::kMergeFileType), "-");
    EXPECT_NE(Read(file), nullptr);
}

} // namespace
