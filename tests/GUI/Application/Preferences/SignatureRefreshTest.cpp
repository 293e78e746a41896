// A new signature set through the preferences object reaches the open projects' text sites
// that hold a signature field: on the face shown they are drawn again, on the other faces they
// lay their text out again when next drawn; the same signature again touches nothing.

#include "GUI/Application/Preferences/SPreferencesModelObject.h"

#include "GUI/Document/DocumentTestSupport.h"
#include "GUI/Sites/SVexMessage.h"
#include "Platform/Framework/StAEDescriptor.h"

#include <string>

namespace {

using namespace DocumentTest;
using Model = SPreferencesModelObject;

class SignatureRefresh : public DocumentFixture {
protected:
    void SetUp() override {
        DocumentFixture::SetUp();
        mPrefs.SetLaziness(false);
        SVexMessage::sSignature[0] = 0;
    }

    // A greeting card whose front (shown) and back each hold a text site with a signature
    // field, and whose front also holds one without.
    SQuilloryDoc* Card() {
        HORef<SQuilloryModel> model =
            new SQuilloryModel(sGreetingCard.GetPanelType(0, 0), "Times", &sGreetingCard, 0);
        for (UInt32 face : {SQuilloryModel::kFront, SQuilloryModel::kBack}) {
            HORef<SPanel> panel = model->GetPanel(face);
            EXPECT_NE(panel, nullptr);
            panel->GetSiteList().push_back(Text("Yours,\r\001S", 1));
            if (face == SQuilloryModel::kFront) panel->GetSiteList().push_back(Text("Hello", 2));
        }
        return new SQuilloryDoc(&mApp, model, false, false);
    }
    static HORef<SSite> Text(const std::string& text, int seed) {
        HORef<SSite> site = ProjectTest::StoredSite(kTextSite, seed);
        site->AdoptMiscMessage(ProjectTest::Block(text));
        return site;
    }
    static HORef<SSite> Site(SQuilloryDoc& doc, UInt32 face, int index) {
        return *std::next(doc.GetPane()->Model()->GetPanel(face)->begin(), index);
    }

    void SetSignature(const std::string& text) {
        StAEDescriptor value, reply;
        ASSERT_EQ(AECreateDesc(typeChar, text.data(), Size(text.size()), &value), noErr);
        mPrefs.SetAEProperty(Model::pSignature, value, reply);
    }

    LModelObject mAppModel;
    Model mPrefs{Model::pPreferences, &mAppModel};
};

TEST_F(SignatureRefresh, ANewSignatureRefreshesTheSitesWithItsFieldAndTheSameOneNothing) {
    SQuilloryDoc& doc = *Card();
    ASSERT_EQ(doc.GetPane()->Model()->GetCardFace(), SQuilloryModel::kFront);
    const HORef<SSite> shown = Site(doc, SQuilloryModel::kFront, 0);
    const HORef<SSite> plain = Site(doc, SQuilloryModel::kFront, 1);
    const HORef<SSite> back = Site(doc, SQuilloryModel::kBack, 0);

    for (const char* signature : {"Ada", "Ada"}) {
        SCOPED_TRACE(signature);
        for (const HORef<SSite>& site : {shown, plain, back})
            site->SetDoLevel(0);
        const Handle shownText = shown->MiscMessage(), plainText = plain->MiscMessage(),
                     backText = back->MiscMessage();
        const bool changes = SVexMessage::sSignature[0] == 0;
        SetSignature(signature);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(SVexMessage::sSignature + 1),
                              SVexMessage::sSignature[0]),
                  "Ada");
        // A site with the field takes a copy of its text, laid out again when drawn; the one
        // on the face shown is marked to be drawn again.
        EXPECT_EQ(shown->MiscMessage() != shownText, changes);
        EXPECT_EQ(back->MiscMessage() != backText, changes);
        EXPECT_EQ(shown->DoLevel() != 0, changes);
        EXPECT_EQ(back->DoLevel(), 0);
        EXPECT_EQ(plain->MiscMessage(), plainText);
        EXPECT_EQ(ProjectTest::TextOf(*shown), "Yours,\r\001S");
        EXPECT_EQ(shown->MiscMessageLength(), 9);
    }
    delete &doc;
}

} // namespace
