#include "Brel.ValEdit.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "Plat.Exceptions.h"
#include "Plat.Files.h"

namespace {

// Test data: a small configuration in the shape the model reads.
const char* const kConfig = R"xml(<?xml version="1.0" encoding="UTF-8"?>
<ValuesEditor>
  <Configuration Name="G.PROJECT">
    <V Desc="Titre du projet" Name="DESC"/>
    <V Desc="Vocation" Name="VOC" List="Bureau|Commerce|Entrepôt"/>
    <V Desc="Zone" Name="ZONE" List="@Zones" ReadOnly="Y"/>
    <V Desc="Azimut" Name="AZIMUTH" EditMask="999;0;_" ReadOnly="N"/>
    <V Desc="Coûts" Name="COSTS" ReadOnly="O"/>
    <V Desc="Étude" Name="STUDY" ReadOnly="1"/>
    <V Desc="Ville" Name="CITY" ReadOnly="0"/>
    <V Desc="Province" Name="PROVINCE" ReadOnly=""/>
    <!-- a comment among the variables -->
    <W Desc="Zone (double)" Name="ZONE"/>
  </Configuration>
  <Configuration Name="G.CALCUL">
    <V Desc="Moteur" Name="ENGINE" List="DOE|EPLUS"/>
  </Configuration>
  <Configuration Name="G.PROJECT">
    <V Desc="Climat perso" Name="WCUST" List="Non|Oui"/>
  </Configuration>
  <Configuration>
    <V Desc="Sans nom" Name="NONAME"/>
  </Configuration>
  <Listes>
    <Zones>
      <Z Desc="Zone A"/>
      <Z Desc="Zone B"/>
      <Z Desc="Zone C"/>
    </Zones>
  </Listes>
</ValuesEditor>
)xml";

class BrelValEditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FFolder = plat::CreateUniqueTempFolder("valedit");
        FConfig = plat::CombinePath(FFolder, "ValuesEditor.xml");
        plat::AtomicWriteFile(FConfig, kConfig);
        FEditor.SetConfigFileName(FConfig);
    }
    void TearDown() override { plat::DeleteTree(FFolder); }

    std::string FFolder;
    std::string FConfig;
    TBrelValueListEditor FEditor;
};

std::vector<std::string> Saved(const TBrelValueListEditor& e)
{
    plat::TStringList sl;
    e.Save(sl);
    return sl.ToVector();
}

}   // namespace

TEST_F(BrelValEditTest, LoadConfigBuildsRowsWithTheirProperties)
{
    FEditor.LoadConfig("G.PROJECT");
    const TValueListStrings& s = FEditor.Strings();
    // Both "G.PROJECT" elements add up; the configuration without a name is skipped.
    ASSERT_EQ(s.Count(), 10);
    EXPECT_EQ(s[0], "Titre du projet=");
    EXPECT_EQ(s[9], "Climat perso=");

    struct Row {
        const char* name;
        bool readOnly;
        TEditStyle style;
        std::vector<std::string> pick;
        const char* mask;
    };
    const std::vector<Row> rows = {
        {"DESC", false, esSimple, {}, ""},
        {"VOC", false, esPickList, {"Bureau", "Commerce", "Entrepôt"}, ""},
        {"ZONE", true, esPickList, {"Zone A", "Zone B", "Zone C"}, ""},
        {"AZIMUTH", false, esSimple, {}, "999;0;_"},
        {"COSTS", true, esSimple, {}, ""},
        {"STUDY", true, esSimple, {}, ""},
        {"CITY", false, esSimple, {}, ""},
        {"PROVINCE", false, esSimple, {}, ""},
        {"ZONE", false, esSimple, {}, ""},
        {"WCUST", false, esPickList, {"Non", "Oui"}, ""},
    };
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(rows[i].name);
        TItemProp& p = FEditor.Strings().ItemProps(i);
        EXPECT_EQ(p.Name(), rows[i].name);
        EXPECT_EQ(p.ReadOnly(), rows[i].readOnly);
        EXPECT_EQ(p.EditStyle(), rows[i].style);
        EXPECT_EQ(p.PickList().ToVector(), rows[i].pick);
        EXPECT_EQ(p.EditMask(), rows[i].mask);
        EXPECT_EQ(FEditor.CanEditCell(1, i + 1), !rows[i].readOnly);
    }
    // The grid shows the descriptions as keys, under the title row.
    EXPECT_EQ(FEditor.RowCount(), 11);
    EXPECT_EQ(FEditor.GetCellText(0, 0), "Key");
    EXPECT_EQ(FEditor.GetCellText(0, 2), "Vocation");

    // A second load replaces the rows.
    FEditor.LoadConfig("G.CALCUL");
    ASSERT_EQ(FEditor.Strings().Count(), 1);
    EXPECT_EQ(FEditor.Strings().ItemProps(0).Name(), "ENGINE");
    FEditor.LoadConfig("G.NONE");
    EXPECT_EQ(FEditor.Strings().Count(), 0);
    EXPECT_EQ(FEditor.RowCount(), 2);   // the title row and one empty row
}

TEST_F(BrelValEditTest, LoadConfigFailuresKeepTheRows)
{
    FEditor.LoadConfig("G.CALCUL");
    FEditor.SetConfigFileName(plat::CombinePath(FFolder, "absent.xml"));
    EXPECT_THROW(FEditor.LoadConfig("G.PROJECT"), plat::EFOpenError);
    plat::AtomicWriteFile(plat::CombinePath(FFolder, "bad.xml"), "<ValuesEditor><Configuration");
    FEditor.SetConfigFileName(plat::CombinePath(FFolder, "bad.xml"));
    EXPECT_THROW(FEditor.LoadConfig("G.PROJECT"), plat::EXmlError);
    EXPECT_EQ(FEditor.Strings().Count(), 1);
}

TEST_F(BrelValEditTest, RowsByName)
{
    FEditor.LoadConfig("G.PROJECT");
    // Two rows named ZONE: the last one is addressed.
    EXPECT_EQ(FEditor.GetIndexOfName("ZONE"), 8);
    EXPECT_EQ(FEditor.GetIndexOfName("zone"), -1);   // names compare exactly
    EXPECT_EQ(FEditor.GetIndexOfName(""), -1);
    FEditor.SetValueOfName("ZONE", "Z2");
    EXPECT_EQ(FEditor.Strings()[8], "Zone (double)=Z2");
    EXPECT_EQ(FEditor.Strings()[2], "Zone=");
    EXPECT_EQ(FEditor.GetValueOfName("ZONE"), "Z2");
    EXPECT_EQ(FEditor.GetValueOfName("NOPE"), "");
    FEditor.SetValueOfName("NOPE", "x");   // nothing happens
    EXPECT_EQ(FEditor.GetPickListOfName("NOPE"), nullptr);
    ASSERT_NE(FEditor.GetPickListOfName("ZONE"), nullptr);
    EXPECT_EQ(FEditor.GetPickListOfName("ZONE")->Count(), 0);   // the last ZONE has no list

    struct IndexCase {
        int indx;
        const char* value;
    };
    for (const IndexCase& c :
         std::vector<IndexCase>{{1, "Commerce"}, {3, "Commerce"}, {-1, "Commerce"}, {2, "Entrepôt"}, {0, "Bureau"}}) {
        SCOPED_TRACE(c.indx);
        FEditor.SetIndexListOfName("VOC", c.indx);
        EXPECT_EQ(FEditor.GetValueOfName("VOC"), c.value);
    }
    FEditor.SetIndexListOfName("DESC", 0);   // no pick list: unchanged
    EXPECT_EQ(FEditor.GetValueOfName("DESC"), "");

    FEditor.SetValueOfName("COSTS", "1");
    FEditor.SetValueOfName("CITY", "2");
    FEditor.clearP("C", "vide");
    EXPECT_EQ(FEditor.GetValueOfName("COSTS"), "vide");
    EXPECT_EQ(FEditor.GetValueOfName("CITY"), "vide");
    EXPECT_EQ(FEditor.GetValueOfName("DESC"), "");
    FEditor.clearP("", "x");
    EXPECT_EQ(FEditor.GetValueOfName("DESC"), "");
}

TEST_F(BrelValEditTest, SaveAndLoadValuesRoundTrip)
{
    FEditor.LoadConfig("G.PROJECT");
    // Right after the configuration every variable is written with an empty value.
    const std::vector<std::string> empty = Saved(FEditor);
    ASSERT_EQ(empty.size(), 10u);
    EXPECT_EQ(empty[0], "DESC=");
    EXPECT_EQ(empty[8], "ZONE=");

    plat::TStringList in;
    in.SetText("DESC=Tour à bureaux\nVOC=Commerce\nUNKNOWN=1\nno equals sign\nSTUDY=a=b\n");
    FEditor.Load(in);
    EXPECT_EQ(FEditor.GetValueOfName("DESC"), "Tour à bureaux");
    EXPECT_EQ(FEditor.GetValueOfName("STUDY"), "a=b");   // the value runs from the first "="
    EXPECT_EQ(FEditor.Strings().Count(), 10);   // unknown names add nothing

    // File round trip into a second editor with the same configuration.
    const std::string file = plat::CombinePath(FFolder, "values.txt");
    FEditor.Save(file);
    TBrelValueListEditor other;
    other.SetConfigFileName(FConfig);
    other.LoadConfig("G.PROJECT");
    other.Load(file);
    EXPECT_EQ(Saved(other), Saved(FEditor));

    // Stream round trip.
    std::stringstream stream;
    FEditor.Save(stream);
    TBrelValueListEditor third;
    third.SetConfigFileName(FConfig);
    third.LoadConfig("G.PROJECT");
    third.Load(stream);
    EXPECT_EQ(Saved(third), Saved(FEditor));

    // A list of names unknown to the editor leaves it unchanged.
    plat::TStringList foreign;
    foreign.SetText("X=1\nY=2\n");
    third.Load(foreign);
    EXPECT_EQ(Saved(third), Saved(FEditor));

    // SaveValues merges: present names are updated, new ones appended.
    plat::TStringList merged;
    merged.SetText("OTHER=keep\nvoc=old\n");
    FEditor.SaveValues(merged);
    EXPECT_EQ(merged[0], "OTHER=keep");
    EXPECT_EQ(merged[1], "VOC=Commerce");
    // VOC and the second ZONE find a line already there.
    EXPECT_EQ(merged.Count(), 2 + 10 - 2);
    EXPECT_EQ(merged.Values("DESC"), "Tour à bureaux");

    // The string-list form clears the target first.
    plat::TStringList target;
    target.SetText("OLD=1\n");
    FEditor.Save(target);
    EXPECT_EQ(target.IndexOfName("OLD"), -1);
}

TEST_F(BrelValEditTest, CellEditingRules)
{
    FEditor.SetKeyOptions({keyEdit, keyAdd, keyDelete, keyUnique});
    FEditor.Strings().Add("a=1");
    FEditor.Strings().Add("b=2");
    EXPECT_EQ(FEditor.RowCount(), 3);

    FEditor.SetCellText(1, 1, "10");
    EXPECT_EQ(FEditor.Strings()[0], "a=10");
    FEditor.SetCellText(0, 3, "c");   // the row after the last appends a line
    EXPECT_EQ(FEditor.Strings()[2], "c=");
    EXPECT_EQ(FEditor.RowCount(), 4);

    try {
        FEditor.SetCellText(0, 1, "x=y");
        FAIL() << "no error";
    } catch (const plat::Exception& e) {
        EXPECT_STREQ(e.what(), "Key may not contain equals sign (\"=\")");
    }
    // A duplicate key is held back once, then refused.
    FEditor.SetEditText(0, 2, "a");
    EXPECT_EQ(FEditor.Strings()[1], "b=2");
    try {
        FEditor.SetEditText(0, 2, "a");
        FAIL() << "no error";
    } catch (const plat::Exception& e) {
        EXPECT_STREQ(e.what(), "A key with the name of \"a\" already exists");
    }
    EXPECT_THROW(FEditor.Strings().ItemPropsOfKey("zz"), plat::EListError);
    EXPECT_THROW(FEditor.SetOptions({goEditing, goColMoving}), plat::Exception);

    // Key options: keyAdd needs keyEdit.
    FEditor.SetKeyOptions({keyAdd, keyDelete});   // keyEdit was on: turning it off drops keyAdd
    EXPECT_FALSE(FEditor.KeyOptions().Contains(keyAdd));
    FEditor.SetKeyOptions({});
    FEditor.SetKeyOptions({keyAdd});   // keyEdit was off: keyAdd brings it
    EXPECT_TRUE(FEditor.KeyOptions().Contains(keyEdit));
    FEditor.SetKeyOptions({});
    EXPECT_TRUE(FEditor.SelectCell(0, 2));
    EXPECT_EQ(FEditor.Col(), 1);   // the key column takes no focus without keyEdit
    EXPECT_FALSE(FEditor.CanEditCell(0, 2));

    // Without the title row data rows start at grid row 0.
    FEditor.SetDisplayOptions({doAutoColResize});
    EXPECT_EQ(FEditor.GetCellText(0, 0), "a");
    EXPECT_EQ(FEditor.Row(), 1);   // still the second data row
    EXPECT_EQ(FEditor.RowCount(), 3);
}

TEST_F(BrelValEditTest, GridRowsAndKeys)
{
    FEditor.SetKeyOptions({keyEdit, keyAdd, keyDelete});
    FEditor.Strings().Add("a=1");
    FEditor.Strings().Add("b=2");
    FEditor.SelectCell(1, 2);

    // Down on the last row appends an empty row; leaving it empty removes it again.
    EXPECT_TRUE(FEditor.KeyDown(vlkDown, false));
    EXPECT_EQ(FEditor.Strings().Count(), 3);
    EXPECT_EQ(FEditor.Row(), 3);
    EXPECT_FALSE(FEditor.KeyDown(vlkDown, false));   // the current key is empty: no second row
    FEditor.SelectCell(1, 1);
    EXPECT_EQ(FEditor.Strings().Count(), 2);
    EXPECT_EQ(FEditor.Row(), 1);

    // Insert puts an empty row before the current one; Escape on it deletes it.
    EXPECT_TRUE(FEditor.KeyDown(vlkInsert, false));
    EXPECT_EQ(FEditor.Strings()[0], "=");
    EXPECT_TRUE(FEditor.KeyDown(vlkEscape, false));
    EXPECT_EQ(FEditor.Strings()[0], "a=1");

    // InsertRow fills an empty current row, else inserts before it or appends.
    EXPECT_EQ(FEditor.InsertRow("z", "26", false), 1);
    EXPECT_EQ(FEditor.Strings()[0], "z=26");
    EXPECT_EQ(FEditor.InsertRow("y", "25", true), 4);
    EXPECT_EQ(FEditor.Strings()[3], "y=25");
    FEditor.KeyDown(vlkInsert, false);
    EXPECT_EQ(FEditor.InsertRow("x", "24", false), 1);
    EXPECT_EQ(FEditor.Strings()[0], "x=24");

    int row = 0;
    EXPECT_TRUE(FEditor.FindRow("A", row));
    EXPECT_EQ(row, 3);
    EXPECT_FALSE(FEditor.FindRow("q", row));

    EXPECT_TRUE(FEditor.KeyDown(vlkDown, true));
    EXPECT_EQ(FEditor.Row(), FEditor.RowCount() - 1);
    EXPECT_TRUE(FEditor.KeyDown(vlkUp, true));
    EXPECT_EQ(FEditor.Row(), 1);
    EXPECT_TRUE(FEditor.KeyDown(vlkDelete, true));
    EXPECT_EQ(FEditor.Strings()[0], "z=26");

    // RestoreCurrentRow puts back the line the row held when it was entered.
    FEditor.SetEditText(1, 1, "99");
    EXPECT_EQ(FEditor.Strings()[0], "z=99");
    FEditor.RestoreCurrentRow();
    EXPECT_EQ(FEditor.Strings()[0], "z=26");
}

TEST_F(BrelValEditTest, ValidateAndInterlock)
{
    FEditor.LoadConfig("G.PROJECT");
    int validations = 0;
    std::string seen;
    FEditor.OnValidate = [&](TBrelValueListEditor*, int, int, const std::string& key, const std::string& value) {
        ++validations;
        seen = key + "=" + value;
        if (value == "bad") throw plat::EConvertError("valeur refusée");
    };
    FEditor.SelectCell(1, 1);
    FEditor.SelectCell(1, 2);
    EXPECT_EQ(validations, 0);   // nothing was edited
    FEditor.SetEditText(1, 2, "Commerce");
    FEditor.SelectCell(1, 3);
    EXPECT_EQ(validations, 1);
    EXPECT_EQ(seen, "Vocation=Commerce");
    FEditor.SetEditText(1, 3, "bad");
    EXPECT_THROW(FEditor.DoExit(), plat::EConvertError);
    FEditor.DoExit();   // validated once only
    EXPECT_EQ(validations, 2);

    // interlock: a switch (WCUST) and a text (DESC) kept consistent for the row being edited.
    FEditor.SetValueOfName("DESC", "custom");
    FEditor.SelectCell(1, 1);   // the DESC row
    FEditor.interlock("WCUST", "desc", "default", "custom");
    EXPECT_EQ(FEditor.GetValueOfName("WCUST"), "1");
    FEditor.SetValueOfName("DESC", "default");
    FEditor.interlock("WCUST", "DESC", "default", "custom");
    EXPECT_EQ(FEditor.GetValueOfName("WCUST"), "0");
    FEditor.SetValueOfName("WCUST", "1");
    FEditor.SelectCell(1, 10);   // the WCUST row
    FEditor.interlock("WCUST", "DESC", "default", "custom");
    EXPECT_EQ(FEditor.GetValueOfName("DESC"), "custom");
    FEditor.SetValueOfName("WCUST", "0");
    FEditor.interlock("WCUST", "DESC", "default", "custom");
    EXPECT_EQ(FEditor.GetValueOfName("DESC"), "default");
    FEditor.SetValueOfName("WCUST", "oui");   // not an integer: no change
    FEditor.SetValueOfName("DESC", "kept");
    FEditor.interlock("WCUST", "DESC", "default", "custom");
    EXPECT_EQ(FEditor.GetValueOfName("DESC"), "kept");
}

TEST_F(BrelValEditTest, PickListsAndColumnWidths)
{
    FEditor.LoadConfig("G.PROJECT");
    FEditor.OnGetPickList = [](TBrelValueListEditor*, const std::string& key, plat::TStringList& values) {
        if (key == "Titre du projet") values.Add("Projet type");
    };
    plat::TStringList values;
    FEditor.GetPickListValues(2, values);   // VOC: its own list
    EXPECT_EQ(values.Count(), 3);
    EXPECT_EQ(FEditor.GetEditStyle(1, 1), esPickList);   // through the event
    FEditor.GetPickListValues(1, values);
    EXPECT_EQ(values.ToVector(), std::vector<std::string>{"Projet type"});
    EXPECT_EQ(FEditor.GetEditStyle(1, 4), esSimple);
    EXPECT_EQ(FEditor.GetEditStyle(0, 2), esSimple);
    EXPECT_EQ(FEditor.GetEditMask(1, 4), "999;0;_");

    // All display options: the key column keeps its width and the value column takes the rest.
    FEditor.SetClientWidth(402);
    EXPECT_EQ(FEditor.ColWidths(0), 150);
    EXPECT_EQ(FEditor.ColWidths(1), 250);
    FEditor.SetDisplayOptions({doColumnTitles, doAutoColResize});
    FEditor.SetClientWidth(303);
    EXPECT_EQ(FEditor.ColWidths(0), 150);
    EXPECT_EQ(FEditor.ColWidths(1), 151);
}
