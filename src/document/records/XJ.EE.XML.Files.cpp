/*
 * Stores attached files inside the document as Base64 text along with their file times, and writes
 * them back out to disk. TXMLFile reads and writes one "File" record; its times are stored as
 * date-time number text and converted to and from 64-bit file times on each access. TXMLFileList
 * finds records by name or ID, adds or refreshes a record from a file on disk, extracts one to a
 * path, and deletes one by name. AttachedFilePathIn turns a stored name into a path directly
 * inside a chosen folder. The container builds the "File" collection when constructed.
 */
#include "XJ.EE.XML.Files.h"

#include <sys/stat.h>

#include <charconv>
#include <ostream>

#include "Brel.Base64.h"
#include "Plat.Clock.h"
#include "Plat.Exceptions.h"
#include "Plat.Files.h"
#include "Plat.Text.h"
#include "TXMLElementCoquille.h"
#include "XJ.EE.VarConvert.h"
#include "XJ.EE.kallib.h"

using plat::IntfCast;
using plat::XmlClass;

namespace {

// A date-time number as the shortest text that reads back the same, with ".".
std::string NumberText(double Value)
{
    char buffer[32];
    // std::to_chars with no precision writes the shortest text that reads back to the same double,
    // with "." whatever the locale, so stored times round-trip exactly.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, Value);
    return std::string(buffer, result.ptr);
}

// A stored date-time number: "." or "," as decimal separator (older documents wrote the user's); anything
// else raises EConvertError.
double StoredNumber(const plat::TXMLNode& File, const char* Name)
{
    // Example: " 45000,25 " is trimmed, becomes "45000.25", and reads as 45000.25.
    std::string text = plat::Trim(VarToStringDef(File.FindChildValue(Name), std::string()));
    for (char& c : text)
        if (c == ',') c = '.';
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // Empty text, a parse failure, or anything left after the number (as in "12.5x") all throw, so
    // a bad time is never read as 0.
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size())
        throw plat::EConvertError("« " + text + " » n'est pas une date valide pour " + Name + ".");
    return value;
}

std::int64_t StoredFileTime(const plat::TXMLNode& File, const char* Name)
{
    std::int64_t ticks = 0;
    // Any EConvertError from the stored text passes through to the caller of the getter.
    DateTimeToFileTime(ticks, StoredNumber(File, Name));
    return ticks;
}

bool IsRegularFile(const std::string& Path)
{
    struct stat st;
    // stat follows symbolic links; a missing path or a directory gives false.
    return ::stat(Path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}   // namespace

std::string AttachedFileBaseName(const std::string& Path)
{
    // Both "/" and "\" count as separators, so "C:\docs\plan.pdf" and "docs/plan.pdf" both give
    // "plan.pdf"; a name with neither comes back whole.
    const std::size_t cut = Path.find_last_of("/\\");
    return cut == std::string::npos ? Path : Path.substr(cut + 1);
}

std::string AttachedFilePathIn(const std::string& Folder, const std::string& StoredName)
{
    const std::string name = AttachedFileBaseName(StoredName);
    bool control = false;
    // Any byte below 32, or equal to 127, marks the name as invalid.
    for (char c : name) control = control || static_cast<unsigned char>(c) < 32 || c == 127;
    if (name.empty() || name == "." || name == ".." || control)
        throw plat::EFCreateError("Nom de fichier joint invalide : « " + StoredName + " ».");
    const std::string path = plat::IncludeTrailingPathDelimiter(Folder) + name;
    // Even after the name is cut to its last component, the joined path must still lie directly in
    // Folder; if it does not, the call throws instead of returning a path elsewhere.
    if (plat::ExtractFilePath(path) != plat::IncludeTrailingPathDelimiter(Folder))
        throw plat::EFCreateError("Nom de fichier joint invalide : « " + StoredName + " ».");
    return path;
}

// ---- One file ---------------------------------------------------------------------------------------------

void TXMLFile::RegisterChildClasses(plat::TXMLRegistrations& r) const
{
    r.Add("Description", XmlClass<TXMLElementCoquille>());
    r.Add("Username", XmlClass<TXMLElementCoquille>());
}

std::string TXMLFile::Get_ID() { return VarToStringDef(FindChildValue("ID"), std::string()); }
std::string TXMLFile::Get_FileData() { return VarToStringDef(FindChildValue("FileData"), std::string()); }
std::string TXMLFile::Get_FileName() { return VarToStringDef(FindChildValue("FileName"), std::string()); }
IXMLElementCoquillePtr TXMLFile::Get_Description() { return ChildAs<IXMLElementCoquille>("Description"); }
IXMLElementCoquillePtr TXMLFile::Get_Username() { return ChildAs<IXMLElementCoquille>("Username"); }
// Each time getter parses the text on every call and throws EConvertError on bad text instead of
// returning 0.
std::int64_t TXMLFile::Get_CreatedTime() { return StoredFileTime(*this, "CreatedTime"); }
std::int64_t TXMLFile::Get_AccessTime() { return StoredFileTime(*this, "AccessTime"); }
std::int64_t TXMLFile::Get_WriteTime() { return StoredFileTime(*this, "WriteTime"); }
std::string TXMLFile::Get_Logonname() { return VarToStringDef(FindChildValue("Logonname"), std::string()); }
// Unlike the three file times, TimeStamp reads with a default of 0 instead of throwing.
double TXMLFile::Get_TimeStamp() { return VarToDoubleDef(FindChildValue("TimeStamp"), 0); }
void TXMLFile::Set_ID(const std::string& Value) { SetChildValue("ID", Value); }
void TXMLFile::Set_FileName(const std::string& Value) { SetChildValue("FileName", Value); }
void TXMLFile::Set_FileData(const std::string& Value) { SetChildValue("FileData", Value); }
void TXMLFile::Set_CreatedTime(std::int64_t Value)
{
    SetChildValue("CreatedTime", NumberText(FileTimeToDateTime(Value)));
}
void TXMLFile::Set_AccessTime(std::int64_t Value)
{
    SetChildValue("AccessTime", NumberText(FileTimeToDateTime(Value)));
}
void TXMLFile::Set_WriteTime(std::int64_t Value) { SetChildValue("WriteTime", NumberText(FileTimeToDateTime(Value))); }
void TXMLFile::Set_Logonname(const std::string& Value) { SetChildValue("Logonname", Value); }
void TXMLFile::Set_TimeStamp(double Value) { SetChildValue("TimeStamp", NumberText(Value)); }

bool TXMLFile::WriteToFile(const std::string& Path)
{
    // Everything that can fail on the record's side is read before the target is touched.
    const std::string bytes = Base64Decode(Get_FileData());
    Get_CreatedTime();   // not settable here, but a record with a bad one is refused whole
    const std::int64_t access = Get_AccessTime();
    const std::int64_t write = Get_WriteTime();
    plat::AtomicWriteFileWithTimes(Path, bytes, access, write);
    return true;
}

bool TXMLFile::DecodeToStream(std::ostream* Stream)
{
    // A null stream gives false before anything is decoded.
    if (!Stream) return false;
    std::string bytes;
    try {
        bytes = Base64Decode(Get_FileData());
    } catch (const plat::EConvertError&) {
        return false;
    }
    Stream->write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return true;
}

void TXMLFile::RemoveFromList()
{
    // A record already detached from its list has no parent and is left as it is.
    if (auto parent = ParentNode()) parent->RemoveChild(*this);
}

// ---- The list ---------------------------------------------------------------------------------------------

std::shared_ptr<IXMLFile> TXMLFileList::Get_Item(int Index) { return IntfCast<IXMLFile>(Nodes(Index)); }
std::shared_ptr<IXMLFile> TXMLFileList::Add() { return IntfCast<IXMLFile>(AddItem(-1)); }
std::shared_ptr<IXMLFile> TXMLFileList::Insert(int Index) { return IntfCast<IXMLFile>(AddItem(Index)); }

std::shared_ptr<IXMLFile> TXMLFileList::FindByFileName(const std::string& FileName)
{
    for (int i = 0; i < Count(); ++i) {
        auto file = Get_Item(i);
        // Names are compared without case and the first match wins, while DeleteByFileName
        // compares them exactly.
        if (plat::AnsiSameText(file->Get_FileName(), FileName)) return file;
    }
    return nullptr;
}

std::shared_ptr<IXMLFile> TXMLFileList::FindByID(const std::string& ID)
{
    for (int i = 0; i < Count(); ++i) {
        auto file = Get_Item(i);
        if (plat::AnsiSameText(file->Get_ID(), ID)) return file;
    }
    return nullptr;
}

std::shared_ptr<IXMLFile> TXMLFileList::AddFromFile(const std::string& Path)
{
    // A missing path, a directory or any other non-regular file returns null and leaves the list
    // untouched.
    if (!IsRegularFile(Path)) return nullptr;
    // Read all of it first: a file that cannot be read changes nothing. The times are taken before the
    // content, so that reading it here does not count as the file's last access.
    plat::TFileTimes times;
    if (!plat::GetFileTimes(Path, times))
        throw plat::EFOpenError("Impossible de lire les dates du fichier « " + Path + " ».");
    const std::string bytes = plat::ReadFileBytes(Path);
    const std::string name = AttachedFileBaseName(Path);

    // An existing record with the same base name, compared without case, is refreshed in place and
    // keeps its position; otherwise a new record is appended.
    std::shared_ptr<IXMLFile> file = FindByFileName(name);
    if (!file) {
        file = Add();
        file->Set_FileName(name);
    }
    file->Set_FileData(Base64Encode(bytes));
    file->Set_CreatedTime(times.Creation);
    file->Set_AccessTime(times.LastAccess);
    file->Set_WriteTime(times.LastWrite);
    file->Set_TimeStamp(plat::Clock().Now());
    // A new ID is set every time, also on refresh, so an ID looked up before a refresh no longer
    // finds the record.
    file->Set_ID(NewUniqueID());
    file->Set_Logonname(GetWindowsUserName());
    return file;
}

bool TXMLFileList::ExtractToFile(const std::string& FileName, const std::string& TargetPath)
{
    auto file = FindByFileName(FileName);
    // Gives false when no record has that name; errors while writing propagate as exceptions from
    // WriteToFile.
    return file && file->WriteToFile(TargetPath);
}

bool TXMLFileList::DeleteByFileName(const std::string& FileName)
{
    // Walks from the end and stops at the first hit, so when several records share the exact name
    // only the last one is removed.
    for (int i = Count() - 1; i >= 0; --i) {
        if (Get_Item(i)->Get_FileName() == FileName) {
            Delete(i);
            return true;
        }
    }
    return false;
}

// Creates the collection of "File" records, each a TXMLFile, once at construction.
void TXMLFileContainer::AfterConstruction() { FFiles = CreateCollection<TXMLFileList>("File", XmlClass<TXMLFile>()); }
