/*
 * Carries a document file through its life: TXJDocumentFile holds one locked name, writes
 * documents through the XmlFiles save routines and adopts the saved name, while TXJFileOpening
 * locks a file, checks its size, reads its first bytes and then the whole file through the lock.
 * The lock is shared with LockedFiles and released with UnlockFile; FLocked records whether an
 * opening still owns it, and Keep hands it to a TXJDocumentFile. Any file failure met while
 * opening becomes a refusal with a French message instead of an exception. The expected order is
 * the constructor, then Opened, then Parse with a key index, then Keep.
 */
#include "XJ.EE.kallib.DocumentFile.h"

#include <algorithm>
#include <cerrno>
#include <new>
#include <stdexcept>
#include <string>
#include <system_error>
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
    // std::current_exception is only meaningful inside a handler; both callers call this from
    // their catch blocks, so the cause is the plat::Exception just caught.
    throw EXJSaveError("Impossible d'enregistrer le fichier « " + Target + " ».", std::current_exception());
}

// A file size as the user reads it: whole megabytes, or gigabytes to one decimal; rounded up, so that a file
// just over the bound never reads as the bound itself.
std::string SizeText(std::int64_t Bytes)
{
    constexpr std::int64_t MB = std::int64_t(1) << 20;
    // Rounding up to whole megabytes: 1 byte gives "1 Mo", and 512 MB plus one byte gives "513
    // Mo".
    const std::int64_t mb = (Bytes + MB - 1) / MB;
    if (mb < 1024) return std::to_string(mb) + " Mo";
    // Tenths of a gigabyte, rounded up: 1024 MB gives 10 tenths, "1 Go"; 1025 MB gives
    // (10250+1023)/1024 = 11, "1,1 Go".
    const std::int64_t tenths = (mb * 10 + 1023) / 1024;
    return std::to_string(tenths / 10) + (tenths % 10 != 0 ? "," + std::to_string(tenths % 10) : "") + " Go";
}

std::string NotRegularFileMessage(const std::string& FileName)
{
    return "« " + FileName + " » n'est pas un fichier de projet ordinaire : il ne peut pas être ouvert.";
}

// The cause of an error that a read of a file meets, in words; none for any other.
const char* SystemErrorCause(int Error)
{
    // Unlisted errors give nullptr, and SystemErrorMessage then leaves out the " : cause" part.
    switch (Error) {
    case EIO: return "erreur d'entrée-sortie : le disque ou le partage est peut-être défaillant";
    case ENOMEM: return "la mémoire manque";
    case ESTALE: return "le fichier n'est plus accessible sur le partage réseau";
    case ETIMEDOUT: return "le délai d'attente du partage réseau est dépassé";
    case ENOTCONN: return "le partage réseau n'est plus connecté";
    case EHOSTDOWN: return "la machine du partage réseau ne répond pas";
    case EHOSTUNREACH: return "la machine du partage réseau est injoignable";
    case ENETDOWN:
    case ENETUNREACH: return "le réseau est inaccessible";
    case ECONNRESET:
    case ECONNABORTED: return "la connexion au partage réseau a été coupée";
    case ENXIO:
    case ENODEV: return "le périphérique qui porte le fichier n'est plus disponible";
    default: return nullptr;
    }
}

}   // namespace

const char* const UnknownFormatMessage = "Le format de ce fichier est inconnu !";

std::string SystemErrorMessage(const std::string& FileName, int Error)
{
    const char* cause = SystemErrorCause(Error);
    return "Le fichier « " + FileName + " » ne peut pas être lu" + (cause ? std::string(" : ") + cause : "") +
        " (erreur du système n° " + std::to_string(Error) + ").";
}

TXJDocumentFile::~TXJDocumentFile() { Release(); }

std::string TXJDocumentFile::TempFileName() const
{
    if (FFileName.empty()) return ProgramFolder() + "Nouveaux" + TempCopyExtension;
    return plat::ChangeFileExt(FFileName, TempCopyExtension);
}

void TXJDocumentFile::Release()
{
    // The name is cleared after the unlock, so a second Release does nothing.
    if (!FFileName.empty()) UnlockFile(FFileName);
    FFileName.clear();
}

void TXJDocumentFile::Adopt(const std::string& Name)
{
    // Name is not locked here; it must already be held. Re-adopting the same name keeps its lock.
    if (!FFileName.empty() && FFileName != Name) UnlockFile(FFileName);
    FFileName = Name;
}

void TXJDocumentFile::SaveAs(const plat::XmlDocument& Doc, const std::string& Name, const std::string& Key)
{
    try {
        // Adopt runs only after the write succeeds; on failure RaiseSaveError throws first, so the
        // held name and its lock stay. Exceptions other than plat::Exception pass on unwrapped.
        SaveEncryptedXMLFileHeld(Name, Doc, ResolveEncryptionKey(Key));
    } catch (const plat::Exception& e) {
        plat::DebugOutput("Enregistrement de « " + Name + " » : " + e.Message());
        RaiseSaveError(Name);
    }
    Adopt(Name);
}

bool TXJDocumentFile::Save(const plat::XmlDocument& Doc, const std::string& Name, bool IsExport, const std::string& Key)
{
    // Only this case returns false, before anything is written.
    if (FFileName.empty() && Name.empty()) return false;
    // Taken before SaveAs, which may change FFileName through Adopt, so the temporary copy removed
    // belongs to the name held before the save.
    const std::string tempName = TempFileName();
    if (!Name.empty() && IsExport) {
        try {
            // An export uses the unheld save and leaves FFileName and its lock untouched.
            SaveEncryptedXMLFile(Name, Doc, ResolveEncryptionKey(Key));
        } catch (const plat::Exception& e) {
            plat::DebugOutput("Exportation vers « " + Name + " » : " + e.Message());
            RaiseSaveError(Name);
        }
    } else {
        SaveAs(Doc, Name.empty() ? FFileName : Name, Key);
    }
    // Reached only after a successful save, since every failure above throws.
    if (plat::FileExists(tempName)) plat::DeleteFile(tempName);
    return true;
}

TXJFileOpening::TXJFileOpening(std::string FileName, std::span<const std::string> Keys)
    : FFileName(std::move(FileName)), FKeys(Keys.begin(), Keys.end())
{
    // The lock comes first, so what is read is what stays held.
    FLockResult = LockedFiles().TryLockFile(FFileName);
    // Without the lock nothing is read and FLocked stays false; RefusalMessage then explains the
    // refusal from FLockResult.
    if (!FLockResult.Locked()) return;
    FLocked = true;
    try {
        FSize = LockedFiles().HeldFileSize(FFileName);
        if (FSize > MaxDocumentFileSize) {
            RefuseFor(orTooLarge, std::to_string(FSize) + " octets, plus que tout document.");
            return;
        }
        // Only DocumentStartBytes are read at first, giving one TXJStartedForms per key in FKeys
        // order.
        FStarted = DocumentStartForms(LockedFiles().ReadHeldFile(FFileName, DocumentStartBytes), FKeys);
        // The file is refused only when no key starts any form.
        if (std::ranges::none_of(FStarted, &TXJStartedForms::Any)) {
            plat::DebugOutput("Ouverture de « " + FFileName +
                              " » avec chacune des clés : son début n'est celui d'aucun document.");
            RefuseFor(orUnknownFormat, "");
            return;
        }
        // One byte past the bound tells a file that grew meanwhile.
        FBytes = LockedFiles().ReadHeldFile(FFileName, std::size_t(MaxDocumentFileSize) + 1);
        if (std::int64_t(FBytes.size()) > MaxDocumentFileSize) {
            FSize = std::int64_t(FBytes.size());
            RefuseFor(orTooLarge, "le fichier a grandi pendant sa lecture.");
        }
    } catch (...) {
        // A refusal has already released the lock and the bytes, so the opening ends quietly; any
        // other exception is passed on.
        if (Refuse(std::current_exception())) return;
        UnlockFile(FFileName);   // the destructor of an unfinished construction does not run
        throw;
    }
}

void TXJFileOpening::RefuseFor(TXJOpeningRefusal Why, const std::string& Detail)
{
    // An empty Detail writes nothing to the debug output.
    if (!Detail.empty()) plat::DebugOutput("Ouverture de « " + FFileName + " » : " + Detail);
    FRefusal = Why;
    ReleaseBytes();
    // FLocked is cleared so that the destructor does not unlock a second time.
    if (FLocked) UnlockFile(FFileName);
    FLocked = false;
}

bool TXJFileOpening::Refuse(const std::exception_ptr& E)
{
    int error = 0;
    try {
        // The exception is rethrown only to sort it by type.
        std::rethrow_exception(E);
    } catch (const std::bad_alloc& e) {
        RefuseFor(orNoMemory, std::string("la mémoire manque (") + e.what() + ").");
        return true;
    } catch (const std::length_error& e) {
        RefuseFor(orNoMemory, std::string("la mémoire manque (") + e.what() + ").");
        return true;
    } catch (const plat::EFReadError& e) {
        error = e.Error();
    } catch (const std::system_error& e) {
        // Only generic or system error codes are errno values; any other category counts as a
        // fault of the program.
        if (e.code().category() != std::generic_category() && e.code().category() != std::system_category())
            return false;
        error = e.code().value();
    } catch (...) {
        return false;
    }
    FError = error;
    const std::string detail = "erreur du système n° " + std::to_string(error) + ".";
    // ENOMEM counts as lack of memory and EISDIR as a non-regular file; every other number is kept
    // in FError for SystemErrorMessage.
    if (error == ENOMEM)
        RefuseFor(orNoMemory, detail);
    else
        RefuseFor(error == EISDIR ? orNotRegularFile : orSystemError, detail);
    return true;
}

std::string TXJFileOpening::RefusalMessage(const std::string& InUseMessage) const
{
    // A refusal after locking takes precedence; orNone falls through to the lock's outcome.
    switch (FRefusal) {
    case orNone: break;
    case orTooLarge:
        return "Le fichier « " + FFileName + " » est trop volumineux (" + SizeText(FSize) +
            ") pour être un fichier de projet : il ne peut pas être ouvert.";
    case orUnknownFormat: return UnknownFormatMessage;
    case orNoMemory:
        return "Le fichier « " + FFileName + " » ne peut pas être ouvert : la mémoire manque pour le lire.";
    case orNotRegularFile: return NotRegularFileMessage(FFileName);
    case orSystemError: return SystemErrorMessage(FFileName, FError);
    }
    switch (FLockResult.Outcome) {
    case loLocked: return {};
    case loHeldHere:
    case loHeldElsewhere: return InUseMessage;
    case loMissing: return "Le fichier « " + FFileName + " » est introuvable.";
    case loNotReadable: return "Le fichier « " + FFileName + " » ne peut pas être lu : l'accès en lecture est refusé.";
    case loNotRegularFile: return NotRegularFileMessage(FFileName);
    // loSystemError breaks out to the message built from the lock's own error number.
    case loSystemError: break;
    }
    return SystemErrorMessage(FFileName, FLockResult.Error);
}

TXJFileOpening::~TXJFileOpening()
{
    // Keep and RefuseFor clear FLocked, so the lock is released here only when neither ran.
    if (FLocked) UnlockFile(FFileName);
}

std::shared_ptr<plat::XmlDocument> TXJFileOpening::Parse(std::size_t KeyIndex)
{
    std::shared_ptr<plat::XmlDocument> doc;
    // std::exchange empties FBytes as the bytes are handed over, so the file is not held twice;
    // at() throws std::out_of_range for an index past the keys given.
    LoadEncryptedXMLStream(std::exchange(FBytes, std::string()), FKeys.at(KeyIndex), FStarted.at(KeyIndex), doc);
    return doc;
}

void TXJFileOpening::Keep(TXJDocumentFile& File)
{
    // The lock now belongs to File, and clearing FLocked stops this destructor from releasing it.
    File.Adopt(FFileName);
    FLocked = false;
}
