/*
 * Implements the application object that the program's parts reach through GetVeltaApplication.
 * Create loads the key table from the installation folder and makes this object the source of
 * encryption keys. Changing the client, the application or its version recomputes the key.
 * Unit-mode changes are broadcast to registered listeners, and the wait form is counted so that
 * nested waits show it only once. Resources are looked up first in the "Ressources" folder, then
 * among the program's embedded resources.
 */
#include "XJ.Application.h"

#include <algorithm>

#include "Brel.Debug.h"
#include "Brel.ProgramInfo.h"
#include "Plat.Debug.h"
#include "Plat.Exceptions.h"
#include "Plat.Files.h"
#include "XJ.Wait.h"

namespace {

// A name inside the folder "Ressources": relative, without "." or ".." parts, without NUL.
bool IsResourceFileName(const std::string& name)
{
    if (name.empty() || name.find('\0') != std::string::npos) return false;
    const std::string native = plat::ToNativePath(name);
    if (native.front() == '/') return false;
    std::size_t start = 0;
    // The `<=` makes the part after the last slash get checked too. A trailing slash or "a//b"
    // leaves an empty part and is refused, and "img/../x" fails on "..".
    while (start <= native.size()) {
        std::size_t end = native.find('/', start);
        if (end == std::string::npos) end = native.size();
        const std::string part = native.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

}   // namespace

// ---------------------------------------------------------------------------------------------------------
// TXJToolkitLocalizer

void TXJToolkitLocalizer::SetLanguage(int Value)
{
    FLanguage = Value;
    Translate();
}

void TXJToolkitLocalizer::Translate()
{
    // Without a handler, changing the language has no effect on the toolkit.
    if (OnApply) OnApply(FLanguage, FTranslation);
}

// ---------------------------------------------------------------------------------------------------------
// TVeltaApplication

TVeltaApplication::TVeltaApplication() = default;

TVeltaApplication::~TVeltaApplication()
{
    // An object whose construction failed hands the keys back to the live application object.
    if (GetEncryptionKeySource() == this) {
        TBrelApplication* live = AppInstance();
        // The source falls back to the live object only when that is another TVeltaApplication;
        // otherwise it is cleared, so no pointer to this dying object is left behind.
        SetEncryptionKeySource(live != this ? dynamic_cast<TVeltaApplication*>(live) : nullptr);
    }
    FWaitFrm.reset();
    m_Localizer.reset();
    FLstListener.clear();
    FKeyTable.Clear();
}

void TVeltaApplication::Create()
{
    TBrelApplication::Create();
    m_Localizer = std::make_unique<TXJToolkitLocalizer>();
    FLstListener.clear();
    FClients = {};
    FApp = vaaUnknown;
    FEncryptionKey.clear();
    FEncryptionType = etKAL4;
    FSupportedEncryptionType = {};
    FUnitMode = xmumImperial;
    FIsBetaVersion = FIsDeveloperVersion = FIsTesterVersion = FTORVAMultiBatiment = false;
    FWaitFrm = std::make_unique<TfrmAttendre>();
    FWaitCount = 0;
    // The keys come with the installation; without the table every key is empty and nothing is enciphered.
    const std::string keyFile = Folder() + KeyTableFileName;
    // Without the file the table stays empty; no error is raised.
    if (plat::FileExists(keyFile)) FKeyTable.LoadFromFile(keyFile);
    // Registered only after the table is loaded, so keys asked for from here on come from it.
    SetEncryptionKeySource(this);
}

void TVeltaApplication::Initialize()
{
    std::string bytes;
    // A missing resource stops initialization with EResNotFound before any translation is applied.
    if (!FindProgramResource("DevExpressFR", bytes)) throw EResNotFound("Ressource DevExpressFR introuvable");
    m_Localizer->LoadFromStream(bytes);
    m_Localizer->Translate();
}

void TVeltaApplication::SetClient(TVeltaApplicationClient Value)
{
    FClient = Value;
    // Each of the three setters recomputes the key, so it always follows the latest client,
    // application and version.
    UpdateEncryptionKey();
}

void TVeltaApplication::SetApp(TVeltaApplicationApp Value)
{
    FApp = Value;
    switch (Value) {
    case vaaKORVANT_ZEK:
        FFileExtensionProject = ".kvipr";
        FFileExtensionValidated = ".kvvpr";
        break;
    case vaaNUV_TORVA:
        FFileExtensionProject = ".torva";
        FFileExtensionValidated.clear();
        break;
    case vaaTIV_KAL:
        FFileExtensionProject = ".wqa";
        FFileExtensionValidated = ".wqv";
        break;
    case vaaTIV_Evoluation_MOR:
        FFileExtensionProject = ".xjicc";
        FFileExtensionValidated = ".xjvcc";
        break;
    case vaaTIV_Evoluation_Prescriptif:
        FFileExtensionProject = ".xjisg";
        FFileExtensionValidated = ".xjvsg";
        break;
    case vaaRAX_KAMIL:
        FFileExtensionProject = ".iap";
        FFileExtensionValidated = ".vap";
        break;
    default: break;   // the others keep the extensions they had
    }
    UpdateEncryptionKey();
}

void TVeltaApplication::SetAppVersion(int Value)
{
    FAppVersion = Value;
    UpdateEncryptionKey();
}

void TVeltaApplication::UpdateEncryptionKey()
{
    std::string key = GetEncryptionKey(FClient, FApp, FAppVersion);   // may raise: the old key stays
    FEncryptionKey = std::move(key);
    // The type is reset only once the new key has been obtained.
    FEncryptionType = etKAL4;
}

std::string TVeltaApplication::GetEncryptionKey(TVeltaApplicationClient VeltaAppClient) const
{
    // Uses the current application and version with the client given.
    return GetEncryptionKey(VeltaAppClient, FApp, FAppVersion);
}

std::string TVeltaApplication::GetEncryptionKey(TVeltaApplicationClient VeltaAppClient, TVeltaApplicationApp App,
                                                int AppVersion) const
{
    return FKeyTable.GetEncryptionKey(VeltaAppClient, App, AppVersion);
}

std::string TVeltaApplication::GetAppName() const
{
    switch (FApp) {
    case vaaUnknown: return "??";
    case vaaKORVANT_ZEK: return "Cryvane";
    case vaaNUV_TORVA: return "TORVA";
    case vaaTIV_KAL: return "KAL";
    case vaaTIV_Evoluation_MOR: return "MOR";
    case vaaTIV_Evoluation_Prescriptif: return "DUV";
    case vaaRAX_KAMIL: return "KAMI";
    case vaaTIV_NARUToolbar: return "NARUToolbar";
    case vaaTIV_XJUXToolbar: return "XJUXToolbar";
    case vaaOther: return std::string();
    }
    // Reached only for a value outside the listed enumerators.
    return std::string();
}

bool TVeltaApplication::IsClientSupported(TVeltaApplicationClient VeltaAppClient) const
{
    return FClients.Contains(VeltaAppClient);
}

bool TVeltaApplication::IsEncryptionTypeSupported(TVeltaEncryptType EncryptType) const
{
    return FSupportedEncryptionType.Contains(EncryptType);
}

void TVeltaApplication::SetUnitMode(TXJMeasuringUnitsMode Value)
{
    FUnitMode = Value;
    // A copy, so that a listener may unregister itself while it is told.
    const std::vector<IXJAppListener*> listeners = FLstListener;
    for (IXJAppListener* l : listeners)
        if (std::find(FLstListener.begin(), FLstListener.end(), l) != FLstListener.end())
            l->AppChanged(TXJAppChanges{xacUnitMode});
}

void TVeltaApplication::RegisterListener(IXJAppListener* Listener)
{
    // Null and duplicate registrations are ignored, so each listener is told once per change.
    if (Listener && std::find(FLstListener.begin(), FLstListener.end(), Listener) == FLstListener.end())
        FLstListener.push_back(Listener);
}

void TVeltaApplication::UnRegisterListener(IXJAppListener* Listener)
{
    FLstListener.erase(std::remove(FLstListener.begin(), FLstListener.end(), Listener), FLstListener.end());
}

void TVeltaApplication::StartWait(IBrelControl* Parent)
{
    if (!Parent) Parent = MainForm();
    // Only the first of nested calls shows the form: Start, Start, End, End shows it once and
    // hides it at the second End.
    if (FWaitCount == 0) FWaitFrm->DisplayStart(Parent);
    ++FWaitCount;
}

void TVeltaApplication::EndWait()
{
    if (FWaitCount <= 0) return;   // unpaired: a negative count would keep the form from ever showing again
    if (--FWaitCount == 0) FWaitFrm->DisplayEnd();
}

int TVeltaApplication::LoadRessource(std::string& ms, const std::string& RessourceName, const std::string& Filename)
{
    // Returns 1 when read from the folder and 3 when taken from the program. Names that fail the
    // check skip the folder entirely.
    if (IsResourceFileName(Filename)) {
        const std::string folder = Folder() + "Ressources/";
        const std::string found = plat::FindFileNoCase(folder, plat::ToNativePath(Filename));
        if (!found.empty() && plat::FileExists(found)) {
            // A link inside the folder may lead anywhere: the file read must really lie in the folder.
            try {
                ms = plat::ReadFileBytesInside(folder, found);
                return 1;
            } catch (const plat::EFileError& e) {
                // A read refused or failed is only logged, and the program's resource is tried
                // next.
                plat::DebugOutput("Ressource « " + Filename + " » : " + e.Message());
            }
        }
    }
    std::string bytes;
    // An empty embedded resource counts as not found.
    if (FindProgramResource(RessourceName, bytes) && !bytes.empty()) {
        ms = std::move(bytes);
        return 3;
    }
    throw plat::Exception("Ressources introuvables");
}

void TVeltaApplication::ChangeLanguageID(TBrelLangue Value)
{
    SetLanguageID(Value);
    // Set after SetLanguageID, because XJLanguageID reads the base class's language.
    CurrentLanguage = XJLanguageID();
    // The toolkit gets 0 for French and −1 for any other language.
    if (m_Localizer) m_Localizer->SetLanguage(Value == blFR ? 0 : -1);
    GetLocalizer().NotifyListener();
}

TXJLanguage TVeltaApplication::XJLanguageID() const
{
    switch (TBrelApplication::LanguageID()) {
    case blFR: return lgFrench;
    case blEN: return lgEnglish;
    }
    // Only French and English map to a language; any other value raises.
    throw plat::EArgumentError("Language inconnu !");
}

// ---------------------------------------------------------------------------------------------------------

TXJWaitGuard::TXJWaitGuard(TVeltaApplication& App, IBrelControl* Parent) : FApp(App) { FApp.StartWait(Parent); }

TXJWaitGuard::~TXJWaitGuard()
{
    try {
        FApp.EndWait();
    } catch (...) {
        // a destructor must not raise; the parent is enabled before anything that could fail
    }
}

TVeltaApplication* GetVeltaApplication()
{
    TBrelApplication* app = AppInstance();
    if (!app) return nullptr;
    auto* velta = dynamic_cast<TVeltaApplication*>(app);
    // No application gives null, but an application of another class raises.
    if (!velta) throw plat::EIntfCastError("Transtypage de classe incorrect");
    return velta;
}

void InitializeXJApplication() { GetDebugInfo().LogUnitUsed(UnitVersionLine("XJ.Application.cpp")); }
