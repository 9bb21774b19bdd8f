#pragma once
// The files attached to a project ("Files" / "File"): the bytes as one line of Base64 with the file name
// (never a path), the three file times as date-time numbers (written with ".", read with "." or ","), who
// attached the file and when. Extraction decodes and checks everything before it creates anything, then
// replaces the target through a temporary file in its folder: a failure leaves an earlier file intact.
#include <cstdint>
#include <iosfwd>
#include <string>

#include "XJ.EE.XML.Interfaces.h"

class IXMLFile : public virtual plat::TXMLNode {
public:
    virtual std::string Get_ID() = 0;
    virtual std::string Get_FileData() = 0;
    virtual std::string Get_FileName() = 0;
    virtual IXMLElementCoquillePtr Get_Description() = 0;
    virtual IXMLElementCoquillePtr Get_Username() = 0;
    // Windows file times (100-nanosecond ticks since 1601); an empty or unreadable time raises EConvertError.
    virtual std::int64_t Get_CreatedTime() = 0;
    virtual std::int64_t Get_AccessTime() = 0;
    virtual std::int64_t Get_WriteTime() = 0;
    virtual std::string Get_Logonname() = 0;
    virtual double Get_TimeStamp() = 0;   // 0 when empty
    virtual void Set_ID(const std::string& Value) = 0;
    virtual void Set_FileName(const std::string& Value) = 0;
    virtual void Set_FileData(const std::string& Value) = 0;
    virtual void Set_CreatedTime(std::int64_t Value) = 0;
    virtual void Set_AccessTime(std::int64_t Value) = 0;
    virtual void Set_WriteTime(std::int64_t Value) = 0;
    virtual void Set_Logonname(const std::string& Value) = 0;
    virtual void Set_TimeStamp(double Value) = 0;
    virtual bool WriteToFile(const std::string& Path) = 0;
    virtual bool DecodeToStream(std::ostream* Stream) = 0;   // false for none or invalid Base64, nothing written
    virtual void RemoveFromList() = 0;
};

class IXMLFileContainer : public virtual plat::TXMLNode {
public:
    virtual std::shared_ptr<IXMLFileList> Get_File() = 0;
};

// The last part of a path, "/" and "\" both separating folders.
std::string AttachedFileBaseName(const std::string& Path);
// Folder joined with a stored "FileName" reduced to its base name; "", ".", "..", control characters or a
// result outside the folder raise plat::EFCreateError.
std::string AttachedFilePathIn(const std::string& Folder, const std::string& StoredName);

class TXMLFile : public virtual IXMLFile {
public:
    std::string Get_ID() override;
    std::string Get_FileData() override;
    std::string Get_FileName() override;
    IXMLElementCoquillePtr Get_Description() override;
    IXMLElementCoquillePtr Get_Username() override;
    std::int64_t Get_CreatedTime() override;
    std::int64_t Get_AccessTime() override;
    std::int64_t Get_WriteTime() override;
    std::string Get_Logonname() override;
    double Get_TimeStamp() override;
    void Set_ID(const std::string& Value) override;
    void Set_FileName(const std::string& Value) override;
    void Set_FileData(const std::string& Value) override;
    void Set_CreatedTime(std::int64_t Value) override;
    void Set_AccessTime(std::int64_t Value) override;
    void Set_WriteTime(std::int64_t Value) override;
    void Set_Logonname(const std::string& Value) override;
    void Set_TimeStamp(double Value) override;
    bool WriteToFile(const std::string& Path) override;
    bool DecodeToStream(std::ostream* Stream) override;
    void RemoveFromList() override;

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
};

class TXMLFileList : public virtual IXMLFileList {
public:
    std::shared_ptr<IXMLFile> Get_Item(int Index) override;
    std::shared_ptr<IXMLFile> FindByFileName(const std::string& FileName) override;
    std::shared_ptr<IXMLFile> FindByID(const std::string& ID) override;
    std::shared_ptr<IXMLFile> Add() override;
    std::shared_ptr<IXMLFile> Insert(int Index) override;
    std::shared_ptr<IXMLFile> AddFromFile(const std::string& Path) override;
    bool ExtractToFile(const std::string& FileName, const std::string& TargetPath) override;
    bool DeleteByFileName(const std::string& FileName) override;
};

class TXMLFileContainer : public virtual IXMLFileContainer {
public:
    std::shared_ptr<IXMLFileList> Get_File() override { return FFiles; }

protected:
    void AfterConstruction() override;

private:
    std::shared_ptr<IXMLFileList> FFiles;   // the view over the "File" children
};
