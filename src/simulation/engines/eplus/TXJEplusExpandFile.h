#pragma once
// EnergyPlus input text as a file of blocks: one block per object, its title the object's class and its items
// the object's fields (the first item is the object's name). Fields are read one per line, the form in which
// EnergyPlus writes its objects; a comment after "!" names the field.
#include <string>
#include <vector>

#include "TXJInputExpandFile.h"

class TXJEplusExpandFile : public TXJInputExpandFile {
public:
    explicit TXJEplusExpandFile(TXJCustomCalculation* cCalculation);
    TXJEplusExpandFile(TXJCustomCalculation* cCalculation, const plat::TStringList& cStrings);

    // A field line to its item: the quoted field comment (or "Zitem"), "=", the value.
    std::string NormalizeLine(const std::string& line) override;
    // The class line of an object is its title (1 line); a one-line object has no title line.
    int GetHeaderLineCount(const std::string& line) override;
    void extract() override;
    int FindBlock(const std::string& Blkname, const std::string& TitleName) override;

    // Writing back and the run's file name belong to the EnergyPlus adapter.
    std::string GetFileName() override;
    void SetBlockTitle(int index, const std::string& title) override;
    std::vector<std::string> GetBlockLines(bool withoutEnd) override;
    std::string GetInfoBlok() override;
};
