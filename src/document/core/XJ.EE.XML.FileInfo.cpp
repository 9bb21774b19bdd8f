/*
 * Reads and writes the "FileInfo" header children as text. Every version stamp comes from the
 * running executable's file version, so a document's stamps follow the program that last touched
 * it.
 */
#include "XJ.EE.XML.FileInfo.h"

#include "Brel.FileUtils.h"
#include "XJ.EE.VarConvert.h"
#include "XJ.EE.XML.RootServices.h"
#include "XJ.utils.h"

// Looked up again on every call rather than cached.
std::string ProgramVersionText() { return GetFileVersionText(GetExeFileName()); }

std::string TXMLFileInfo::Get_XMLVersion() { return TextOf(ChildValue("XMLVersion")); }
std::string TXMLFileInfo::Get_AppVersionCreation() { return TextOf(ChildValue("AppVersionCreation")); }
std::string TXMLFileInfo::Get_AppVersionCourante() { return TextOf(ChildValue("AppVersionCourante")); }
std::string TXMLFileInfo::Get_AppVersionValidee() { return TextOf(ChildValue("AppVersionValidee")); }

// Read through VarToBooleanDef with false as the default.
bool TXMLFileInfo::Get_Valide() { return VarToBooleanDef(ChildValue("Valide"), false); }

void TXMLFileInfo::Set_XMLVersion(const std::string& Value) { SetChildValue("XMLVersion", Value); }
void TXMLFileInfo::Set_AppVersionCreation(const std::string& Value) { SetChildValue("AppVersionCreation", Value); }
void TXMLFileInfo::Set_AppVersionCourante(const std::string& Value) { SetChildValue("AppVersionCourante", Value); }
void TXMLFileInfo::Set_AppVersionValidee(const std::string& Value) { SetChildValue("AppVersionValidee", Value); }

void TXMLFileInfo::Set_Valide(bool Value)
{
    // Stored as 1 or 0, not as text.
    SetChildValue("Valide", Value ? 1 : 0);
    Set_AppVersionValidee(Value ? ProgramVersionText() : std::string());
}

void TXMLFileInfo::InitAppVersions()
{
    // Read once, so that the creation and current stamps get the same text.
    const std::string version = ProgramVersionText();
    Set_AppVersionCreation(version);
    Set_AppVersionCourante(version);
}

void TXMLFileInfo::UpdateAppVersion() { Set_AppVersionCourante(ProgramVersionText()); }
