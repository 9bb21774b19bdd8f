#pragma once
// The weather archive of a project's custom weather: a zip archive whose entry "TorvaInfo.xml" describes the
// station, the period the data cover and the weather formats, each embedded in Base64 ("Data") or named as a
// file lying beside the archive ("NomFichier"). Format types: 2 the DOE-2 weather file, 4 the EnergyPlus
// weather file, 5 and 6 the heating and cooling design days.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "Plat.DateTime.h"
#include "Plat.XmlBinding.h"
#include "Plat.XmlDocument.h"

namespace plat {
class TStringList;
}   // namespace plat

// The archive's entry and what the data decode to are both read into memory: beyond this, refused.
inline constexpr std::size_t MeteoMaxBytes = std::size_t(64) << 20;

class IXMLMeteoDate : public virtual plat::TXMLNode {
public:
    // The attribute "Format"; "yyyy.mm.dd" when absent or empty.
    virtual std::string Get_Format() = 0;
    virtual void Set_Format(const std::string& Value) = 0;
    // The text read with the element's format (EConvertError when it does not match).
    virtual plat::TDateTime GetAsDate() = 0;
    virtual void SetAsDate(plat::TDateTime Value) = 0;
};

class IXMLMeteoPeriode : public virtual plat::TXMLNode {
public:
    virtual std::shared_ptr<IXMLMeteoDate> Get_Debut() = 0;
    virtual std::shared_ptr<IXMLMeteoDate> Get_Fin() = 0;
};

class IXMLMeteoGeneration : public virtual plat::TXMLNode {
public:
    virtual std::shared_ptr<IXMLMeteoDate> Get_Date() = 0;
    virtual std::string Get_Par() = 0;
    virtual void Set_Par(const std::string& Value) = 0;
    virtual std::string Get_NomOriginal() = 0;
    virtual void Set_NomOriginal(const std::string& Value) = 0;
};

class IXMLMeteoFormat : public virtual plat::TXMLNode {
public:
    // 1 to 6; any other text reads 0.
    virtual int Get_Type() = 0;
    virtual void Set_Type(int Value) = 0;
    virtual std::string Get_NomFichier() = 0;
    virtual void Set_NomFichier(const std::string& Value) = 0;
    // "Data" decoded into the format's own bytes (emptied first); EConvertError on bad Base64.
    virtual const std::string& GetDataStream() = 0;
    // The whole of the bytes, encoded into "Data".
    virtual void SetDataFromStream(std::string_view Stream) = 0;
    // "Data" decoded, as text lines.
    virtual void LoadDataInto(plat::TStringList& Strings) = 0;
    // Writes the weather file to AFileName: a copy of the file named by "NomFichier" when it lies directly in
    // Folder, else "Data" decoded. False when the copy could not be written.
    virtual bool ExtractToFile(const std::string& AFileName, const std::string& Folder) = 0;
};

class IXMLMeteoFormats : public virtual plat::TXMLNodeCollection {
public:
    virtual std::shared_ptr<IXMLMeteoFormat> Get_Format(int Index) = 0;   // EListError out of range
    // The first format of the type; raises "Format introuvable!" when none has it.
    virtual std::shared_ptr<IXMLMeteoFormat> FindFormat(int Type) = 0;
    virtual std::shared_ptr<IXMLMeteoFormat> Add() = 0;
};

class IXMLMeteoCoordonnees : public virtual plat::TXMLNode {
public:
    // 0 when the text does not read as a number.
    virtual double Get_Latitude() = 0;
    virtual void Set_Latitude(double Value) = 0;
    virtual double Get_Longitude() = 0;
    virtual void Set_Longitude(double Value) = 0;
};

class IXMLMeteoStation : public virtual plat::TXMLNode {
public:
    virtual std::string Get_Nom() = 0;
    virtual void Set_Nom(const std::string& Value) = 0;
    virtual std::shared_ptr<IXMLMeteoCoordonnees> Get_Coordonnees() = 0;
};

class IXMLMeteoTorva : public virtual plat::TXMLNode {
public:
    virtual std::shared_ptr<IXMLMeteoPeriode> Get_Periode() = 0;
    virtual std::shared_ptr<IXMLMeteoGeneration> Get_Generation() = 0;
    virtual std::shared_ptr<IXMLMeteoFormats> Get_Formats() = 0;
    virtual std::shared_ptr<IXMLMeteoStation> Get_Station() = 0;
};

class TXMLMeteoDate : public IXMLMeteoDate {
public:
    std::string Get_Format() override;
    void Set_Format(const std::string& Value) override;
    plat::TDateTime GetAsDate() override;
    void SetAsDate(plat::TDateTime Value) override;
};

class TXMLMeteoPeriode : public IXMLMeteoPeriode {
public:
    std::shared_ptr<IXMLMeteoDate> Get_Debut() override;
    std::shared_ptr<IXMLMeteoDate> Get_Fin() override;

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
};

class TXMLMeteoGeneration : public IXMLMeteoGeneration {
public:
    std::shared_ptr<IXMLMeteoDate> Get_Date() override;
    std::string Get_Par() override;
    void Set_Par(const std::string& Value) override;
    std::string Get_NomOriginal() override;
    void Set_NomOriginal(const std::string& Value) override;

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
};

class TXMLMeteoFormat : public IXMLMeteoFormat {
public:
    int Get_Type() override;
    void Set_Type(int Value) override;
    std::string Get_NomFichier() override;
    void Set_NomFichier(const std::string& Value) override;
    const std::string& GetDataStream() override;
    void SetDataFromStream(std::string_view Stream) override;
    void LoadDataInto(plat::TStringList& Strings) override;
    bool ExtractToFile(const std::string& AFileName, const std::string& Folder) override;

private:
    std::string FStream;
    std::string DecodedData();
};

class TXMLMeteoFormats : public IXMLMeteoFormats {
public:
    std::shared_ptr<IXMLMeteoFormat> Get_Format(int Index) override;
    std::shared_ptr<IXMLMeteoFormat> FindFormat(int Type) override;
    std::shared_ptr<IXMLMeteoFormat> Add() override;

protected:
    void AfterConstruction() override;
};

class TXMLMeteoCoordonnees : public IXMLMeteoCoordonnees {
public:
    double Get_Latitude() override;
    void Set_Latitude(double Value) override;
    double Get_Longitude() override;
    void Set_Longitude(double Value) override;
};

class TXMLMeteoStation : public IXMLMeteoStation {
public:
    std::string Get_Nom() override;
    void Set_Nom(const std::string& Value) override;
    std::shared_ptr<IXMLMeteoCoordonnees> Get_Coordonnees() override;

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
};

class TXMLMeteoTorva : public IXMLMeteoTorva {
public:
    std::shared_ptr<IXMLMeteoPeriode> Get_Periode() override;
    std::shared_ptr<IXMLMeteoGeneration> Get_Generation() override;
    std::shared_ptr<IXMLMeteoFormats> Get_Formats() override;
    std::shared_ptr<IXMLMeteoStation> Get_Station() override;

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
};

// The description of the archive, loaded into a new document. An archive that cannot be opened raises
// "Fichier TWDF corrompu!"; a missing, damaged or oversized entry raises too (EFOpenError).
std::unique_ptr<plat::XmlDocument> LoadWeatherArchive(const std::string& FileName);
// The document element "TorvaMeteo", bound.
std::shared_ptr<IXMLMeteoTorva> GetTorvaMeteo(plat::XmlDocument& Document);
