// The validation record: its status at the unset date and after, its text in the fixed French (Canada)
// pattern whatever the user's locale, and its reset; the root's validation records and their lookup.
#include <gtest/gtest.h>

#include "Plat.Clock.h"
#include "RecordsTestSupport.h"
#include "XJ.EE.XML.Project.h"
#include "XJ.EE.XML.Validation.h"
#include "XJ.EE.kallib.h"

using records_test::TDoc;
using records_test::TUserLocale;

namespace {

// Each getter in this chain is dereferenced without a null check, and the tests pass "<Root/>", so
// Get_Project, Get_Velta and Get_AdministrativeInfoValidation each yield an element even when the
// source holds none.
std::shared_ptr<IXMLValidationInformation> Record(TDoc& d)
{
    return d.Root->Get_Project()->Get_Velta()->Get_AdministrativeInfoValidation();
}

}   // namespace

TEST(ValidationInformation, VerifiedOnlyAfterTheFirstOfJanuary1900)
{
    TUserLocale locale("en_US");
    TDoc d("<Root/>");
    auto record = Record(d);
    // Only numbers above 2.0 count as validated. So "2.0" and "1" stay unverified, and an absent
    // value, empty text or text that is not a number reads as unverified too.
    struct Case {
        const char* Date;   // "ValueDouble" text; nullptr leaves it absent
        bool Validated;
    } cases[] = {{nullptr, false}, {"", false},   {"abc", false}, {"2.0", false},
                 {"1", false},     {"3.0", true}, {"2.5", true}};
    for (const Case& c : cases) {
        // Removing the value first makes every case start from an absent date, so a nullptr case
        // does not inherit the text of the case before it.
        record->Get_Date()->RemoveChildNamed("ValueDouble");
        if (c.Date) record->Get_Date()->SetChildValue("ValueDouble", std::string(c.Date));
        EXPECT_EQ(record->IsValidated(), c.Validated) << (c.Date ? c.Date : "absent");
        // Only the unverified cases check the text, because a verified record prints a date
        // derived from its number.
        if (!c.Validated) {
            EXPECT_EQ(record->GetValidationText(), "Non vérifié");
        }
    }
}

TEST(ValidationInformation, TextUsesTheFrenchCanadaPatternAndKeepsAnEmptyName)
{
    TUserLocale locale("en_US");   // the user's own short pattern is "M/d/yyyy"
    TDoc d("<Root/>");
    auto record = Record(d);
    record->Get_Date()->Set_ValueDouble(45356.75);   // 2024-03-05, evening
    // With no name set, the text keeps both spaces around the empty name. The date comes out
    // year-month-day even though the user's pattern is month/day/year.
    EXPECT_EQ(record->GetValidationText(), "Vérifié par  (2024-03-05)");
    record->Get_Name()->Set_Value("Côté");
    EXPECT_EQ(record->GetValidationText(), "Vérifié par Côté (2024-03-05)");

    // SetUnValidated writes 2.0 back into the date rather than removing it, and IsValidated reads
    // that value as unset.
    record->SetUnValidated();
    EXPECT_EQ(record->Get_Date()->Get_ValueDouble(), 2.0);
    EXPECT_FALSE(record->IsValidated());
    EXPECT_EQ(record->GetValidationText(), "Non vérifié");
}

// ---- Validations ------------------------------------------------------------------------------------------

TEST(Validations, GetValidationByIdFindsOrCreatesOnceStampedWithTheClock)
{
    // The fixed clock makes the creation stamp predictable. SetClock installs it for every caller,
    // so it has to be cleared with SetClock(nullptr) at the end of the test.
    plat::FixedClock clock(45356.5);
    plat::SetClock(&clock);
    TDoc d("<Root><Validations><ValidationList>"
           "<Validation><ID>V-1</ID><Comment><Value>premier</Value></Comment></Validation>"
           "<Validation><ID>V-1</ID><Comment><Value>second</Value></Comment></Validation>"
           "</ValidationList></Validations></Root>");
    auto list = d.Root->Get_Validations()->Get_ValidationList();
    // Two records share ID V-1, and the lookup returns the first one in document order.
    EXPECT_EQ(list->GetValidationByID("V-1")->Get_Comment()->Get_Value(), "premier");
    EXPECT_EQ(list->Count(), 2);
    // An empty ID neither finds nor creates a record, so the count stays at 2.
    EXPECT_EQ(list->GetValidationByID(""), nullptr);
    EXPECT_EQ(list->Count(), 2);

    auto fresh = list->GetValidationByID("v-1");   // another case: a new record
    // The ID comparison is case sensitive, so "v-1" misses both records and one new record is
    // appended.
    ASSERT_EQ(list->Count(), 3);
    EXPECT_EQ(fresh->Get_ID(), "v-1");
    // A created record starts unverified at 2.0, with its TimeStamp taken from the clock and its
    // LogonName from GetWindowsUserName.
    EXPECT_EQ(fresh->Get_Date()->Get_ValueDouble(), 2.0);
    EXPECT_FALSE(fresh->IsValidated());
    EXPECT_EQ(fresh->Get_TimeStamp()->Get_ValueDouble(), 45356.5);
    EXPECT_EQ(fresh->Get_LogonName()->Get_Value(), GetWindowsUserName());
    // A second lookup returns the same node rather than creating another record, which is why the
    // count stays at 3.
    EXPECT_TRUE(plat::SameNode(list->GetValidationByID("v-1").get(), fresh.get()));
    EXPECT_EQ(list->Count(), 3);

    // AddValidation always appends and writes no ID child, but it still stamps the clock value
    // current at the call, here 45400.25.
    clock.Set(45400.25);
    auto a = list->AddValidation();
    auto b = list->AddValidation();
    EXPECT_EQ(list->Count(), 5);
    EXPECT_EQ(a->Get_ID(), "");
    EXPECT_EQ(b->Get_ID(), "");
    EXPECT_FALSE(a->HasChild("ID"));
    EXPECT_EQ(b->Get_TimeStamp()->Get_ValueDouble(), 45400.25);
    plat::SetClock(nullptr);
}

TEST(Validations, FreeFieldsAndFileIdentifiers)
{
    TDoc d("<Root/>");
    auto record = d.Root->Get_Validations()->Get_ValidationList()->AddValidation();
    // Getting the identifier list does not create a FileID child.
    auto ids = record->Get_FileID();
    EXPECT_EQ(ids->Count(), 0);
    EXPECT_FALSE(record->HasChild("FileID"));
    ids->Add("F-2");
    ids->Insert(0, "F-1");
    ASSERT_EQ(ids->Count(), 2);
    EXPECT_EQ(ids->Get_Item(0), "F-1");
    EXPECT_EQ(ids->Get_Item(1), "F-2");
    // Reading past the last index throws plat::EListError instead of returning an empty string.
    EXPECT_THROW(ids->Get_Item(2), plat::EListError);
    record->Get_Field3Caption()->Set_Value("Numéro");
    record->Get_Field3ReadOnly()->Set_ValueBoolean(true);
    EXPECT_EQ(record->Get_Field3Caption()->Get_Value(), "Numéro");
    EXPECT_TRUE(record->Get_Field3ReadOnly()->ValueAsBoolean(false));
    record->Get_ValidatedByPartner()->Set_Value("1");
    EXPECT_EQ(record->Get_ValidatedByPartner()->Get_Value(), "1");
    record->Get_Date()->Set_ValueDouble(45356);
    // Any date above 2.0 verifies the record. Only the prefix is checked, because the date text
    // depends on the number.
    EXPECT_EQ(record->GetValidationText().rfind("Vérifié par ", 0), 0u);
}
