#pragma once
// A text file made of blocks, a block being the run of lines that describes one object of an engine input.
// The file's lines, the list of blocks and the current block are kept here; the engine classes tell how the
// file splits into blocks (extract), how a line becomes an item (NormalizeLine), how many header lines a
// block has and how the current block is written back (GetBlockLines).
//
// An item is a line name "=" value; the name may stand between double quotes. Blocks are entered in slList
// as name "=" title, the name alone or the title alone; a title may carry a section after a ".".
//
// Writing a block back never touches another block: a block that grew is given the room it needs and the
// blocks after it move down. A change of an item that does not exist changes nothing.
//
// Construct with XJCreate: the form over a text splits it in the second construction step, so that the
// engine class's extract is the one that runs.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Plat.StringList.h"
#include "TXJTemplateHandler.h"
#include "XJ.basics.h"

class TXJPageProducer;

class TXJCustomExpandFile : public TXJObject0, protected IXJTemplateOwner {
public:
    TXJCustomExpandFile();
    explicit TXJCustomExpandFile(const plat::TStringList& cStrings);
    ~TXJCustomExpandFile() override;

    // Splits the text given to the constructor, when one was.
    void AfterConstruction() override;

    std::int32_t NoBlok() const { return FNoBlok; }
    const std::string& TitleBlok() const { return FTitleBlok; }
    void SetTitleBlok(const std::string& v) { FTitleBlok = v; }
    std::string FileName() { return GetFileName(); }
    void SetFileName(const std::string& v) { FFileName = v; }
    const std::string& DelStrg() const { return FDelStrg; }
    void SetDelStrg(const std::string& v) { FDelStrg = v; }
    bool NameHaveQuotes() const { return FNameHaveQuotes; }
    void SetNameHaveQuotes(bool v) { FNameHaveQuotes = v; }
    int NbBlocks() const { return slList.Count(); }
    int NbLinesBlok() const { return slBlok.Count(); }
    int NamesLengthBlok() { return GetNamesLengthBlok(); }
    TXJPageProducer& PP() { return *FPP; }

    // Engine-specific operations; the base knows no dialect.
    // Reads the file (when it exists; its name is found whatever its letter case), then extract.
    void Execute() override;
    virtual std::string GetFileName();
    // Gives block index a new title; nothing here.
    virtual void SetBlockTitle(int index, const std::string& title);
    // The item form of a file line; the line trimmed here.
    virtual std::string NormalizeLine(const std::string& line);
    // Number of header lines of a block, given its first line (0 here). GetBlock calls it once the block has
    // been made current and its title cleared, and before the items are read: a dialect whose header carries
    // the block's title (an EnergyPlus class line) may set it here (SetTitleBlok), and it stays.
    virtual int GetHeaderLineCount(const std::string& line);
    // The lines of the current block in the form in which they are written to the file; the items here.
    // withoutEnd: the block is left open for more lines (a dialect's end mark is not written).
    virtual std::vector<std::string> GetBlockLines(bool withoutEnd);
    // Length of the longest item name among the items with a value (0 when none).
    virtual int GetNamesLengthBlok();
    // Splits slFile into blocks (slList, BegBlk, EndBlk); the base finds none.
    virtual void extract();
    // The entry Blkname "=" TitleName (Blkname alone without title), case ignored; -1 when absent.
    virtual int FindBlock(const std::string& Blkname, const std::string& TitleName);
    virtual std::string GetInfoBlok();

    // Files.
    void extract(const plat::TStringList& cStrings);
    void LoadStrings(const plat::TStringList& cStrings);
    // Writes the lines to the file (Windows-1252, CR LF; the old file stays whole when writing fails), then
    // empties the file's lines, the items and the blocks.
    void Save();
    // One line per block: number, first line, last line and entry, separated by tabs.
    void SaveList(const std::string& Name);
    // The lines become a new last block, entered as cName "=" cTitle, cName or cTitle.
    void AppendStrings(const plat::TStringList& cStrings, const std::string& cName, const std::string& cTitle);

    // Finding blocks.
    bool ExistsBlock(const std::string& Blkname, const std::string& TitleName);
    // Lines [section "."] name "=" number of the blocks whose title matches: equal, or with a "*" beginning
    // with the text before it. With SectionName, only the blocks of that section.
    std::unique_ptr<plat::TStringList> FindBlocks(const std::string& TitleName, const std::string& SectionName) const;
    bool ExistsBlockType(const std::string& TitleName) const;
    std::string FindTitleBlock(const std::string& TitleName) const;
    bool FindAndGetTitleBlock(const std::string& TitleName);

    // Selecting the current block.
    int GetBlock(int no);
    int GetBlock(const std::string& Blkname, const std::string& TitleName);
    int GetBlock(const plat::TStringList& sl, int no);
    bool FindAndGetBlock(const std::string& Blkname, const std::string& TitleName);
    bool FindAndGetBlock(int no);
    void GetAndSetPtrBlock(int no);
    void NextBlock();
    void NewBlock();
    void SetPtrBlok();
    // Per item of the current block, the block its value names (-1 when none).
    const std::vector<std::int32_t>& PtrBlok() const { return FPtrBlok; }

    // Reading the current block (empty texts outside it).
    std::string GetString(int no) const;
    std::string GetName(int no) const;
    std::string GetValue(int No) const;
    int GetLineNo(const std::string& ValueName) const;
    bool ValueNameExists(const std::string& ValueName) const;
    std::string GetValue(const std::string& ValueName) const;
    std::string GetValue(const std::string& ValueName, const std::vector<std::string>& Removed) const;
    std::string GetValueString(const std::string& ValueName) const;
    std::unique_ptr<plat::TStringList> GetValues(const std::string& ValueName) const;
    double GetFloat(int No, double defo) const;
    double GetFloat(const std::string& ValueName, double defo) const;
    int GetInteger(int No) const;
    int GetInteger(const std::string& ValueName) const;
    // First item whose name contains vName (case kept); -1 when none.
    int FindValueName(const std::string& vName) const;
    // Compound names: see the source. An item number, or item number x 10 + element number.
    int FindValueName(const std::string& Name1, const std::string& Name2, const std::string& value) const;
    int FindValue(const std::string& vValue) const;
    std::unique_ptr<plat::TStringList> GetStringsBlok();
    std::unique_ptr<plat::TStringList> GetNamesValuesBlok() const;
    std::unique_ptr<plat::TStringList> GetNamesValuesBlok(int no);
    std::unique_ptr<plat::TStringList> GetNamesValuesBlok(const std::string& Blkname, const std::string& TitleName);
    std::unique_ptr<plat::TStringList> GetStringsBlok(int no);
    std::unique_ptr<plat::TStringList> GetStringsBlok(const std::string& Blkname, const std::string& TitleName);
    // A value of a block that stays as it is; names found by containment.
    std::string GetValue(const std::string& BlkName, const std::string& ValueName, const std::string& TitleName,
                         const std::string& defoValue);

    // Changing the current block. Each setter answers whether the item existed; when it did not, nothing
    // changes.
    bool SetValue(int No, const std::string& value);
    bool SetValue(int No, int idex, const std::string& value);
    bool SetValue(const std::string& Name, const std::string& value);
    bool SetValue(const std::string& Name1, int idex, const std::string& value);
    bool SetValue(int No, double Value, int nbDig);
    bool SetValue(const std::string& Name, double Value, int nbDig);
    bool SetValue(const std::string& Name1, const std::string& Name2, const std::string& value);
    bool ChangeValue(const std::string& OldValue, const std::string& NewValue);
    void AddValue(const std::string& Name, const std::string& value);
    void AddValue(const std::string& Name, double Value, int nbDig);
    void InsertValue(int no, const std::string& Value);
    void InsertValue(int no, const std::string& Name, const std::string& Value);
    void InsertValue(int no, const plat::TStringList& Value);
    void DeleteValue(int no, int nb);
    void DeleteValue(const std::string& Value, int nb);

    // Writing back to the file.
    void ModifBlock(int No);
    void ModifBlock();
    bool FindGetChangeSaveBlock(const std::string& Blkname, const std::string& TitleName, const std::string& OldValue,
                                const std::string& NewValue);
    bool FindGetSetSaveBlock(const std::string& Blkname, const std::string& TitleName, int no,
                             const std::string& Value);
    bool FindGetSetSaveBlock(const std::string& Blkname, const std::string& TitleName, const std::string& Name,
                             const std::string& Value);
    void DeleteBlock(int No);
    void DeleteBlock();
    void DeleteBlock(const std::string& BlkName);
    void DeleteBlock(const std::string& BlkName, const std::string& TitleName);
    void DeleteBlock(const plat::TStringList& sl, int no);
    void DeleteBlockOfValue(int No);
    void AddBlock();
    void AddBlock(const std::string& title);
    void InsertBlock(int No, const plat::TStringList& cStrings);
    void InsertBlock(const plat::TStringList& cStrings);
    void InsertBlock(int No);
    void ReplaceBlock(int No);
    void ReplaceBlock();

    // Templates (the block-file variant of the template language: no library).
    void ClearList();
    void AddListVal(const std::string& name, const std::string& value);
    void AddListVal(const std::string& name, const char* value) { AddListVal(name, std::string(value)); }
    void AddListVal(const std::string& name, int value);
    void AddListVal(const std::string& name, double value, int nbdig);
    void ProduceBlock();
    void AddBlockPP(bool HaveTitle, bool EndSection);

    plat::TStringList ListVal;   // template values, name=value
    plat::TStringList slFile;   // every line of the file
    plat::TStringList slList;   // one entry per block, in file order
    plat::TStringList slBlok;   // the items of the current block
    // First and last line of every block (in slFile, inclusive).
    std::vector<std::int32_t> BegBlk;
    std::vector<std::int32_t> EndBlk;

protected:
    plat::TStringList& TemplateValues() override { return ListVal; }
    TXJPageProducer& TemplateProducer() override { return *FPP; }
    bool TemplateHasLibrary() const override { return false; }

    // Number of the block named by a FindBlocks line; -1 outside the list or when not a number.
    static int BlockOfListLine(const plat::TStringList& sl, int no);
    // Inserts lines into slFile at line At and moves the blocks that start there or after.
    void InsertFileLines(int At, const std::vector<std::string>& Lines);

    std::int32_t FNoBlok = -1;
    std::string FTitleBlok;
    std::string FFileName;
    std::string FDelStrg;
    bool FNameHaveQuotes = false;
    std::vector<std::int32_t> FPtrBlok;

private:
    struct TEntry {
        std::string Name;
        std::string Title;
        std::string Section;
    };
    static TEntry SplitEntry(const std::string& Entry);
    static bool TitleMatches(const std::string& Title, const std::string& TitleName);
    // The item found by a compound name, and the element of its value (-1 for the whole value).
    void FindCompound(const std::string& Name1, const std::string& Name2, int& Item, int& Element) const;
    bool ValidBlock(int No) const;

    std::unique_ptr<TXJPageProducer> FPP;
    bool FExtractOnCreate = false;
};
