/*
 * Binds the input-text builder to a calculation and routes each schedule and curve either to the
 * template library or to the calculation's translation. CreateFor makes a file with no library and
 * then runs InitAll. InitAll reads the calculation's type to choose the section prefix and
 * delimiter, and takes the building's input file name. AddSchedules and AddCurves walk the
 * requested lists and skip names already recorded as emitted, so a repeated call emits nothing
 * twice. GetScheduleList keeps the library sections whose names have the schedule shape and
 * returns them as sorted code=description pairs.
 */
#include "TXJInputFile.h"

#include "Plat.Exceptions.h"
#include "Plat.Text.h"
#include "XJ.EE.Sim.Keywords.h"
#include "XJ.EE.Sim.Links.h"

TXJInputFile::TXJInputFile(const std::string& FileName) : TXJCustomInputFile(FileName) {}

TXJInputFile::~TXJInputFile() = default;

std::unique_ptr<TXJInputFile> TXJInputFile::CreateFor(TXJCustomCalculation* cCalculation)
{
    // FCalculation is set before InitAll because the parameterless InitAll reads the calculation's
    // type and file name through it.
    auto f = XJCreate<TXJInputFile>();
    f->FCalculation = cCalculation;
    f->InitAll();
    return f;
}

std::string TXJInputFile::SectionPrefixOf(TXJCalculationType Type) { return std::string(TemplateSectionPrefix(Type)); }

char TXJInputFile::DelimiterOf(TXJCalculationType Type) { return TemplateCommentMark(Type); }

void TXJInputFile::InitAll()
{
    const TXJCalculationType type = XJCalculationType(FCalculation);
    InitAll(FCalculation, XJCalculationInputFileName(FCalculation), SectionPrefixOf(type), DelimiterOf(type), true);
}

void TXJInputFile::InitAll(TXJCustomCalculation* cCalculation, const std::string& cFileName,
                           const std::string& cPrefixSection, char cDelimiter, bool cClearTot)
{
    TXJCustomInputFile::InitAll(cFileName, cPrefixSection, cDelimiter, cClearTot);
    FCalculation = cCalculation;
}

bool TXJInputFile::SectionPfxExists(const std::string& SectName) const
{
    return SectionExists(FPrefixSection + SectName);
}

void TXJInputFile::AddSchedulePP(const std::string& field, const std::string& name, const std::string& section)
{
    // A library section under the engine prefix goes the builder's way. Otherwise the text
    // GetSectionPP returns for the section goes to the calculation, with an empty title.
    if (SectionPfxExists(section)) {
        TXJCustomInputFile::AddSchedulePP(field, name, section);
        return;
    }
    TransformSchedule(field, name, GetSectionPP(section), std::string());
}

void TXJInputFile::AddSchedules()
{
    for (int i = 0; i < ListSCH.Count(); ++i) {
        const std::string name = ListSCH.Names(i);
        // A name already in ListSCHinput was emitted by an earlier call. Every name handled below
        // is recorded, whether it was taken from the library or translated.
        if (ListSCHinput.IndexOf(name) >= 0) continue;
        if (SectionPfxExists(name)) {
            AddSection(name);
            // A value of "1" in the name=value entry also calls AddScheduleTot for the schedule.
            if (ListSCH.ValueFromIndex(i) == "1") AddScheduleTot(name);
        } else {
            // Without a prefixed library section the calculation translates the schedule from its
            // name alone, with empty field, section text and title.
            TransformSchedule(std::string(), name, std::string(), std::string());
        }
        ListSCHinput.Add(name);
    }
}

void TXJInputFile::AddCurves()
{
    for (int i = 0; i < ListCRV.Count(); ++i) {
        const std::string name = ListCRV.Get(i);
        if (ListCRVinput.IndexOf(name) >= 0) continue;
        // A curve with neither a prefixed nor an unprefixed section is not recorded, so a later
        // call tries it again.
        if (SectionPfxExists(name)) {
            AddSection(name);
            ListCRVinput.Add(name);
            AddCurveTot(name);
        } else if (SectionExists(name)) {
            // Listed as emitted once translated, so that the calculation writes each curve once per input
            // (translating it again at a later emission would give the engine the curve twice).
            TransformCurve(name);
            ListCRVinput.Add(name);
        }
    }
}

std::unique_ptr<plat::TStringList> TXJInputFile::GetScheduleList(TXJScheduleType TypeOf)
{
    // The type's code from the table is the tag that section names must end with.
    return GetScheduleList(std::string(ScheduleTypeCodes[TypeOf]));
}

std::unique_ptr<plat::TStringList> TXJInputFile::GetScheduleList(TXJScheduleTypeTORVA TypeOf)
{
    return GetScheduleList(std::string(ScheduleTypeTORVACodes[TypeOf]));
}

std::unique_ptr<plat::TStringList> TXJInputFile::GetScheduleList(const std::string& cTag) const
{
    auto result = std::make_unique<plat::TStringList>();
    for (int i = 0; i < indexLib.Count(); ++i) {
        const std::string name = indexLib.Names(i);
        // Keeps only 8-character names that start with "SY", end with the tag and have no "AM" at
        // positions 3 and 4. For example, "SY1AB1tt" with tag "tt" passes and gives code "AB".
        if (name.size() != 8 || name.compare(0, 2, "SY") != 0 || !plat::EndsStr(cTag, name) ||
            name.compare(3, 2, "AM") == 0)
            continue;
        // Only the first line that starts with "$" after trimming counts; a section without one
        // keeps "?".
        std::string description = "?";
        const auto lines = GetStrings(name);
        for (int l = 0; l < lines->Count(); ++l) {
            const std::string t = plat::Trim(lines->Get(l));
            if (!t.empty() && t[0] == '$') {
                description = plat::LeftStr(t.substr(1), 80);
                break;
            }
        }
        // The code comes first in each entry, so the sort orders the list by code.
        result->Add(name.substr(3, 2) + "=" + description);
    }
    result->Sort();
    return result;
}

void TXJInputFile::TransformSchedule(const std::string& Field, const std::string& SchName, const std::string& Section,
                                     const std::string& Title)
{
    XJTransformSchedule(FCalculation, Field, SchName, Section, Title);
}

void TXJInputFile::TransformCurve(const std::string& Name) { XJTransformCurve(FCalculation, Name); }
