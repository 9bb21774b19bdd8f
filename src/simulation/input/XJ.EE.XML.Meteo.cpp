/*
 * Reads the weather archive's description entry from a zip file into an XML document. It binds
 * that document's elements to typed node classes, and each class registers the classes of its
 * children so that ChildAs and the collection's items come back as the matching interfaces.
 * LoadWeatherArchive reads the entry and GetTorvaMeteo binds its root. From there the period,
 * generation, station and formats are reached through getters that read child text or attributes.
 * The zip entry and each format's Base64 data are checked against MeteoMaxBytes before they are
 * held in memory, and each refusal raises an exception.
 */
#include "XJ.EE.XML.Meteo.h"

#include <unzip.h>

#include <cctype>

#include "Brel.Base64.h"
#include "Plat.Debug.h"
#include "Plat.Exceptions.h"
#include "Plat.Files.h"
#include "Plat.Format.h"
#include "Plat.StringList.h"
#include "Plat.Text.h"
#include "XJ.EE.VarConvert.h"

using plat::IntfCast;
using plat::XmlClass;

namespace {

constexpr const char* DefaultDateFormat = "yyyy.mm.dd";
constexpr const char* DescriptionEntry = "TorvaInfo.xml";

// An absent child or a null value reads as an empty string rather than raising.
std::string ChildText(plat::TXMLNode& Node, std::string_view Name)
{
    return VarToStringDef(Node.ChildValue(Name), std::string());
}

// The French (Canada) record read and written with the element's own date format.
plat::TFormatSettings DateSettings(const std::string& Format)
{
    plat::TFormatSettings fs = plat::TFormatSettings::ForLocaleId(3084);
    fs.ShortDateFormat = Format;
    fs.DateSeparator = ".";
    // The separator is the first character of the format that is neither a letter nor a digit:
    // "dd/mm/yyyy" gives "/", while "yyyymmdd" has none and keeps ".".
    for (char c : Format)
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            fs.DateSeparator = std::string(1, c);
            break;
        }
    return fs;
}

// A name that can only mean a file directly in the archive's folder.
bool IsPlainFileName(const std::string& Name)
{
    // A slash, backslash or NUL anywhere rejects the name, so "data.wea" passes while "../x",
    // "sub/x" and "" do not. The three-character view is needed because a plain literal would stop
    // at the NUL.
    return !Name.empty() && Name != "." && Name != ".." &&
        Name.find_first_of(std::string_view("/\\\0", 3)) == std::string::npos;
}

[[noreturn]] void RefuseSize(const std::string& What)
{
    // MeteoMaxBytes shifted right by 20 gives the cap in mebibytes for the message, so the cap set
    // in the header reads as 64.
    throw plat::EFOpenError(What + " dépasse la taille admise (" + std::to_string(MeteoMaxBytes >> 20) +
                            " Mio) : refusé.");
}

// The bytes of the description entry, read within the size cap whatever the archive's header claims.
std::string ReadDescription(const std::string& FileName)
{
    unzFile zip = unzOpen64(FileName.c_str());
    if (!zip) throw plat::EFOpenError("Fichier TWDF corrompu!");
    // The guard closes the archive on every way out of the function, including each throw below.
    struct TClose {
        unzFile z;
        ~TClose() { unzClose(z); }
    } close{zip};
    const std::string where = "« " + std::string(DescriptionEntry) + " » de l'archive « " + FileName + " »";
    if (unzLocateFile(zip, DescriptionEntry, 2) != UNZ_OK) throw plat::EFOpenError("Entrée " + where + " introuvable.");
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
        throw plat::EFOpenError("Entrée " + where + " illisible.");
    // Checked before opening, so an entry whose header claims too much is refused without being
    // read. The loop below counts again because the header's figure may not match the data.
    if (info.uncompressed_size > MeteoMaxBytes) RefuseSize("L'entrée " + where);
    if (unzOpenCurrentFile(zip) != UNZ_OK) throw plat::EFOpenError("Entrée " + where + " illisible.");
    std::string bytes;
    char buffer[65536];
    int n = 0;
    while ((n = unzReadCurrentFile(zip, buffer, sizeof buffer)) > 0) {
        // Refuses as soon as the running total would pass the cap, so the string never grows
        // beyond MeteoMaxBytes.
        if (bytes.size() + static_cast<std::size_t>(n) > MeteoMaxBytes) {
            unzCloseCurrentFile(zip);
            RefuseSize("L'entrée " + where);
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    // A damaged entry, or one whose check sum does not match, is not taken for a shorter one.
    if (unzCloseCurrentFile(zip) != UNZ_OK || n < 0) throw plat::EFOpenError("Entrée " + where + " endommagée.");
    return bytes;
}

}   // namespace

// ---- Dates

std::string TXMLMeteoDate::Get_Format()
{
    const std::string f = VarToStringDef(GetAttribute("Format"), std::string());
    return f.empty() ? DefaultDateFormat : f;
}

void TXMLMeteoDate::Set_Format(const std::string& Value) { SetAttributeText("Format", Value); }

// Reading and writing build DateSettings from the same format, so text written by SetAsDate reads
// back with GetAsDate. The text is trimmed first, so surrounding whitespace is ignored.
plat::TDateTime TXMLMeteoDate::GetAsDate() { return plat::StrToDate(plat::Trim(Text()), DateSettings(Get_Format())); }

void TXMLMeteoDate::SetAsDate(plat::TDateTime Value)
{
    const std::string format = Get_Format();
    SetText(plat::FormatDateTime(format, Value, DateSettings(format)));
}

// ---- Period, generation

void TXMLMeteoPeriode::RegisterChildClasses(plat::TXMLRegistrations& r) const
{
    // Registering these classes is what lets the ChildAs calls below return Debut and Fin as
    // IXMLMeteoDate.
    r.Add("Debut", XmlClass<TXMLMeteoDate>());
    r.Add("Fin", XmlClass<TXMLMeteoDate>());
}
std::shared_ptr<IXMLMeteoDate> TXMLMeteoPeriode::Get_Debut() { return ChildAs<IXMLMeteoDate>("Debut"); }
std::shared_ptr<IXMLMeteoDate> TXMLMeteoPeriode::Get_Fin() { return ChildAs<IXMLMeteoDate>("Fin"); }

void TXMLMeteoGeneration::RegisterChildClasses(plat::TXMLRegistrations& r) const
{
    r.Add("Date", XmlClass<TXMLMeteoDate>());
}
std::shared_ptr<IXMLMeteoDate> TXMLMeteoGeneration::Get_Date() { return ChildAs<IXMLMeteoDate>("Date"); }
std::string TXMLMeteoGeneration::Get_Par() { return ChildText(*this, "Par"); }
void TXMLMeteoGeneration::Set_Par(const std::string& Value) { SetChildValue("Par", Value); }
std::string TXMLMeteoGeneration::Get_NomOriginal() { return ChildText(*this, "NomOriginal"); }
void TXMLMeteoGeneration::Set_NomOriginal(const std::string& Value) { SetChildValue("NomOriginal", Value); }

// ---- Formats

int TXMLMeteoFormat::Get_Type()
{
    int t = 0;
    // The text is trimmed before parsing, so " 4 " reads 4, while "7", "abc" or an empty element
    // all read 0.
    return plat::TryStrToInt(plat::Trim(ChildText(*this, "Type")), t) && t >= 1 && t <= 6 ? t : 0;
}
void TXMLMeteoFormat::Set_Type(int Value) { SetChildValue("Type", Value); }
std::string TXMLMeteoFormat::Get_NomFichier() { return ChildText(*this, "NomFichier"); }
void TXMLMeteoFormat::Set_NomFichier(const std::string& Value) { SetChildValue("NomFichier", Value); }

std::string TXMLMeteoFormat::DecodedData()
{
    const std::string text = ChildText(*this, "Data");
    std::size_t chars = 0;
    for (char c : text)
        if (c != '\r' && c != '\n') ++chars;
    // Every four Base64 characters, line breaks not counted, decode to at most three bytes, so 100
    // characters bound the result at 75 bytes. The size is refused from this bound before decoding
    // allocates anything.
    if (chars / 4 * 3 > MeteoMaxBytes + 2) RefuseSize("Le fichier météo décodé");
    return Base64Decode(text);
}

const std::string& TXMLMeteoFormat::GetDataStream()
{
    // The result stays in FStream, so the returned reference remains valid until the next call on
    // the same node.
    FStream.clear();
    FStream = DecodedData();
    return FStream;
}

void TXMLMeteoFormat::SetDataFromStream(std::string_view Stream)
{
    // The check is on the raw bytes and matches the bound that DecodedData applies when they are
    // read back.
    if (Stream.size() > MeteoMaxBytes) RefuseSize("Le fichier météo");
    SetChildValue("Data", Base64Encode(Stream));
}

// Decoding goes through DecodedData, so the same size cap and Base64 errors apply here as for
// GetDataStream.
void TXMLMeteoFormat::LoadDataInto(plat::TStringList& Strings) { Strings.SetText(plat::DecodeFileText(DecodedData())); }

bool TXMLMeteoFormat::ExtractToFile(const std::string& AFileName, const std::string& Folder)
{
    const std::string name = Get_NomFichier();
    // Only a plain name is looked for beside the archive. Any other name, an absent file or a
    // refused read falls through to the embedded data.
    if (IsPlainFileName(name)) {
        const std::string source = plat::IncludeTrailingPathDelimiter(Folder) + name;
        if (plat::FileExists(source)) {
            std::string bytes;
            bool inside = true;
            try {
                // ReadFileBytesInside is given Folder as well, so it raises EFileError when the
                // file resolves outside that folder.
                bytes = plat::ReadFileBytesInside(Folder, source);
            } catch (const plat::EFileError& e) {
                // A link leading out of the folder, or no regular file: the embedded data serve.
                plat::DebugOutput(e.Message());
                inside = false;
            }
            if (inside) {
                try {
                    // A failed write of the copy is reported as false, whereas a write error on
                    // the embedded path below propagates.
                    plat::AtomicWriteFile(AFileName, bytes);
                    return true;
                } catch (const plat::EFileError& e) {
                    plat::DebugOutput(e.Message());
                    return false;
                }
            }
        }
    }
    // Decoded before the target is touched: bad Base64 raises and leaves no truncated file behind.
    const std::string bytes = DecodedData();
    plat::AtomicWriteFile(AFileName, bytes);
    return true;
}

// Items tagged "Format" are created as TXMLMeteoFormat, which is what the IntfCast in Get_Format
// relies on.
void TXMLMeteoFormats::AfterConstruction() { SetItemTag("Format", XmlClass<TXMLMeteoFormat>()); }

std::shared_ptr<IXMLMeteoFormat> TXMLMeteoFormats::Get_Format(int Index)
{
    return IntfCast<IXMLMeteoFormat>(Nodes(Index));
}

std::shared_ptr<IXMLMeteoFormat> TXMLMeteoFormats::FindFormat(int Type)
{
    for (int i = 0; i < Count(); ++i)
        if (auto f = Get_Format(i); f->Get_Type() == Type) return f;
    throw plat::Exception("Format introuvable!");
}

std::shared_ptr<IXMLMeteoFormat> TXMLMeteoFormats::Add() { return IntfCast<IXMLMeteoFormat>(AddItem(-1)); }

// ---- Station

double TXMLMeteoCoordonnees::Get_Latitude() { return VarToDoubleDef(ChildValue("Latitude"), 0); }
void TXMLMeteoCoordonnees::Set_Latitude(double Value) { SetChildValue("Latitude", Value); }
double TXMLMeteoCoordonnees::Get_Longitude() { return VarToDoubleDef(ChildValue("Longitude"), 0); }
void TXMLMeteoCoordonnees::Set_Longitude(double Value) { SetChildValue("Longitude", Value); }

void TXMLMeteoStation::RegisterChildClasses(plat::TXMLRegistrations& r) const
{
    r.Add("Coordonnees", XmlClass<TXMLMeteoCoordonnees>());
}
std::string TXMLMeteoStation::Get_Nom() { return ChildText(*this, "Nom"); }
void TXMLMeteoStation::Set_Nom(const std::string& Value) { SetChildValue("Nom", Value); }
std::shared_ptr<IXMLMeteoCoordonnees> TXMLMeteoStation::Get_Coordonnees()
{
    return ChildAs<IXMLMeteoCoordonnees>("Coordonnees");
}

// ---- Document

void TXMLMeteoTorva::RegisterChildClasses(plat::TXMLRegistrations& r) const
{
    r.Add("Periode", XmlClass<TXMLMeteoPeriode>());
    r.Add("Generation", XmlClass<TXMLMeteoGeneration>());
    r.Add("Formats", XmlClass<TXMLMeteoFormats>());
    r.Add("Station", XmlClass<TXMLMeteoStation>());
}
std::shared_ptr<IXMLMeteoPeriode> TXMLMeteoTorva::Get_Periode() { return ChildAs<IXMLMeteoPeriode>("Periode"); }
std::shared_ptr<IXMLMeteoGeneration> TXMLMeteoTorva::Get_Generation()
{
    return ChildAs<IXMLMeteoGeneration>("Generation");
}
std::shared_ptr<IXMLMeteoFormats> TXMLMeteoTorva::Get_Formats() { return ChildAs<IXMLMeteoFormats>("Formats"); }
std::shared_ptr<IXMLMeteoStation> TXMLMeteoTorva::Get_Station() { return ChildAs<IXMLMeteoStation>("Station"); }

std::unique_ptr<plat::XmlDocument> LoadWeatherArchive(const std::string& FileName)
{
    // Only the description entry is read; the archive's other entries are not opened.
    std::string bytes = ReadDescription(FileName);
    auto doc = std::make_unique<plat::XmlDocument>();
    doc->LoadFromBytes(std::move(bytes));
    return doc;
}

std::shared_ptr<IXMLMeteoTorva> GetTorvaMeteo(plat::XmlDocument& Document)
{
    // Binds the document element "TorvaMeteo" to TXMLMeteoTorva, so its children come back typed.
    return IntfCast<IXMLMeteoTorva>(plat::GetDocBinding(Document, "TorvaMeteo", XmlClass<TXMLMeteoTorva>()));
}
