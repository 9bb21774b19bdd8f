#include "XJ.EE.XML.FileInfo.h"

#include "Brel.FileUtils.h"
#include "XJ.EE.VarConvert.h"
#include "XJ.utils.h"

namespace {

std::string ChildText(plat::TXMLNode& node, const char* name)
{
    return VarToStringDef(node.ChildValue(name), std::string());
}

}   // namespace

std::string ProgramVersionText() { return GetFileVersionText(GetExeFileName()); }

std::string TXMLFileInfo::Get_XMLVersion() { return ChildText(*this, "XMLVersion"); }
std::string TXMLFileInfo::Get_AppVersionCreation() { return ChildText(*this, "AppVersionCreation"); }
std::string TXMLFileInfo::Get_AppVersionCourante() { return ChildText(*this, "AppVersionCourante"); }
std::string TXMLFileInfo::Get_AppVersionValidee() { return ChildText(*this, "AppVersionValidee"); }

bool TXMLFileInfo::Get_Valide() { return VarToBooleanDef(ChildValue("Valide"), false); }

void TXMLFileInfo::Set_XMLVersion(const std::string& Value) { SetChildValue("XMLVersion", Value); }
void TXMLFileInfo::Set_AppVersionCreation(const std::string& Value) { SetChildValue("AppVersionCreation", Value); }
void TXMLFileInfo::Set_AppVersionCourante(const std::string& Value) { SetChildValue("AppVersionCourante", Value); }
void TXMLFileInfo::Set_AppVersionValidee(const std::string& Value) { SetChildValue("AppVersionValidee", Value); }

void TXMLFileInfo::Set_Valide(bool Value)
{
    SetChildValue("Valide", Value ? 1 : 0);
    Set_AppVersionValidee(Value ? ProgramVersionText() : std::string());
}

void TXMLFileInfo::InitAppVersions()
{
    const std::string version = ProgramVersionText();
    Set_AppVersionCreation(version);
    Set_AppVersionCourante(version);
}

void TXMLFileInfo::UpdateAppVersion() { Set_AppVersionCourante(ProgramVersionText()); }
