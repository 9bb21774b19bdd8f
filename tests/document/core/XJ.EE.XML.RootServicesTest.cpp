// Test data: a small document written here.
#include <gtest/gtest.h>

#include "Plat.FormatSettings.h"
#include "Plat.XmlBinding.h"
#include "Plat.XmlDocument.h"
#include "XJ.EE.XML.RootServices.h"
#include "XJ.typesunit.h"

namespace {

// A plain node class to bind the root with, adding no child registrations.
class TPlainRoot : public plat::TXMLNode {};

}   // namespace

TEST(RootServicesTextOf, ReadsAChildsTextWithoutAddingIt)
{
    // Invariant format settings make the number 3 read as "3" in the last check.
    InitTypesUnit(plat::TFormatSettings::Invariant());
    plat::XmlDocument doc;
    doc.LoadFromBytes("<Root><Name>Épicerie</Name><Empty/><Count>12</Count></Root>");
    auto root = plat::GetDocBinding(doc, "Root", plat::XmlClass<TPlainRoot>());
    EXPECT_EQ(TextOf(*root, "Name"), "Épicerie");
    EXPECT_EQ(TextOf(*root, "Count"), "12");
    EXPECT_EQ(TextOf(*root, "Empty"), "");
    // A missing child reads as "" and, as the next line checks, is not created.
    EXPECT_EQ(TextOf(*root, "Missing"), "");
    EXPECT_EQ(root->FindChildNode("Missing"), nullptr);   // reading added nothing
    EXPECT_EQ(TextOf(plat::Variant()), "");
    EXPECT_EQ(TextOf(plat::Variant(3)), "3");
}
