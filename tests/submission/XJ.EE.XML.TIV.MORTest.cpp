// The bindings of the request document "MOR": creation on access, the site list beside "NoDossier", identity,
// the plain "Valide" flag, and files holding elements this application never reaches.
#include <gtest/gtest.h>

#include <string>

#include "Plat.Exceptions.h"
#include "Plat.XmlDocument.h"
#include "TXMLElementCoquille.h"
#include "XJ.EE.XML.FileInfo.h"
#include "XJ.EE.XML.TIV.MOR.h"

namespace {

// Child node names in document order, joined by commas; "" when the node has no children.
std::string Names(plat::TXMLNode& node)
{
    std::string s;
    for (int i = 0; i < node.ChildNodeCount(); ++i) s += (s.empty() ? "" : ",") + node.ChildNodeAt(i)->NodeName();
    return s;
}

TEST(MORDocument, FreshDocumentGrowsOnlyByWhatIsAskedFor)
{
    plat::XmlDocument doc;
    // GetMOR on an empty document creates the root "MOR"; each accessor creates only the element
    // it reaches.
    const auto mor = GetMOR(doc);
    EXPECT_EQ(doc.DocumentElementName(), "MOR");
    const auto projet = mor->Get_Projet();
    const auto siteMain = projet->Get_SiteMain();
    const auto sites = siteMain->Get_Site();
    EXPECT_EQ(sites->Count(), 0);
    EXPECT_EQ(Names(*mor), "Projet");
    EXPECT_EQ(Names(*projet), "SiteMain");
    // Get_Site creates no element: the list is a view over the "Site" children of "SiteMain".
    EXPECT_EQ(Names(*siteMain), "");

    // A site whose "Consommation" lacks "BatimentApres" reads empty cells and gains the element.
    const auto site = sites->Add();
    const auto c = site->Get_Consommation();
    c->Get_BatimentAvant()->Get_Electricite()->Set_ValueDouble(10);
    EXPECT_FALSE(c->HasChild("BatimentApres"));
    // Reading an absent cell returns the given default, -999, while the access to "BatimentApres"
    // itself adds the element.
    EXPECT_EQ(c->Get_BatimentApres()->Get_Electricite()->ValueAsDouble(-999), -999);
    EXPECT_TRUE(c->HasChild("BatimentApres"));
}

TEST(MORDocument, AccessorsAnswerTheSameBoundObjects)
{
    plat::XmlDocument doc;
    const auto projet = GetMOR(doc)->Get_Projet();
    const auto sites = projet->Get_SiteMain()->Get_Site();
    const auto added = sites->Add();
    // Accessors return the same bound objects on every call, so pointer identity holds.
    EXPECT_EQ(sites->Get_Item(0).get(), added.get());
    EXPECT_EQ(projet->Get_SiteMain()->Get_Site().get(), sites.get());
    EXPECT_EQ(added->Get_Nom().get(), added->Get_Nom().get());
    // Every leaf is a value cell; the header is the file header class.
    EXPECT_NE(dynamic_cast<TXMLElementCoquille*>(added->Get_Lieu()->Get_CodePostal().get()), nullptr);
    EXPECT_NE(dynamic_cast<TXMLElementCoquille*>(projet->Get_DateFinTravauxPrevue().get()), nullptr);
    EXPECT_NE(dynamic_cast<TXMLFileInfo*>(GetMOR(doc)->Get_FileInfo().get()), nullptr);
}

TEST(MORDocument, SitesAreItemsBesideTheFileNumber)
{
    plat::XmlDocument doc;
    const auto siteMain = GetMOR(doc)->Get_Projet()->Get_SiteMain();
    const auto sites = siteMain->Get_Site();
    sites->Add()->Get_Nom()->Set_Value("A");
    siteMain->Get_NoDossier()->Set_Value("ABC1-12345");
    sites->Add()->Get_Nom()->Set_Value("C");
    sites->Insert(1)->Get_Nom()->Set_Value("B");
    ASSERT_EQ(sites->Count(), 3);
    // The list indexes only "Site" children: Add appends after "NoDossier", and Insert(1) places B
    // before the second site, which lies after "NoDossier".
    EXPECT_EQ(Names(*siteMain), "Site,NoDossier,Site,Site");
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(sites->Get_Item(i)->Get_Nom()->ValueAsString(""), std::string(1, char('A' + i)));

    // Deleting the second of three leaves the first and third, in their order.
    const auto third = sites->Get_Item(2);
    // Later items move down one place and keep their bound objects; "NoDossier" is not touched.
    sites->Delete(1);
    ASSERT_EQ(sites->Count(), 2);
    EXPECT_EQ(sites->Get_Item(0)->Get_Nom()->ValueAsString(""), "A");
    EXPECT_EQ(sites->Get_Item(1).get(), third.get());
    EXPECT_EQ(siteMain->Get_NoDossier()->ValueAsString(""), "ABC1-12345");

    // Valid indices run from 0 to Count() − 1; anything else, including in Delete, throws
    // EListError.
    EXPECT_THROW(sites->Get_Item(2), plat::EListError);
    EXPECT_THROW(sites->Get_Item(-1), plat::EListError);
    EXPECT_THROW(sites->Delete(5), plat::EListError);
}

TEST(MORDocument, PlainValideOfTheProject)
{
    plat::XmlDocument doc;
    const auto projet = GetMOR(doc)->Get_Projet();
    // Reading "Valide" creates an empty element, which reads as false; Set_Valide writes "1" or
    // "0".
    EXPECT_FALSE(projet->Get_Valide());
    EXPECT_TRUE(projet->HasChild("Valide"));   // left empty by the read
    EXPECT_EQ(projet->FindChildNode("Valide")->Text(), "");
    projet->Set_Valide(true);
    EXPECT_EQ(projet->FindChildNode("Valide")->Text(), "1");
    EXPECT_TRUE(projet->Get_Valide());
    projet->Set_Valide(false);
    EXPECT_EQ(projet->FindChildNode("Valide")->Text(), "0");
    EXPECT_FALSE(projet->Get_Valide());
}

TEST(MORDocument, ElementsNeverReachedSurviveARoundTrip)
{
    const char* text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
        "<MOR><FileInfo><Valide>0</Valide></FileInfo><Projet>"
        "<Sites><NoDossier><Value>OLD1-00001</Value></NoDossier><Site><Nom><Value>Ancien</Value></Nom></Site></Sites>"
        "<SiteMain><Site><Nom><Value>Usine</Value></Nom>"
        "<Consommation><BatimentAvant><Electricite><ValueDouble>1200.5</ValueDouble></Electricite></BatimentAvant>"
        "</Consommation></Site></SiteMain>"
        "<PhaseMain><Phase><Nom><Value>P1</Value></Nom></Phase></PhaseMain></Projet></MOR>";
    auto doc = plat::XmlDocument::FromBytes(text);
    // The old "Sites" element under "Projet" is not bound; only the site under "SiteMain" is.
    const auto projet = GetMOR(doc)->Get_Projet();
    const auto sites = projet->Get_SiteMain()->Get_Site();
    ASSERT_EQ(sites->Count(), 1);
    EXPECT_EQ(sites->Get_Item(0)->Get_Nom()->ValueAsString(""), "Usine");
    EXPECT_DOUBLE_EQ(sites->Get_Item(0)->Get_Consommation()->Get_BatimentAvant()->Get_Electricite()->ValueAsDouble(0),
                     1200.5);
    // The declared phases bind too.
    ASSERT_EQ(projet->Get_PhaseMain()->Get_Phase()->Count(), 1);
    EXPECT_EQ(projet->Get_PhaseMain()->Get_Phase()->Get_Item(0)->Get_Nom()->ValueAsString(""), "P1");

    // Saving keeps the unbound elements and their text.
    const std::string saved = doc.SaveToBytes();
    EXPECT_NE(saved.find("<Sites>"), std::string::npos);
    EXPECT_NE(saved.find("OLD1-00001"), std::string::npos);
    EXPECT_NE(saved.find("Ancien"), std::string::npos);
    auto again = plat::XmlDocument::FromBytes(saved);
    // After reloading, the old "Sites" site is still not counted.
    EXPECT_EQ(GetMOR(again)->Get_Projet()->Get_SiteMain()->Get_Site()->Count(), 1);
}

TEST(MORDocument, ReportWithoutTitleLeavesAnEmptyTitleCell)
{
    plat::XmlDocument doc;
    const auto projet = GetMOR(doc)->Get_Projet();
    // Reading the title creates an empty "Titre" element, and that element is saved.
    EXPECT_EQ(projet->Get_Titre()->ValueAsString(""), "");
    ASSERT_TRUE(projet->HasChild("Titre"));
    EXPECT_NE(doc.SaveToBytes().find("Titre"), std::string::npos);
}

}   // namespace
