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

    // Item edits of the current block that never reach past its items: an index the block lacks changes
    // nothing and answers false.
    // Removes nb items from item no on (nb > 0), or with nb = -2 item no and the one before it.
    bool RemoveItemsInRange(int no, int nb);
    // Inserts an item before item no (no = the number of items appends it); the name is stored as the file
    // stores names (quoted).
    bool InsertItemInRange(int no, const std::string& Name, const std::string& Value);
    // Bounds-checked changes of the current object, for the patches of the expanded input: nothing is written
    // past an object's last field, and every change skipped, for a missing object or field, is reported on
    // the debug output. Each answers whether it was made.
    // Loads the object; one that is missing, or retired since the file was split, is reported.
    bool GetBlockChecked(const std::string& Blkname, const std::string& TitleName);
    // Field No's value; a field the object lacks is reported and reads empty.
    std::string GetItemChecked(int No);
    // The first field whose comment contains Name.
    std::string GetItemChecked(const std::string& Name);
    bool SetItemChecked(int No, const std::string& Value);
    bool SetItemChecked(int No, double Value, int nbDig);
    // The first field whose comment contains Name.
    bool SetItemChecked(const std::string& Name, const std::string& Value);
    // Values inserted before field No, each named as the field now at its place: the object must have them.
    bool InsertItemsChecked(int No, const std::vector<std::string>& Values);
    // Count fields removed from field No on; none when the object lacks one of them.
    bool DeleteItemsChecked(int No, int Count);
    // A template value kept even when empty: the field it fills stays empty instead of showing an unresolved
    // tag.
    void AddListValOrEmpty(const std::string& name, const std::string& value);
    // A debug line naming the current object (when there is one) and what was left out.
    void ReportSkippedPatch(const std::string& What) const;
    // Patching: the object found by name and class becomes the current block; a missing object is left
    // alone and, while debugging, its skip goes to the debug output.
    bool FindObject(const std::string& Name, const std::string& Class);
    // The first item of the current block whose name holds the words, letter case and blanks ignored
    // ("Minimum set point" finds "Minimum Setpoint Temperature {C}"); -1 when none.
    int FindItem(const std::string& Words) const;
};
