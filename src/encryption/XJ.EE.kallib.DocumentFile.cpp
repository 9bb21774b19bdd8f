#include "XJ.EE.kallib.DocumentFile.h"

#include <string>
#include <utility>

#include "Brel.ProgramInfo.h"
#include "Plat.Debug.h"
#include "Plat.Exceptions.h"
#include "Plat.Files.h"
#include "Plat.XmlDocument.h"
#include "XJ.EE.kallib.LockedFiles.h"
#include "XJ.EE.kallib.XmlFiles.h"

namespace {

// Extension of the temporary copy of a document; shared by every document kind of the family.
constexpr const char* TempCopyExtension = ".~WQA";

// The save's own failure, holding the error in flight.
[[noreturn]] void RaiseSaveError(const std::string& Target)
{
    throw EXJSaveError("Impossible d'enregistrer le fichier « " + Target + " ».", std::current_exception());
}

}   // namespace

TXJDocumentFile::~TXJDocumentFile() { Release(); }

std::string TXJDocumentFile::TempFileName() const
{
    if (FFileName.empty()) return ProgramFolder() + "Nouveaux" + TempCopyExtension;
    return plat::ChangeFileExt(FFileName, TempCopyExtension);
}

void TXJDocumentFile::Release()
{
    if (!FFileName.empty()) UnlockFile(FFileName);
    FFileName.clear();
}

void TXJDocumentFile::Adopt(const std::string& Name)
{
    if (!FFileName.empty() && FFileName != Name) UnlockFile(FFileName);
    FFileName = Name;
}

void TXJDocumentFile::SaveAs(const plat::XmlDocument& Doc, const std::string& Name, const std::string& Key)
{
    try {
        SaveEncryptedXMLFileHeld(Name, Doc, ResolveEncryptionKey(Key));
    } catch (const plat::Exception& e) {
        plat::DebugOutput("Enregistrement de « " + Name + " » : " + e.Message());
        RaiseSaveError(Name);
    }
    Adopt(Name);
}

bool TXJDocumentFile::Save(const plat::XmlDocument& Doc, const std::string& Name, bool IsExport, const std::string& Key)
{
    if (FFileName.empty() && Name.empty()) return false;
    const std::string tempName = TempFileName();
    if (!Name.empty() && IsExport) {
        try {
            SaveEncryptedXMLFile(Name, Doc, ResolveEncryptionKey(Key));
        } catch (const plat::Exception& e) {
            plat::DebugOutput("Exportation vers « " + Name + " » : " + e.Message());
            RaiseSaveError(Name);
        }
    } else {
        SaveAs(Doc, Name.empty() ? FFileName : Name, Key);
    }
    if (plat::FileExists(tempName)) plat::DeleteFile(tempName);
    return true;
}

TXJFileOpening::TXJFileOpening(std::string FileName) : FFileName(std::move(FileName))
{
    // The lock comes first, so what is read is what stays held.
    FLockResult = LockedFiles().TryLockFile(FFileName);
    if (!FLockResult.Locked()) return;
    try {
        FBytes = LockedFiles().ReadHeldFile(FFileName);
    } catch (...) {
        UnlockFile(FFileName);   // the destructor of an unfinished construction does not run
        throw;
    }
    FLocked = true;
}

std::string TXJFileOpening::RefusalMessage(const std::string& InUseMessage) const
{
    switch (FLockResult.Outcome) {
    case loLocked: return {};
    case loHeldHere:
    case loHeldElsewhere: return InUseMessage;
    case loMissing: return "Le fichier « " + FFileName + " » est introuvable.";
    case loNotReadable: return "Le fichier « " + FFileName + " » ne peut pas être lu : l'accès en lecture est refusé.";
    case loNotRegularFile:
        return "« " + FFileName + " » n'est pas un fichier de projet ordinaire : il ne peut pas être ouvert.";
    case loSystemError: break;
    }
    return "Le fichier « " + FFileName + " » ne peut pas être lu (erreur du système n° " +
        std::to_string(FLockResult.Error) + ").";
}

TXJFileOpening::~TXJFileOpening()
{
    if (FLocked) UnlockFile(FFileName);
}

std::shared_ptr<plat::XmlDocument> TXJFileOpening::Parse(const std::string& Key)
{
    std::shared_ptr<plat::XmlDocument> doc;
    LoadEncryptedXMLStream(std::exchange(FBytes, std::string()), Key, doc);
    return doc;
}

void TXJFileOpening::Keep(TXJDocumentFile& File)
{
    File.Adopt(FFileName);
    FLocked = false;
}
