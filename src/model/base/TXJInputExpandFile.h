#pragma once
// The block file of an engine input text, bound to its calculation, and able to pull sections of the engine
// template library into its current block or at the end of its text.
#include <memory>
#include <string>

#include "TXJCustomExpandFile.h"

class TXJCustomCalculation;
class TXJCustomBuilding;

// The block file of an engine input bound to a calculation, and once bound to a building. Library sections
// are looked up under the engine's section prefix (the calculation's; without one, the library's current
// prefix). A deleted block is commented out with "$".
class TXJInputExpandFile : public TXJCustomExpandFile {
public:
    explicit TXJInputExpandFile(TXJCustomCalculation* cCalculation);
    TXJInputExpandFile(TXJCustomCalculation* cCalculation, const plat::TStringList& cStrings);
    // Over the lines of the file when it exists (else none); the file becomes the block file's name.
    TXJInputExpandFile(TXJCustomCalculation* cCalculation, const std::string& cFileName);

    TXJCustomCalculation* Calculation() const { return FCalculation; }
    TXJCustomBuilding* Building() const { return FBuilding; }
    void SetBuilding(TXJCustomBuilding* v) { FBuilding = v; }

    // The section becomes the current block: unless NoTitle its first non-blank line is the title line,
    // the other non-blank lines the items. False, the current block unchanged, when the section does not
    // exist or has no line.
    virtual bool GetSection(const std::string& SectionName, bool NoTitle);
    // GetSection without title, then the block's template tags filled from the value list.
    bool GetSectionPP(const std::string& SectionName);
    // GetSection, then the block appended at the end of the text.
    bool AddSection(const std::string& SectionName, bool NoTitle);
    // The section's non-blank lines appended to the current block's items; false when it has no line.
    bool AppendSection(const std::string& SectionName);
    // An empty line and the section's lines, as they are, appended to the text.
    void AddStrings(const std::string& SectionName);
    // An empty line and the section's lines with their tags filled appended to the text; with Trimm the
    // lines left blank are left out.
    virtual void AddStringsPP(const std::string& SectionName, bool Trimm);

protected:
    // The library section under the engine prefix; absent when the library or the section is.
    std::unique_ptr<plat::TStringList> LibrarySection(const std::string& SectionName) const;

    TXJCustomCalculation* FCalculation;
    TXJCustomBuilding* FBuilding = nullptr;
};
