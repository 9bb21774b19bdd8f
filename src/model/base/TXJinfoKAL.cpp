/*
 * Holds the project-information fields and writes them in three forms: caption and value lines for
 * the export sheet, "key=value" run-information lines, and entries of a variable dump. LoadInfo
 * reads the run-information keys back. The vocation text is never read back but is taken from the
 * project each time it is written.
 */
#include "TXJinfoKAL.h"

#include "Plat.Format.h"
#include "Plat.StringList.h"
#include "Plat.Text.h"
#include "TXJSimulationGlobals.h"
#include "TXJvarList.h"
#include "XJ.utils.h"

namespace {

// Numbers of the run information are written with "."; files of older versions hold the user's separator.
double ReadInfoFloat(const std::string& s)
{
    // Trimming and turning "," into "." lets both forms parse with the file settings; unreadable
    // text gives 0. Example: " 12,5" reads as 12.5.
    return plat::StrToFloatDef(plat::StringReplace(plat::Trim(s), ",", "."), 0, FileFormatSettings);
}

}   // namespace

TXJinfoKAL::TXJinfoKAL(const IXJinfoKALProject* cProject) : TXJObject(), Fproject(cProject) {}

std::string TXJinfoKAL::VocationKAL() const
{
    // Without a project, the name of bvUndefined is given.
    const TXJBuildingVocation vocation = Fproject ? Fproject->GetBuildingVocation() : bvUndefined;
    return std::string(BuildingVocationNames(vocation));
}

void TXJinfoKAL::ExportValues(plat::TStringList& sl) const
{
    const TXJSimulationGlobals& g = SimulationGlobals();
    auto text = [&](int caption, const std::string& value) { sl.Add(g.ResultsCaption(caption) + "\t" + value); };
    auto number = [&](int caption, int digits, double value) {
        sl.Add(g.ResultsCaption(caption) + "\t" + FormatFloatTab(digits, 15, value));
    };
    text(35, Fprojet);
    text(36, FVocationBuilding);
    text(37, VocationKAL());
    text(38, FPrescripteur);
    text(49, FFichierWqa);
    // The invoice value keeps two decimals and the counts none.
    number(39, 2, FFactureXJ);
    number(41, 0, FnbMesures);
    number(42, 0, FnbMesuresMan);
    for (int i = 0; i < 6; ++i) sl.Add(std::string());
}

void TXJinfoKAL::SaveInfo(plat::TStringList& sl) const
{
    sl.Add("FI=" + FFichierWqa);
    sl.Add("PR=" + Fprojet);
    sl.Add("VB=" + FVocationBuilding);
    sl.Add("VP=" + VocationKAL());
    sl.Add("PP=" + FPrescripteur);
    sl.Add("NB=" + plat::IntToStr(FnbMesures));
    // NM is not among these lines; SaveManualMeasures sets it separately and replaces any NM line
    // already there.
    sl.Add("XJ=" + plat::FloatToStr(FFactureXJ, FileFormatSettings));
}

void TXJinfoKAL::SaveManualMeasures(plat::TStringList& sl) const
{
    SetListValue(sl, "NM", plat::IntToStr(FnbMesuresMan));
}

void TXJinfoKAL::LoadInfo(const plat::TStringList& sl)
{
    // Absent or unreadable numbers read as 0. VP is not read, since VocationKAL takes it from the
    // project.
    FFichierWqa = sl.Values("FI");
    Fprojet = sl.Values("PR");
    FVocationBuilding = sl.Values("VB");
    FPrescripteur = sl.Values("PP");
    FnbMesures = plat::StrToIntDef(plat::Trim(sl.Values("NB")), 0);
    FnbMesuresMan = plat::StrToIntDef(plat::Trim(sl.Values("NM")), 0);
    FFactureXJ = ReadInfoFloat(sl.Values("XJ"));
}

void TXJinfoKAL::Vlist(TXJvarList& sl)
{
    TXJObject::Vlist(sl, ClassName());
    sl.addFmt("Projet", Fprojet);
    sl.addFmt("FichierWqa", FFichierWqa);
    sl.addFmt("VocationBuilding", FVocationBuilding);
    sl.addFmt("VocationKAL", VocationKAL());
    sl.addFmt("Prescripteur", FPrescripteur);
    sl.addFmt("NbMesures", static_cast<int>(FnbMesures));
    sl.addFmt("NbMesuresMan", static_cast<int>(FnbMesuresMan));
    sl.addFmt("FactureXJ", FFactureXJ, 4, 15);
    // SetGoSort(false) moves any lines held in the sorted buffer into the list before the level is
    // stepped back.
    sl.SetGoSort(false);
    sl.DecLevel(1);
}
