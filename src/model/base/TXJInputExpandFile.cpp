/*
 * Builds expand-file text from sections of the simulation's template library, optionally starting
 * from a file's lines. Sections are looked up under the prefix of the calculation's type, or the
 * library's own prefix when there is no calculation. Block methods gather a section's non-blank,
 * normalized lines into slBlok, then either add the block or produce it. The AddStrings methods
 * instead append the section's lines directly to slFile after a blank line.
 */
#include "TXJInputExpandFile.h"

#include "Plat.Files.h"
#include "Plat.Text.h"
#include "TXJCustomCalculation.h"
#include "TXJInputFile.h"
#include "TXJPageProducer.h"
#include "TXJSimulationGlobals.h"

namespace {

plat::TStringList LinesOfFile(const std::string& FileName)
{
    // A missing file, or an empty name, gives an empty list.
    plat::TStringList sl;
    if (!FileName.empty() && plat::FileExists(FileName))
        sl.SetText(plat::DecodeTextBytes(plat::ReadFileBytes(FileName)));
    return sl;
}

bool IsBlank(const std::string& line) { return plat::Trim(line).empty(); }

}   // namespace

// ---------------------------------------------------------------------------------------------------------
// TXJInputExpandFile

TXJInputExpandFile::TXJInputExpandFile(TXJCustomCalculation* cCalculation) : FCalculation(cCalculation)
{
    // Each constructor sets FDelStrg to "$".
    FDelStrg = "$";
}

TXJInputExpandFile::TXJInputExpandFile(TXJCustomCalculation* cCalculation, const plat::TStringList& cStrings)
    : TXJCustomExpandFile(cStrings), FCalculation(cCalculation)
{
    FDelStrg = "$";
}

TXJInputExpandFile::TXJInputExpandFile(TXJCustomCalculation* cCalculation, const std::string& cFileName)
    : TXJInputExpandFile(cCalculation, LinesOfFile(cFileName))
{
    FFileName = cFileName;
}

// Null when there is no template library or the prefixed section is absent.
std::unique_ptr<plat::TStringList> TXJInputExpandFile::LibrarySection(const std::string& SectionName) const
{
    const TXJInputFile* library = SimulationGlobals().TemplateLibrary.Get();
    if (!library) return nullptr;
    const std::string prefix =
        FCalculation ? TXJInputFile::SectionPrefixOf(FCalculation->TypeOf()) : library->PrefixSection();
    if (!library->SectionExists(prefix + SectionName)) return nullptr;
    return library->GetStrings(prefix + SectionName);
}

// Returns false without starting a block when the section is missing or empty. The first non-blank
// line is skipped only when NoTitle is false and GetHeaderLineCount counts header lines in it.
bool TXJInputExpandFile::GetSection(const std::string& SectionName, bool NoTitle)
{
    const auto lines = LibrarySection(SectionName);
    if (!lines || lines->Count() == 0) return false;
    NewBlock();
    bool titleRead = NoTitle;
    for (int i = 0; i < lines->Count(); ++i) {
        const std::string& line = lines->Get(i);
        if (IsBlank(line)) continue;
        // A title line that takes no line of its own (a one-line object) is an item too.
        if (!titleRead) {
            titleRead = true;
            if (GetHeaderLineCount(line) > 0) continue;
        }
        slBlok.Add(NormalizeLine(line));
    }
    return true;
}

bool TXJInputExpandFile::GetSectionPP(const std::string& SectionName)
{
    if (!GetSection(SectionName, true)) return false;
    ProduceBlock();
    return true;
}

bool TXJInputExpandFile::AddSection(const std::string& SectionName, bool NoTitle)
{
    if (!GetSection(SectionName, NoTitle)) return false;
    AddBlock();
    return true;
}

// Adds to the current slBlok without calling NewBlock, and keeps the title line too.
bool TXJInputExpandFile::AppendSection(const std::string& SectionName)
{
    const auto lines = LibrarySection(SectionName);
    if (!lines || lines->Count() == 0) return false;
    for (int i = 0; i < lines->Count(); ++i)
        if (!IsBlank(lines->Get(i))) slBlok.Add(NormalizeLine(lines->Get(i)));
    return true;
}

void TXJInputExpandFile::AddStrings(const std::string& SectionName)
{
    const auto lines = LibrarySection(SectionName);
    if (!lines) return;
    // The blank separator line is added even when the section exists but is empty.
    slFile.Add(std::string());
    slFile.AddStrings(*lines);
}

void TXJInputExpandFile::AddStringsPP(const std::string& SectionName, bool Trimm)
{
    const auto lines = LibrarySection(SectionName);
    if (!lines) return;
    plat::TStringList produced;
    // The section text goes through the page producer before it is split into lines. Trimm then
    // drops blank produced lines.
    produced.SetText(PP().ContentFromString(lines->Text()));
    slFile.Add(std::string());
    for (int i = 0; i < produced.Count(); ++i)
        if (!Trimm || !IsBlank(produced.Get(i))) slFile.Add(produced.Get(i));
}
