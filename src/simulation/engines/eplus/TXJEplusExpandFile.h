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

    // Bound to a building: the intermediate input of its results folder; else the name given.
    std::string GetFileName() override;
    // The class of a block: its entry's title and its class line.
    void SetBlockTitle(int index, const std::string& title) override;
    // The class line ("," or, for a block without items, ";") and one line per field: the value, "," (";"
    // for the last one unless withoutEnd), the comment "!- " + name in a column of its own.
    std::vector<std::string> GetBlockLines(bool withoutEnd) override;
    // The text after the first "]" of the first field's name (a space's other name).
    std::string GetInfoBlok() override;

    // Patching: the object found by name and class becomes the current block; a missing object is left
    // alone and its skip goes to the debug output.
    bool FindObject(const std::string& Name, const std::string& Class);
    // The first item of the current block whose name holds the words, letter case and blanks ignored
    // ("Minimum set point" finds "Minimum Setpoint Temperature {C}"); -1 when none.
    int FindItem(const std::string& Words) const;
    // Item no of the current block takes the value; an item the block lacks is left alone (false) and its
    // skip goes to the debug output.
    bool SetItem(int no, const std::string& value);
    bool SetItem(int no, double value, int digits);
};
