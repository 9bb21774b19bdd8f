#pragma once
// An INI store held in memory: sections and keys compare without regard to ASCII letter case; on reading, lines
// are trimmed, blanks around the first "=" go, lines starting with ";" are comments and dropped, a section that
// appears twice is merged into the first. Numbers are written with "." and read with either "." or ",". Nothing
// reaches the disk before UpdateFile, which writes UTF-8 atomically.
#include <memory>
#include <string>
#include <vector>

namespace plat {

class TStringList;

class TMemIniFile {
public:
    // Reads the file when a name is given and the file exists (UTF-8, UTF-16 with mark, else Windows-1252).
    explicit TMemIniFile(std::string fileName = std::string());
    ~TMemIniFile();
    TMemIniFile(const TMemIniFile&) = delete;
    TMemIniFile& operator=(const TMemIniFile&) = delete;

    const std::string& FileName() const { return FFileName; }
    void Rename(const std::string& fileName, bool reload);

    std::string ReadString(const std::string& section, const std::string& ident, const std::string& def) const;
    void WriteString(const std::string& section, const std::string& ident, const std::string& value);
    // Decimal or "$"/"0x" hexadecimal; the default when absent or not an integer.
    int ReadInteger(const std::string& section, const std::string& ident, int def) const;
    void WriteInteger(const std::string& section, const std::string& ident, int value);
    // An integer other than 0 is true; a value that is not an integer gives the default.
    bool ReadBool(const std::string& section, const std::string& ident, bool def) const;
    void WriteBool(const std::string& section, const std::string& ident, bool value);   // "1" / "0"
    double ReadFloat(const std::string& section, const std::string& ident, double def) const;
    void WriteFloat(const std::string& section, const std::string& ident, double value);

    void ReadSection(const std::string& section, TStringList& keys) const;   // key names
    void ReadSections(TStringList& sections) const;
    void ReadSectionValues(const std::string& section, TStringList& lines) const;   // "key=value" lines
    std::vector<std::string> SectionNames() const;
    std::vector<std::string> SectionKeys(const std::string& section) const;

    void EraseSection(const std::string& section);
    void DeleteKey(const std::string& section, const std::string& ident);
    bool SectionExists(const std::string& section) const;   // the section is present (possibly empty)
    bool ValueExists(const std::string& section, const std::string& ident) const;
    void Clear();

    // The whole store as INI lines ("[section]", its lines, an empty line) and back.
    void GetStrings(TStringList& lines) const;
    void SetStrings(const TStringList& lines);
    std::string Text() const;
    void SetText(const std::string& text);

    void UpdateFile() const;   // EFCreateError; the previous file stays when the save fails

private:
    struct Section;
    Section* FindSection(const std::string& name) const;
    Section& AddSection(const std::string& name);
    std::string FFileName;
    std::vector<std::unique_ptr<Section>> FSections;
};

}   // namespace plat
