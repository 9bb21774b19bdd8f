#pragma once
// The header "FileInfo" of this application's project and submission files: which program version created
// the document, which one saved it last, and whether the file is a submission file (and from which version).
#include <string>

#include "Plat.XmlBinding.h"

class IXMLFileInfo : public virtual plat::TXMLNode {
public:
    virtual std::string Get_XMLVersion() = 0;
    virtual std::string Get_AppVersionCreation() = 0;
    virtual std::string Get_AppVersionCourante() = 0;
    virtual std::string Get_AppVersionValidee() = 0;
    virtual bool Get_Valide() = 0;
    virtual void Set_XMLVersion(const std::string& Value) = 0;
    virtual void Set_AppVersionCreation(const std::string& Value) = 0;
    virtual void Set_AppVersionCourante(const std::string& Value) = 0;
    virtual void Set_AppVersionValidee(const std::string& Value) = 0;
    // True also stamps "AppVersionValidee" with the program version; False empties it.
    virtual void Set_Valide(bool Value) = 0;
    virtual void InitAppVersions() = 0;   // creation and current version := the program version
    virtual void UpdateAppVersion() = 0;   // current version := the program version
};

// Children are plain text elements, created empty when first asked for.
class TXMLFileInfo : public IXMLFileInfo {
public:
    std::string Get_XMLVersion() override;
    std::string Get_AppVersionCreation() override;
    std::string Get_AppVersionCourante() override;
    std::string Get_AppVersionValidee() override;
    bool Get_Valide() override;
    void Set_XMLVersion(const std::string& Value) override;
    void Set_AppVersionCreation(const std::string& Value) override;
    void Set_AppVersionCourante(const std::string& Value) override;
    void Set_AppVersionValidee(const std::string& Value) override;
    void Set_Valide(bool Value) override;
    void InitAppVersions() override;
    void UpdateAppVersion() override;
};

// The version stamped into headers: the running program's file version "a.b.c.d", "" when it has none.
std::string ProgramVersionText();
