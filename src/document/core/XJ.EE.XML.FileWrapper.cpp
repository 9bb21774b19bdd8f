#include "XJ.EE.XML.FileWrapper.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "Brel.ProgramInfo.h"
#include "Plat.Debug.h"
#include "Plat.Exceptions.h"
#include "Plat.Text.h"
#include "Plat.XmlDocument.h"
#include "XJ.Application.h"
#include "XJ.EE.XML.FileInfo.h"
#include "XJ.EE.kallib.XmlFiles.h"
#include "XJ.EE.kallib.h"

const char* const EarlierKeyVersionLabels[EarlierKeyCount] = {"1.0", "1.1", "1.2", "2.0"};

namespace {

IXMLFileWrapperServices* GServices = nullptr;

// A calculation keeps pointers into the open document (TXmlCalculationGuard): closing it or replacing it by
// another meanwhile is refused, before anything changes.
void RefuseDuringCalculation(const std::shared_ptr<plat::XmlDocument>& Doc)
{
    if (Doc && Doc->InCalculation())
        throw plat::EInvalidOperation("Le document ne peut pas être fermé ni remplacé pendant un calcul.");
}

void ShowError(const std::string& Msg)
{
    FrameMessageDlg(Msg, plat::mtError, plat::TSet<plat::TMsgDlgBtn>{plat::mbOK}, 0);
}

std::string EarlierVersionMessage(const std::string& AppName, const std::string& Label)
{
    return "Ce fichier projet a été créé avec une version antérieur du progiciel, soit la version " + AppName + " " +
        Label + ", il ne peut donc être ouvert avec cette version du " + AppName + ".\n\nUtilisez la version " + Label +
        " du " + AppName + " avec laquelle vous avez créé ce fichier projet.";
}

constexpr const char* FileInUseMessage =
    "Ce fichier est présentement utilisé par une autre application ou une autre instance du progiciel, "
    "il ne peut donc pas être ouvert.";
constexpr const char* VocationRefusedMessage =
    "Cette vocation ne peut pas être ouverte avec cette version du KAL. \n\nUtilisez la version du KAL avec "
    "laquelle vous avez créé ce fichier projet.";
constexpr const char* OtherVersionMessage =
    "Le fichier a été crée avec une version différente du progiciel. Vous devez l'ouvrir avec la version "
    "appropriée";

// "a.b..." as major and minor; false when the text does not start with two numbers.
bool MajorMinor(const std::string& Version, int& Major, int& Minor)
{
    const char* p = Version.c_str();
    char* end = nullptr;
    const long major = std::strtol(p, &end, 10);
    if (end == p || *end != '.') return false;
    p = end + 1;
    const long minor = std::strtol(p, &end, 10);
    if (end == p) return false;
    Major = int(major);
    Minor = int(minor);
    return true;
}

}   // namespace

void SetFileWrapperServices(IXMLFileWrapperServices* Services) { GServices = Services; }
IXMLFileWrapperServices* GetFileWrapperServices() { return GServices; }

TXMLStreamVersionCheck DefaultStreamVersionCheck(plat::TXMLNode& Root)
{
    std::shared_ptr<plat::TXMLNode> info = Root.FindChildNode("FileInfo");
    if (!info) return svcAccepted;
    std::shared_ptr<plat::TXMLNode> current = info->FindChildNode("AppVersionCourante");
    if (!current) return svcAccepted;
    int docMajor = 0, docMinor = 0, ownMajor = 0, ownMinor = 0;
    if (!MajorMinor(current->Text(), docMajor, docMinor)) return svcAccepted;
    if (!MajorMinor(ProgramVersionText(), ownMajor, ownMinor)) return svcAccepted;
    if (docMajor != ownMajor ? docMajor < ownMajor : docMinor < ownMinor) return svcOlderVersion;
    if (docMajor == ownMajor && docMinor == ownMinor) return svcAccepted;
    return svcOtherVersion;
}

TXMLFileWrapper::TXMLFileWrapper() : FXMLDoc(std::make_shared<plat::XmlDocument>()) {}

TXMLFileWrapper::TXMLFileWrapper(plat::TXMLNodeClass ClassRoot, const std::string& RootNodeName,
                                 const std::string& FileName, bool Update, const std::string& EncrypKey,
                                 bool ConfirmUpdate)
    : TXMLFileWrapper()
{
    FClassRoot = ClassRoot;
    FRootNodeName = RootNodeName;
    OpenFromFile(FileName, Update, EncrypKey, ConfirmUpdate, false);
}

TXMLFileWrapper::TXMLFileWrapper(plat::TXMLNodeClass ClassRoot, const std::string& RootNodeName,
                                 std::string_view Stream, bool Update, const std::string& EncrypKey, bool ConfirmUpdate)
    : TXMLFileWrapper()
{
    FClassRoot = ClassRoot;
    FRootNodeName = RootNodeName;
    OpenFromStream(Stream, Update, EncrypKey, ConfirmUpdate);
}

TXMLFileWrapper::~TXMLFileWrapper() = default;

bool TXMLFileWrapper::CreateNew()
{
    RefuseDuringCalculation(FXMLDoc);
    FFile.Release();
    FXMLRoot.reset();
    FXMLDoc = std::make_shared<plat::XmlDocument>();
    FXMLRoot = plat::GetDocBinding(*FXMLDoc, FRootNodeName, FClassRoot);
    return true;
}

// The bytes read with the key, in the forms that their first bytes started with it. Only a text that does not
// parse (what a wrong key or a damaged file gives) is a refusal, logged with the parser's position; any other
// failure, a binding constructor's included, passes on. The document is accepted only when its element is the
// expected root: another document read with the right key is not this kind of file. Without Bind only the
// element name is checked.
bool TXMLFileWrapper::TryRead(const std::string& FileName, std::string_view Bytes, const std::string& Key,
                              const TXJStartedForms& Forms, const char* KeyLabel, bool Bind,
                              std::shared_ptr<plat::XmlDocument>& Doc, std::shared_ptr<plat::TXMLNode>& Root) const
{
    std::shared_ptr<plat::XmlDocument> doc;
    try {
        LoadEncryptedXMLStream(Bytes, Key, Forms, doc);
    } catch (const plat::EXmlError& e) {
        plat::DebugOutput("Ouverture de « " + FileName + " » avec " + KeyLabel + " : " + e.Message());
        return false;
    }
    if (!doc || doc->DocumentElementName() != FRootNodeName) {
        plat::DebugOutput("Ouverture de « " + FileName + " » avec " + KeyLabel + " : l'élément racine n'est pas « " +
                          FRootNodeName + " ».");
        return false;
    }
    if (Bind) Root = plat::GetDocBinding(*doc, FRootNodeName, FClassRoot);
    Doc = std::move(doc);
    return true;
}

// The new document replaces the one held; its file was adopted just before.
void TXMLFileWrapper::TakeOver(std::shared_ptr<plat::XmlDocument> Doc, std::shared_ptr<plat::TXMLNode> Root)
{
    FXMLRoot = std::move(Root);
    FXMLDoc = std::move(Doc);
}

bool TXMLFileWrapper::OpenFromFile(const std::string& afilename, bool /*Update*/, const std::string& EncrypKey,
                                   bool /*ConfirmUpdate*/, bool Silent)
{
    RefuseDuringCalculation(FXMLDoc);
    const std::string key = ResolveEncryptionKey(EncrypKey);
    if (GServices) GServices->SetProjectUpdatedDuringOpen(false);

    // The keys of the earlier versions count too when the file is told from its first bytes: a file of an
    // earlier version is said to be one.
    TVeltaApplication* app = GetVeltaApplication();
    std::string earlierKeys[EarlierKeyCount];
    std::string keyFailures[EarlierKeyCount];
    std::size_t keyIndex[EarlierKeyCount] = {};   // among keys; 0 for none
    std::vector<std::string> keys{key};
    for (int version = 0; app && version < EarlierKeyCount; ++version) {
        try {
            earlierKeys[version] = app->GetEncryptionKey(vakPLIM_TIV, vaaTIV_Evoluation_Prescriptif, version);
        } catch (const plat::Exception& e) {
            keyFailures[version] = e.Message();
        }
        if (earlierKeys[version].empty()) continue;
        keyIndex[version] = keys.size();
        keys.push_back(earlierKeys[version]);
    }

    // Locked first, then read once through the lock; released again unless the document is kept.
    TXJFileOpening opening(afilename, keys);
    if (!opening.Opened()) {
        if (!Silent) ShowError(opening.RefusalMessage(FileInUseMessage));
        return false;
    }
    const std::string& bytes = opening.Bytes();
    std::shared_ptr<plat::XmlDocument> doc;
    std::shared_ptr<plat::TXMLNode> root;
    bool read = false;
    std::string label;
    // A key is tried only in the forms in which the file's first bytes start a document with it, and not at all
    // when they start none: a damaged file is not deciphered whole with every key.
    const std::vector<TXJStartedForms>& started = opening.StartedForms();
    try {
        read =
            started[0].Any() && TryRead(afilename, bytes, key, started[0], "la clé de l'application", true, doc, root);
        // Only an enciphered file can hold another key; a plain one reads the same with any key.
        const bool encrypted = !read && IsStreamEncrypted(bytes);
        for (int version = 0; encrypted && version < EarlierKeyCount && label.empty(); ++version) {
            const std::string keyLabel = std::string("la clé de la version ") + EarlierKeyVersionLabels[version];
            if (!keyFailures[version].empty()) {
                plat::DebugOutput("Ouverture de « " + afilename + " » : " + keyLabel + " : " + keyFailures[version]);
                continue;
            }
            std::shared_ptr<plat::XmlDocument> probeDoc;
            std::shared_ptr<plat::TXMLNode> probeRoot;
            const std::size_t index = keyIndex[version];
            if (index != 0 && started[index].Any() &&
                TryRead(afilename, bytes, earlierKeys[version], started[index], keyLabel.c_str(), false, probeDoc,
                        probeRoot))
                label = EarlierKeyVersionLabels[version];
        }
    } catch (...) {
        // Memory that runs out for this file, or a refusal of the system, refuses it; the program's faults pass on.
        if (!opening.Refuse(std::current_exception())) throw;
        if (!Silent) ShowError(opening.RefusalMessage(FileInUseMessage));
        return false;
    }
    if (!read) {
        if (!Silent) {
            if (!label.empty())
                ShowError(EarlierVersionMessage(app->GetAppName(), label));
            else
                ShowError(UnknownFormatMessage);
        }
        return false;
    }

    opening.ReleaseBytes();
    if (GServices) GServices->ClearUpdateFlags();
    opening.Keep(FFile);
    TakeOver(std::move(doc), std::move(root));
    return true;
}

bool TXMLFileWrapper::OpenFromStream(std::string_view Stream, bool Update, const std::string& EncrypKey,
                                     bool ConfirmUpdate)
{
    RefuseDuringCalculation(FXMLDoc);
    const std::string key = ResolveEncryptionKey(EncrypKey);
    if (GServices) GServices->SetProjectUpdatedDuringOpen(false);
    std::shared_ptr<plat::XmlDocument> doc;
    LoadEncryptedXMLStream(Stream, key, doc);
    if (!doc || doc->DocumentElementName() != FRootNodeName) {
        ShowError(UnknownFormatMessage);
        return false;
    }
    std::shared_ptr<plat::TXMLNode> root = plat::GetDocBinding(*doc, FRootNodeName, FClassRoot);

    if (Update) {
        const TXMLStreamVersionCheck check =
            OnCheckStreamVersion ? OnCheckStreamVersion(*root) : DefaultStreamVersionCheck(*root);
        switch (check) {
        case svcRefused: ShowError(VocationRefusedMessage); return false;
        case svcOlderVersion:
            if ((GServices && GServices->AcceptsStreamUpgrades()) || !ConfirmUpdate) {
                if (GServices) GServices->SetProjectUpdatedDuringOpen(true);
                break;
            }
            return false;
        case svcOtherVersion: ShowError(OtherVersionMessage); return false;
        case svcAccepted: break;
        }
    }

    if (GServices) GServices->ClearUpdateFlags();
    FFile.Release();
    TakeOver(std::move(doc), std::move(root));
    return true;
}

bool TXMLFileWrapper::QuickLoadFromStream(std::string_view Stream, const std::string& EncrypKey)
{
    RefuseDuringCalculation(FXMLDoc);
    std::shared_ptr<plat::XmlDocument> doc;
    LoadEncryptedXMLStream(Stream, EncrypKey, doc);
    std::shared_ptr<plat::TXMLNode> root = plat::GetDocBinding(*doc, FRootNodeName, FClassRoot);
    FFile.Release();
    TakeOver(std::move(doc), std::move(root));
    return true;
}

bool TXMLFileWrapper::SaveToFile(const std::string& afilename, bool IsExport, const std::string& EncrypKey)
{
    FLastSaveError = nullptr;
    if (!FXMLDoc) return false;   // closed: nothing to write
    try {
        return FFile.Save(*FXMLDoc, afilename, IsExport, EncrypKey);
    } catch (const EXJSaveError& e) {
        FLastSaveError = std::current_exception();
        ShowError(SaveFailedMessage(e));
        return false;
    }
}

bool TXMLFileWrapper::SaveToSteam(std::string& Stream, const std::string& EncrypKey)
{
    if (!FXMLDoc) throw plat::EInvalidOperation("Aucun document de chargé !");
    Stream.clear();
    SaveEncryptedXMLStream(Stream, *FXMLDoc, EncrypKey);
    return true;
}

bool TXMLFileWrapper::Close()
{
    RefuseDuringCalculation(FXMLDoc);
    FFile.Release();
    FXMLRoot.reset();
    FXMLDoc.reset();
    return true;
}
