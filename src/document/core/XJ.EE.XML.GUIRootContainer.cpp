/*
 * Holds one project document bound to the vocation container class, where vocation 0 is the
 * reference building and vocation 1 the proposed one. The document is built from the host's
 * template, or opened from a locked file or a stream. An opened document is checked for validation
 * state, version, derogations and the template's NoUpdate flag, then upgraded when allowed, and
 * only then taken over. TakeOver adds the proposed building when only the reference exists and
 * tells the host the project kind. The queries and setters read and write cells of the reference
 * study, mostly through Reference, which throws when no document is held. A factory builds these
 * containers and is installed as the program's project container factory.
 */
#include "XJ.EE.XML.GUIRootContainer.h"

#include <span>
#include <string>

#include "Brel.ProgramInfo.h"
#include "Plat.Clock.h"
#include "Plat.DateTime.h"
#include "Plat.Debug.h"
#include "Plat.Exceptions.h"
#include "Plat.Files.h"
#include "Plat.Text.h"
#include "Plat.XmlDocument.h"
#include "TXMLVocationContainer.h"
#include "XJ.Application.h"
#include "XJ.EE.VarConvert.h"
#include "XJ.EE.XML.AutoUpdate.h"
#include "XJ.EE.XML.FileInfo.h"
#include "XJ.EE.XML.LegacyValues.h"
#include "XJ.EE.XML.Mesures.h"
#include "XJ.EE.XML.NewDocument.h"
#include "XJ.EE.XML.Project.h"
#include "XJ.EE.XML.Records.h"
#include "XJ.EE.XML.RootServices.h"
#include "XJ.EE.XML.VersionTexts.h"
#include "XJ.EE.kallib.LockedFiles.h"
#include "XJ.EE.kallib.XmlFiles.h"
#include "XJ.EE.kallib.h"
#include "XJ.Localization.h"
#include "XJ.typesunit.h"

using plat::IntfCast;

namespace {

// Shared by every container: GetNoSimFlag writes it and NoSimulationFlag reads it, so the last
// call made on any container wins; false until then.
bool GNoSimulation = false;
// One factory with static lifetime, so the pointer that InstallGUIRootContainerFactory registers
// stays valid for the whole run.
TGUIRootContainerFactory GFactory;

constexpr plat::TXMLNodeClass RootClass = plat::XmlClass<TXMLVocationContainer>();

void ShowError(const std::string& Msg)
{
    FrameMessageDlg(Msg, plat::mtError, plat::TSet<plat::TMsgDlgBtn>{plat::mbOK}, 0);
}

constexpr const char* LockedMessage =
    "Impossible d'ouvrir le fichier. Veuillez vérifier qu'il n'est pas utilisé par une autre application!";
constexpr const char* CorruptValidatedMessage =
    "Fichier projet validé corrompu. Veuillez fermer ce projet et en ouvrir un autre.";
constexpr const char* VocationRefusedMessage =
    "Cette vocation ne peut pas être ouverte avec cette version du KAL. \n\nUtilisez la version du KAL avec "
    "laquelle vous avez créé ce fichier projet.";
constexpr const char* UpgradeFailedMessage = "La mise à jour du fichier projet a échoué.";
constexpr const char* ValidatedUpgradeQuestion =
    "Vous ne pouvez pas mettre à jour un fichier validé.\n\nDésirez-vous enregistrer sous un autre nom avant de "
    "continuer?";
constexpr const char* SameNameMessage =
    "Le fichier projet validé ne peut pas être remplacé : choisissez un autre nom pour la copie mise à jour.";

// Can return null; every use in this file tests the result before calling it.
IXJRootContainerHost* Host() { return GetRootContainerHost(); }

IXMLVocationContainerPtr Bind(plat::XmlDocument& Doc) { return GetVocationRoot(Doc, RootClass); }

// Reads the Validated value of the first vocation's project-phase cell; a document without any
// vocation counts as state 0, not validated.
int ValidationState(IXMLVocationContainer& Root)
{
    auto first = Root.Get_VocationItem()->Get_Item(0);
    if (!first) return 0;
    return CellOf(*first->Get_Etude(), tags::etude::AdmProjectPhase)->Get_Validated();
}

// False when the document holds no vocation at all.
bool FirstIsNew(IXMLVocationContainer& Root)
{
    auto first = Root.Get_VocationItem()->Get_Item(0);
    return first && CellAsBoolean(*first->Get_Etude(), tags::etude::New);
}

// The verdict on a document read for an open, before any question: refused with its message, or accepted,
// older than the template or not.
struct TVerdict {
    bool Refused = false;
    std::string Message;
    // Meaningful only when Refused is false; it decides whether an open asks questions and runs
    // the upgrade.
    bool Older = false;
};

TVerdict Refusal(std::string Message) { return {true, std::move(Message), false}; }

// Older, derogations left, and the template's "NoUpdate" for the document's vocation. A version text that
// does not read raises the conversion error.
TVerdict Inspect(IXMLVocationContainer& Root, bool Update)
{
    // Without Update the document is accepted as stored: nothing is compared, no derogation is
    // removed, and it is not counted as older.
    if (!Update) return {};
    IXJRootContainerHost* host = Host();
    IXMLVocationContainerPtr templ = host ? host->TemplateRoot() : nullptr;
    // Without a host or template the template version stays empty, and locked below stays true, so
    // every Update open is then refused.
    const std::string templateVersion = templ ? templ->Get_Version() : std::string();
    // Compared with itself, every part is read: a malformed version raises here, before any question.
    const std::string version = Root.Get_Version();
    (void)CompareReleaseVersion(version, version);
    // Older: the template's version above the document's, by major and minor.
    const bool older = CompareDocumentVersionWith(templateVersion, version, templateVersion) > 0;
    auto derogations = Root.Get_Project()->Get_Derogations();
    // This changes the document under inspection. A refused document is never taken over, so the
    // change is dropped with it.
    derogations->RemoveZeroDerogations();
    const bool withDerogations = derogations->Count() > 0;
    // Defaults to refusal: a missing template, or a template without the document's vocation
    // index, refuses the open as firmly as NoUpdate does.
    bool locked = true;
    if (templ) {
        auto first = Root.Get_VocationItem()->Get_Item(0);
        // The template's vocation is matched by the Index of the document's first vocation, not by
        // its position or name.
        auto same = first ? templ->Get_VocationItem()->FindByIndex(first->Get_Index()) : nullptr;
        locked = same ? same->Get_NoUpdate() : true;
    }
    // Example: an older document with one nonzero derogation left is refused; the same document at
    // the template's version, derogations and all, is accepted.
    if (locked || (older && withDerogations)) return Refusal(VocationRefusedMessage);
    TVerdict v;
    v.Older = older;
    return v;
}

// Only a conversion error becomes a refusal, one that quotes the unreadable version; any other
// exception passes on to the opener.
TVerdict InspectSafely(IXMLVocationContainer& Root, bool Update)
{
    try {
        return Inspect(Root, Update);
    } catch (const plat::EConvertError&) {
        return Refusal("Le numéro de version du fichier projet (« " + Root.Get_Version() +
                       " ») est illisible : il ne peut pas être ouvert.");
    }
}

// The proposed building exists before the upgrade, which walks both variants.
void EnsureProposedBuilding(IXMLVocationContainer& Root)
{
    IXMLVocationListPtr list = Root.Get_VocationItem();
    // A vocation count of zero, or of two or more, is left as it is; only a lone reference gets
    // its deep copy.
    if (list->Count() == 1) Root.AppendNode(list->Get_Item(0)->CloneNode(true));
}

// Runs the upgrade on a document that is not the container's yet: true when it completed; otherwise the
// message was shown and the document must be dropped.
bool Upgrade(IXMLVocationContainer& Root, bool Update)
{
    // Nothing to do without Update; the caller then takes the document as read.
    if (!Update) return true;
    IXJRootContainerHost* host = Host();
    IXMLVocationContainerPtr templ = host ? host->TemplateRoot() : nullptr;
    // Reached only if the template vanished after Inspect; the refusal message is shown and the
    // document is dropped.
    if (!templ) {
        ShowError(VocationRefusedMessage);
        return false;
    }
    std::string failure;
    try {
        EnsureProposedBuilding(Root);
        // Any nonzero result of the upgrade is shown as the vocation refusal; a std::exception is
        // shown with its text, and other exceptions pass on.
        if (UpdateVocationDocument(*templ, Root, false) == 0) return true;
        failure = VocationRefusedMessage;
    } catch (const std::exception& e) {
        failure = std::string(UpgradeFailedMessage) + "\n\n" + e.what();
    }
    ShowError(failure);
    return false;
}

}   // namespace

// Returns the value last stored by GetNoSimFlag on any container.
bool NoSimulationFlag() { return GNoSimulation; }

// ---- Life cycle ----------------------------------------------------------------------------------------------

TGUIRootContainer::TGUIRootContainer(int VocationID, TXJProjectKind KindOfProject)
    : FUpdateInfo(std::make_unique<TUpdateInfo>())
{
    IXJRootContainerHost* host = Host();
    std::shared_ptr<plat::XmlDocument> templ = host ? host->TemplateDoc() : nullptr;
    // A template-based container needs a host holding the template; otherwise it throws before
    // anything is built.
    if (!templ) throw plat::EInvalidOperation("Aucun modèle de projet (Vocation.xml) n'est chargé.");
    auto doc = std::make_shared<plat::XmlDocument>();
    // Saved and reloaded into a fresh document, so the deletions and edits below never touch the
    // host's template.
    doc->LoadFromBytes(templ->SaveToBytes());
    IXMLVocationContainerPtr root = Bind(*doc);

    IXMLVocationListPtr list = root->Get_VocationItem();
    // Walked backwards so that deleting item i leaves the indices still to visit unchanged. If the
    // template holds VocationID twice, both copies stay, and the second then stands as vocation 1.
    for (int i = list->Count() - 1; i >= 0; --i)
        if (list->Get_Item(i)->Get_Index() != VocationID) list->Delete(i);
    // No vocation matched: the constructor throws and no container is made.
    if (list->Count() == 0) throw Ex_VocationNotFound("Numéro de vocation invalide!");

    auto reference = list->Get_Item(0);
    auto study = reference->Get_Etude();
    CellOf(*study, tags::etude::New)->Set_ValueBoolean(KindOfProject == pkNewConstruction);
    // The kind and vocation name are written into the reference study before the template
    // preparation runs on it.
    CellOf(*study, tags::etude::Vocation)->Set_Value(reference->Get_DisplayName());

    PrepareDocumentFromTemplate(*root, KindOfProject == pkNewConstruction, false);
    const TVeltaApplication* app = GetVeltaApplication();
    // The host hears the project kind unless the application is vaaNUV_TORVA; TakeOver always
    // tells it on the open paths.
    if (host && !(app && app->App() == vaaNUV_TORVA)) host->SetProjectKind(KindOfProject);
    FXMLDoc = std::move(doc);
    FXMLRoot = std::move(root);
    // The members are set first because CreateProposedBuildingXML works on FXMLRoot. No file name
    // or lock is taken here.
    CreateProposedBuildingXML();
    // The auto-fill dialog of the family has no counterpart in this application: the step is left out.
}

TGUIRootContainer::TGUIRootContainer(const std::string& FileName, bool Update, const std::string& EncrypKey,
                                     bool ConfirmUpdate)
    : FUpdateInfo(std::make_unique<TUpdateInfo>())
{
    // The boolean result is dropped; exceptions the open raises, such as the unknown-format error,
    // leave the constructor.
    OpenVocationFromFile(FileName, Update, EncrypKey, ConfirmUpdate);
}

TGUIRootContainer::TGUIRootContainer(std::string_view Stream, bool Update, const std::string& EncrypKey,
                                     bool ConfirmUpdate)
    : FUpdateInfo(std::make_unique<TUpdateInfo>())
{
    OpenVocationFromStream(Stream, Update, EncrypKey, ConfirmUpdate);
}

// The root binding is released first, while the document it points into is still held.
TGUIRootContainer::~TGUIRootContainer() { FXMLRoot.reset(); }

// The new document replaces the one held; its file was adopted just before.
void TGUIRootContainer::TakeOver(std::shared_ptr<plat::XmlDocument> Doc, IXMLVocationContainerPtr Root)
{
    FXMLRoot = std::move(Root);
    FXMLDoc = std::move(Doc);
    // Run before the project kind is read, so an opened file that held only its reference gains
    // its proposed copy here.
    CreateProposedBuildingXML();
    if (IXJRootContainerHost* host = Host())
        host->SetProjectKind(FirstIsNew(*FXMLRoot) ? pkNewConstruction : pkExistingBuilding);
}

bool TGUIRootContainer::OpenVocationFromFile(const std::string& afilename, bool Update, const std::string& EncrypKey,
                                             bool /*ConfirmUpdate*/)
{
    const std::string key = ResolveEncryptionKey(EncrypKey);
    IXJRootContainerHost* host = Host();
    // Reset first, so that a refused open never leaves the flag raised; it is raised only at the
    // end, after a confirmed upgrade.
    if (host) host->SetProjectUpdatedDuringOpen(false);

    // Locked first, then read once through the lock; released again unless the document is kept.
    TXJFileOpening opening(afilename, std::span<const std::string>(&key, 1));
    // A file that holds no document raises what the reader would: the text that the key does not read.
    if (opening.Refusal() == orUnknownFormat) throw plat::EXmlError(UnknownFormatMessage);
    std::shared_ptr<plat::XmlDocument> doc;
    IXMLVocationContainerPtr root;
    try {
        // Parse(0) uses the one key given to the opening. Binding happens inside the try, so its
        // failures also go through Refuse, which decides whether they refuse the file or pass on.
        if (opening.Opened()) {
            doc = opening.Parse(0);
            root = Bind(*doc);
        }
    } catch (...) {
        // Memory that runs out for this file refuses it; a text that does not parse passes on.
        if (!opening.Refuse(std::current_exception())) throw;
    }
    // The opening refused the file (locked, missing, out of memory…); LockedMessage goes to
    // RefusalMessage, and the opening's lock is released when it goes out of scope.
    if (!opening.Opened()) {
        ShowError(opening.RefusalMessage(LockedMessage));
        return false;
    }

    const int state = ValidationState(*root);
    // The extension test ignores case: "P.wqv" with state 0 is refused as corrupt, while "P.WQA"
    // with state 0 opens.
    if (plat::SameText(plat::ExtractFileExt(afilename), ".WQV") && state == 0) {
        ShowError(CorruptValidatedMessage);
        return false;
    }
    const TVerdict verdict = InspectSafely(*root, Update);
    if (verdict.Refused) {
        ShowError(verdict.Message);
        return false;
    }
    // A validated older file is never changed: the upgraded copy goes under another name, once it exists.
    std::string copyName;
    bool confirmed = false;
    // A validated older file is asked about, then named, then checked. Every return in this branch
    // happens before the document or any file changes.
    if (verdict.Older && state != 0) {
        if (FrameMessageDlg(ValidatedUpgradeQuestion, plat::mtWarning,
                            plat::TSet<plat::TMsgDlgBtn>{plat::mbYes, plat::mbNo}, 0) != plat::mrYes)
            return false;
        // The proposed name is the original with ".WQA"; a cancelled dialog or an empty name ends
        // the open quietly.
        if (!host || !host->AskSaveAsName(plat::ChangeFileExt(afilename, ".WQA"), copyName) || copyName.empty())
            return false;
        // The name is compared both as text and through SameFile, so another spelling of the same
        // path is refused as well.
        if (copyName == afilename || plat::SameFile(copyName, afilename)) {
            ShowError(SameNameMessage);
            return false;
        }
        // A copy name held by this process, or locked on disk by another, is refused before the
        // upgrade runs.
        if (LockedFiles().IsHeld(copyName) || TXJLockedFiles::IsLockedOnDisk(copyName)) {
            ShowError(LockedMessage);
            return false;
        }
    } else if (verdict.Older) {
        // For an unvalidated older file the host asks, told whether the state is 1. Only this path
        // marks the project as updated during the open.
        if (!host || !host->ConfirmUpgrade(state == 1)) return false;
        confirmed = true;
    }

    // Cleared once every question has been answered, just before the upgrade.
    if (host) host->ClearUpdateFlags();
    // A failed upgrade has already shown its message; the document is dropped, and the opening
    // releases the lock.
    if (!Upgrade(*root, Update)) return false;

    if (!copyName.empty()) {
        // Written under the lock it keeps, which the container takes; the validated file's lock goes with the
        // opening. A failed write leaves neither the copy nor its lock behind.
        try {
            // The copy is stamped with this program's version before SaveAs writes it; the
            // validated original on disk stays as it was.
            root->Set_CurrentVersion(ProgramVersionText());
            FFile.SaveAs(*doc, copyName, key);
        } catch (const EXJSaveError& e) {
            // The failure is shown but not stored in FLastSaveError, which only SaveVocationtoFile
            // fills.
            ShowError(SaveFailedMessage(e));
            return false;
        }
    } else {
        // Hands the opening's lock and file name to FFile; without this, the opening's destructor
        // would release them.
        opening.Keep(FFile);
    }
    TakeOver(std::move(doc), std::move(root));
    if (confirmed && host) host->SetProjectUpdatedDuringOpen(true);
    return true;
}

bool TGUIRootContainer::OpenVocationFromStream(std::string_view Stream, bool Update, const std::string& EncrypKey,
                                               bool ConfirmUpdate)
{
    const std::string key = ResolveEncryptionKey(EncrypKey);
    IXJRootContainerHost* host = Host();
    if (host) host->SetProjectUpdatedDuringOpen(false);
    std::shared_ptr<plat::XmlDocument> doc;
    // A stream that does not read raises the reader's error before the container changes.
    LoadEncryptedXMLStream(Stream, key, doc);
    IXMLVocationContainerPtr root = Bind(*doc);
    const TVerdict verdict = InspectSafely(*root, Update);
    if (verdict.Refused) {
        ShowError(verdict.Message);
        return false;
    }
    // The host is asked only when the document is older, the host does not take upgrades silently,
    // and the caller asked for confirmation; without a host nobody is asked.
    if (verdict.Older && host && !host->AcceptsStreamUpgrades() && ConfirmUpdate &&
        !host->ConfirmUpgrade(ValidationState(*root) == 1))
        return false;
    if (host) host->ClearUpdateFlags();
    if (!Upgrade(*root, Update)) return false;
    // A stream has no file, so the name and lock of any previous file are released before the new
    // document is taken.
    FFile.Release();
    TakeOver(std::move(doc), std::move(root));
    // Raised for every accepted older stream, whether a question was asked or not.
    if (verdict.Older && host) host->SetProjectUpdatedDuringOpen(true);
    return true;
}

// No inspection, no question and no upgrade. TakeOver still adds the proposed building and tells
// the host the project kind.
bool TGUIRootContainer::QuickLoadFromStream(std::string_view Stream, const std::string& EncrypKey)
{
    std::shared_ptr<plat::XmlDocument> doc;
    LoadEncryptedXMLStream(Stream, ResolveEncryptionKey(EncrypKey), doc);
    IXMLVocationContainerPtr root = Bind(*doc);
    FFile.Release();
    TakeOver(std::move(doc), std::move(root));
    return true;
}

bool TGUIRootContainer::SaveVocationtoFile(const std::string& afilename, bool bReopen, bool IsExport,
                                           bool /*bCleanXML*/, const std::string& EncrypKey)
{
    FLastSaveError = nullptr;
    // With neither a held name nor a given one the save fails silently, before anything is
    // stamped.
    if (FFile.FileName().empty() && afilename.empty()) return false;
    if (!FXMLDoc || !FXMLRoot) return false;
    try {
        // The version stamp stays in the document even when the write below fails.
        FXMLRoot->Set_CurrentVersion(ProgramVersionText());
        FFile.Save(*FXMLDoc, afilename, IsExport, EncrypKey);
    } catch (const EXJSaveError& e) {
        // Kept so that LastSaveError, and the throwing overload, can pass the cause on.
        FLastSaveError = std::current_exception();
        ShowError(SaveFailedMessage(e));
        return false;
    }
    if (bReopen) {
        // The file is held: reread it through the lock.
        std::shared_ptr<plat::XmlDocument> doc;
        // Rereads the held file through its lock with the resolved key, and replaces the document
        // with that fresh parse of what was written.
        LoadEncryptedXMLStream(LockedFiles().ReadHeldFile(FFile.FileName()), ResolveEncryptionKey(EncrypKey), doc);
        IXMLVocationContainerPtr root = Bind(*doc);
        TakeOver(std::move(doc), std::move(root));
    }
    return true;
}

void TGUIRootContainer::SaveVocationtoFile(const std::string& FileName)
{
    // Saves under the held name with the application key; a failure becomes EFCreateError carrying
    // FLastSaveError, which is null when the save failed silently.
    if (!SaveVocationtoFile(FileName, false, false, false, UseApplicationKey))
        throw plat::EFCreateError("Impossible d'enregistrer le fichier!", FLastSaveError);
}

bool TGUIRootContainer::SaveVocationtoSteam(std::string& Stream, const std::string& EncrypKey)
{
    if (!FXMLDoc || !FXMLRoot) throw plat::EInvalidOperation("Aucun document de chargé !");
    // The stream gets the same version stamp as a file save; the stream is cleared before it is
    // filled.
    FXMLRoot->Set_CurrentVersion(ProgramVersionText());
    Stream.clear();
    SaveEncryptedXMLStream(Stream, *FXMLDoc, ResolveEncryptionKey(EncrypKey));
    return true;
}

IXMLVocationPtr TGUIRootContainer::GetVocation(int Index)
{
    // Index 0 is the reference building and 1 the proposed one; null when no document is held.
    return FXMLRoot ? FXMLRoot->Get_VocationItem()->Get_Item(Index) : nullptr;
}

IXMLVocationPtr TGUIRootContainer::GetVocationFromBuildingKind(TXJBuildingKind Kind)
{
    // Every kind other than bkReference maps to the proposed building.
    return GetVocation(Kind == bkReference ? 0 : 1);
}

void TGUIRootContainer::CreateProposedBuildingXML()
{
    if (!FXMLRoot) return;
    IXMLVocationListPtr list = FXMLRoot->Get_VocationItem();
    // Cloned only when exactly one vocation exists, so repeated calls never add a third.
    if (list->Count() != 1) return;
    FXMLRoot->AppendNode(list->Get_Item(0)->CloneNode(true));
}

void TGUIRootContainer::CopyDataToProposedBuilding()
{
    IXJRootContainerHost* host = Host();
    // IsProjectLoading stays raised while the copy is rebuilt, which makes SetNOTSimOK a no-op
    // meanwhile. TLower lowers it on every exit, including the early return and exceptions.
    if (host) host->SetIsProjectLoading(true);
    struct TLower {
        IXJRootContainerHost* H;
        ~TLower()
        {
            if (H) H->SetIsProjectLoading(false);
        }
    } lower{host};
    if (!FXMLRoot) return;
    IXMLVocationListPtr list = FXMLRoot->Get_VocationItem();
    // Only the vocation at index 1 is deleted; the reference is then cloned afresh into its place.
    if (list->Count() > 1) list->Delete(1);
    CreateProposedBuildingXML();
    // The copy's systems list the copy's zones.
    if (auto proposed = GetVocation(1)) proposed->Get_CVC()->Get_Data()->RefreshAllZoneLists();
}

IXMLZoneContainerPtr TGUIRootContainer::ImportZoneCategory(const IXMLZoneContainerPtr& xZoneCat)
{
    auto reference = GetVocation(0);
    // Null without a reference or source category, and null when the reference already holds a
    // category with the same Index, so a category is never imported twice.
    if (!reference || !xZoneCat) return nullptr;
    auto categories = reference->Get_Zones()->Get_ZoneCategoryData();
    if (categories->FindCategoryByIndex(xZoneCat->Get_Index())) return nullptr;

    auto copy = IntfCast<IXMLZoneContainer>(xZoneCat->CloneNode(true));
    auto sourceList = xZoneCat->ParentNode();
    auto sourceZones = sourceList ? sourceList->ParentNode() : nullptr;
    // Climbs from the category through its list and zones node to the vocation it came from. A
    // category held elsewhere gets no suffix.
    auto sourceVocation = sourceZones ? std::dynamic_pointer_cast<IXMLVocation>(sourceZones->ParentNode()) : nullptr;
    if (sourceVocation) {
        // Only the current language's name is suffixed: "Bureaux" from a vocation named "École"
        // becomes "Bureaux [École]". Other languages leave both names unchanged.
        if (CurrentLanguage == lgFrench)
            copy->SetChildValue("DisplayName",
                                VarToStringDef(copy->FindChildValue("DisplayName"), std::string()) + " [" +
                                    sourceVocation->Get_DisplayName() + "]");
        else if (CurrentLanguage == lgEnglish)
            copy->SetChildValue("DisplayNameEn",
                                VarToStringDef(copy->FindChildValue("DisplayNameEn"), std::string()) + " [" +
                                    sourceVocation->Get_DisplayNameEn() + "]");
    }
    // Deleted from the end until only the first zone remains in the imported copy.
    auto zones = copy->Get_Data();
    while (zones->Count() > 1) zones->Delete(zones->Count() - 1);
    IXJRootContainerHost* host = Host();
    // Legacy values are converted for the host's new or existing project; without a host, as for
    // an existing one.
    ConvertLegacyValues(*copy, host && host->CurrentProjectIsNew());

    // The reference gets the copy, and the proposed building, if any, gets a deep clone of that
    // inserted copy. The reference's copy is returned.
    auto added = IntfCast<IXMLZoneContainer>(categories->InsertItem(-1, copy));
    if (auto proposed = GetVocation(1))
        proposed->Get_Zones()->Get_ZoneCategoryData()->InsertItem(-1, added->CloneNode(true));
    return added;
}

// ---- Queries and flags ---------------------------------------------------------------------------------------

IXMLVocationPtr TGUIRootContainer::Reference()
{
    auto reference = GetVocation(0);
    // Every query below that goes through Reference throws here when no document or no first
    // vocation is held.
    if (!reference) throw plat::EInvalidOperation("Aucun document de chargé !");
    return reference;
}

IXMLEtudeContainerPtr TGUIRootContainer::ReferenceStudy() { return Reference()->Get_Etude(); }

bool TGUIRootContainer::IsNew() { return CellAsBoolean(*ReferenceStudy(), tags::etude::New); }
TXJProjectKind TGUIRootContainer::ProjectKind() { return IsNew() ? pkNewConstruction : pkExistingBuilding; }
bool TGUIRootContainer::IsCustomVocation() { return Reference()->Get_Index() == 999; }

bool TGUIRootContainer::IsProjectValidated()
{
    const int state = CellOf(*ReferenceStudy(), tags::etude::AdmProjectPhase)->Get_Validated();
    // Example: states 1, 2 and 3 count as validated; 0, 4 or a negative value does not.
    return state >= 1 && state <= 3;
}

void TGUIRootContainer::SetProjectValidated()
{
    auto study = ReferenceStudy();
    CellOf(*study, tags::etude::AdmProjectPhase)->Set_Validated(1);
    CellOf(*study, tags::etude::AdmSoumissionCreationDate)
        ->Set_Value(plat::DateToStr(plat::Clock().Now(), UserFormatSettings));
    // FXMLRoot exists here, since ReferenceStudy would have thrown without it.
    FXMLRoot->Set_SubmittedVersion(ProgramVersionText());
}

void TGUIRootContainer::SetProjectUnValidated()
{
    CellOf(*ReferenceStudy(), tags::etude::AdmProjectPhase)->Set_Validated(0);
    // Undoes SetProjectValidated: the state goes back to 0 and the submitted version is cleared;
    // the submission date is left in place.
    FXMLRoot->Set_SubmittedVersion(std::string());
}

void TGUIRootContainer::SetVersionInXML() { FXMLRoot->Set_GSUSVersion(ProgramVersionText()); }
bool TGUIRootContainer::IsProjectAccepted() { return Reference()->Get_AcceptedAdm() == 3; }
bool TGUIRootContainer::CanGenerateMeasures() { return Reference()->Get_CanGenerateMeasures(); }

void TGUIRootContainer::UnSetCanGenerateMeasures()
{
    // Without a document this does nothing rather than throw as Reference would.
    if (!FXMLRoot) return;
    Reference()->Set_CanGenerateMeasures(false);
    CellOf(*ReferenceStudy(), tags::etude::NoMesuresGenerated)->Set_ValueBoolean(false);
}

bool TGUIRootContainer::MesuresGenerated() const
{
    // ReferenceStudy is not const, hence the cast; nothing is written.
    auto self = const_cast<TGUIRootContainer*>(this);
    return CellAsBoolean(*self->ReferenceStudy(), tags::etude::MesuresGenerated);
}

void TGUIRootContainer::SetMesuresGenerated(bool Value)
{
    CellOf(*ReferenceStudy(), tags::etude::MesuresGenerated)->Set_ValueBoolean(Value);
}

bool TGUIRootContainer::IsSimOK()
{
    if (!Reference()->Get_SimOk()) return false;
    auto proposed = GetVocation(1);
    // Both buildings must be simulated; a project without a proposed building is never SimOK.
    return proposed && proposed->Get_SimOk();
}

bool TGUIRootContainer::SetNOTSimOK()
{
    IXJRootContainerHost* host = Host();
    // Returns false without change while the project loads or without a document. The proposed
    // building is cleared only for existing-building projects.
    if ((host && host->IsProjectLoading()) || !FXMLRoot) return false;
    Reference()->Set_SimOk(false);
    if (!IsNew())
        if (auto proposed = GetVocation(1)) proposed->Set_SimOk(false);
    return true;
}

bool TGUIRootContainer::CanSimPEBC() { return !Reference()->Get_NoSimPEBC(); }
void TGUIRootContainer::GetNoSimFlag() { GNoSimulation = Reference()->Get_NoSim() == 1; }

TXJSimEngine TGUIRootContainer::SimEngine() const
{
    auto first = const_cast<TGUIRootContainer*>(this)->GetVocation(0);
    // Unlike Reference, this does not throw: seManual when no vocation is held.
    return first ? first->GetSimEngine() : seManual;
}

TXJBuildingForm TGUIRootContainer::BuildingForm()
{
    const TXJSimEngine engine = SimEngine();
    // The summary form applies when the reference has no building, or the engine is EE4 or the
    // wizard.
    if (Reference()->Get_NoBuilding() || engine == seEE4 || engine == seWizard) return bfSummary;
    return bfNormal;
}

std::string TGUIRootContainer::GetProjectTitle()
{
    auto study = ReferenceStudy();
    std::string title = CellAsString(*study, tags::etude::AdmProjectNo);
    // The project number wins, then the title; when both are empty the fixed untitled text is
    // returned.
    if (title.empty()) title = CellAsString(*study, tags::etude::ProjectTitle);
    return title.empty() ? "Projet sans titre" : title;
}

double TGUIRootContainer::GetProjectRun() { return CellAsDouble(*ReferenceStudy(), tags::etude::ProjectRun); }

int TGUIRootContainer::GetDirectParentMesure(int aMesureID)
{
    // Zero stands for no parent: for a non-positive ID, no template, a template without Mesures,
    // or an unknown ID.
    if (aMesureID <= 0) return 0;
    IXJRootContainerHost* host = Host();
    IXMLVocationContainerPtr templ = host ? host->TemplateRoot() : nullptr;
    if (!templ || !templ->HasChild("Mesures")) return 0;
    auto entry = templ->Get_Mesures()->FindMesureItem(aMesureID);
    return entry ? entry->Get_Ancestor() : 0;
}

bool TGUIRootContainer::ExistsBEMBoiler(const IXMLVocationPtr& Vocation)
{
    // A null vocation means the reference; true when any boiler group carries a ReadOnly value
    // read as true, where a missing or unreadable value counts as false.
    IXMLVocationPtr voc = Vocation ? Vocation : Reference();
    auto groups = voc->Get_Chaudiere()->Get_Data();
    for (int i = 0; i < groups->Count(); ++i)
        if (VarToBooleanDef(groups->Get_Item(i)->FindChildValue("ReadOnly"), false)) return true;
    return false;
}

bool TGUIRootContainer::IsHistoryEmpty()
{
    if (!FXMLRoot) throw plat::EInvalidOperation("Aucun document de chargé !");
    auto history = FXMLRoot->Get_EnergyHistory();
    for (const auto& list : {history->Get_ElectricityHistory(), history->Get_PropaneHistory(),
                             history->Get_GazHistory(), history->Get_Mazout2History(), history->Get_Mazout6History()}) {
        for (int i = 0; i < list->Count(); ++i)
            if (TolerantStrToFloat(list->Get_Item(i)->Get_Quantity()->ValueAsString(std::string())) != 0) return false;
    }
    return true;
}

int TGUIRootContainer::GetMesureCount()
{
    auto categories = Reference()->Get_Mesures()->Get_MesureCategoryData();
    int n = 0;
    for (int c = 1; c < categories->Count(); ++c) {
        const int count = MesureCategoryData(*categories->Get_Item(c))->Count();
        // Category 0 and the first entry of each category are not counted. Example: categories
        // holding 1, 3 and 2 entries after the first give 0 + 2 + 1 = 3.
        if (count >= 2) n += count - 1;
    }
    return n;
}

bool TGUIRootContainer::AreAllMesuresAccepted()
{
    auto categories = Reference()->Get_Mesures()->Get_MesureCategoryData();
    for (int c = 1; c < categories->Count(); ++c) {
        auto measures = MesureCategoryData(*categories->Get_Item(c));
        for (int m = 1; m < measures->Count(); ++m) {
            const int state = MesureRevisionValidate(*measures->Nodes(m));
            // Only states 0 and 10 block acceptance; a project with no measures counts as all
            // accepted.
            if (state == 0 || state == 10) return false;
        }
    }
    return true;
}

bool TGUIRootContainer::WaterHeatingZones(const IXMLVocationPtr& xVoc)
{
    bool result = false;
    auto categories = xVoc->Get_Zones()->Get_ZoneCategoryData();
    for (int c = 1; c < categories->Count(); ++c) {
        auto zones = categories->Get_Item(c)->Get_Data();
        for (int z = 0; z < zones->Count(); ++z) {
            auto zone = zones->Get_Item(z);
            const int type = CellAsInteger(*zone, tags::zone::ZonesCVCTerminalHeatingType);
            // The loop visits every zone of categories 1 onward, without stopping at the first
            // match. The heating-energy code is required only together with the three terminal
            // types in the inner group.
            if (CellAsInteger(*zone, tags::zone::ZonesCVCTerminalPerimHeatingType) == 1470 || type == 1441 ||
                ((type == 1445 || type == 1443 || type == 1444) &&
                 CellAsInteger(*zone, tags::zone::ZonesCVCTerminalHeatingEnergy) == 1415))
                result = true;
        }
    }
    return result;
}

bool TGUIRootContainer::WaterHeatingCVC(const IXMLVocationPtr& xVoc)
{
    auto systems = xVoc->Get_CVC()->Get_Data();
    for (int i = 1; i < systems->Count(); ++i) {
        auto s = systems->Get_Item(i);
        // Preheating and humidifier energies count only when their Enabled cell is true; the
        // central heating energy counts alone. System 0 is skipped.
        if ((CellAsInteger(*s, tags::cvc::CVCCentralPreheatingEnergy) == 1033 &&
             CellAsBoolean(*s, tags::cvc::CVCCentralPreheatingEnabled)) ||
            (CellAsInteger(*s, tags::cvc::CVCCentralAirHumidifierEnergy) == 1091 &&
             CellAsBoolean(*s, tags::cvc::CVCCentralAirHumidifierEnabled)) ||
            CellAsInteger(*s, tags::cvc::CVCCentralHeatingEnergy) == 1033)
            return true;
    }
    return false;
}

int TGUIRootContainer::GetAutoMesureCount(const IXMLVocationPtr& Vocation)
{
    IXMLVocationPtr voc = Vocation ? Vocation : Reference();
    auto categories = voc->Get_Mesures()->Get_MesureCategoryData();
    int n = 0;
    for (int c = 1; c < categories->Count(); ++c) {
        auto measures = categories->Get_Item(c)->Get_Data();
        // Category 0 and the first entry of each category are skipped, as in GetMesureCount.
        for (int m = 1; m < measures->Count(); ++m)
            if (measures->Get_Item(m)->IsAutomatic()) ++n;
    }
    return n;
}

bool TGUIRootContainer::HadOneHeatPumpWaterCircuit(const IXMLVocationPtr& Vocation)
{
    return Vocation && Vocation->HasHeatPumpType1630Loop();
}

void TGUIRootContainer::CopyCellToCompanion(const IXMLElementCoquillePtr& Cell)
{
    auto companion = std::dynamic_pointer_cast<IXMLElementCoquille>(FindCompanion(Cell));
    // Copied only when a companion cell exists and its PropChanged is false, so a companion edited
    // on its own keeps its value.
    if (companion && !companion->Get_PropChanged()) companion->Assign(*Cell);
}

namespace {

// Zone cell, study cell: the windows' options, in the order they are pushed and offered to the companion.
constexpr std::pair<TXmlTag, TXmlTag> WindowCells[] = {
    {tags::zone::ZonesWindowTypeN, tags::etude::WindowTypeN},
    {tags::zone::ZonesWindowTypeS, tags::etude::WindowTypeS},
    {tags::zone::ZonesWindowTypeE, tags::etude::WindowTypeE},
    {tags::zone::ZonesWindowTypeW, tags::etude::WindowTypeW},
    {tags::zone::ZonesWindowUN, tags::etude::WindowUN},
    {tags::zone::ZonesWindowUS, tags::etude::WindowUS},
    {tags::zone::ZonesWindowUE, tags::etude::WindowUE},
    {tags::zone::ZonesWindowUW, tags::etude::WindowUW},
    {tags::zone::ZonesWindowSCN, tags::etude::WindowSCN},
    {tags::zone::ZonesWindowSCS, tags::etude::WindowSCS},
    {tags::zone::ZonesWindowSCE, tags::etude::WindowSCE},
    {tags::zone::ZonesWindowSCW, tags::etude::WindowSCW},
    {tags::zone::ZonesWindowCARSN, tags::etude::WindowCARSN},
    {tags::zone::ZonesWindowCARSS, tags::etude::WindowCARSS},
    {tags::zone::ZonesWindowCARSE, tags::etude::WindowCARSE},
    {tags::zone::ZonesWindowCARSW, tags::etude::WindowCARSW},
    {tags::zone::ZonesWindowsMountType, tags::etude::WindowsMountType}};

// The zone's cell takes the study cell's number, then its text.
void TakeNumberAndText(plat::TXMLNode& Zone, TXmlTag ZoneCell, plat::TXMLNode& Study, TXmlTag StudyCell)
{
    auto cell = CellOf(Zone, ZoneCell);
    cell->Set_ValueDouble(CellAsDouble(Study, StudyCell));
    // The number is set first, then the text.
    cell->Set_Value(CellAsString(Study, StudyCell));
}

}   // namespace

void TGUIRootContainer::UpdateBuildingOptions(TXJBuildingKind BuildingKind)
{
    auto vocation = GetVocationFromBuildingKind(BuildingKind);
    if (!vocation) return;
    auto study = vocation->Get_Etude();
    const bool reference = BuildingKind == bkReference;
    // Offers to the companion are made only from the reference building; with no proposed study,
    // proposedLacks is false and only offers are skipped, while the zones still take the study's
    // values.
    IXMLVocationPtr proposed = reference ? GetVocation(1) : nullptr;
    IXMLEtudeContainerPtr proposedStudy = proposed ? proposed->Get_Etude() : nullptr;
    // The companion copies are made for the reference building only (there is none without a proposed one).
    auto offer = [&](plat::TXMLNode& Zone, TXmlTag Name) { CopyCellToCompanion(CellOf(Zone, Name)); };
    auto proposedLacks = [&](TXmlTag Option) { return proposedStudy && !CellAsBoolean(*proposedStudy, Option); };

    auto categories = vocation->Get_Zones()->Get_ZoneCategoryData();
    for (int c = 1; c < categories->Count(); ++c) {
        auto zones = categories->Get_Item(c)->Get_Data();
        for (int z = 0; z < zones->Count(); ++z) {
            auto zone = zones->Get_Item(z);
            // Each option box checked in the study pushes its values into every zone of categories
            // 1 onward; an unchecked box leaves the zone cells as they are.
            if (CellAsBoolean(*study, tags::etude::cbxBasementWallsIsolation)) {
                TakeNumberAndText(*zone, tags::zone::ZonesBasementWallIsolation, *study,
                                  tags::etude::BasementWallIsolation);
                // The thermal factor is copied into the zone but never offered to the companion;
                // only the isolation cell is.
                CellOf(*zone, tags::zone::ZonesBasementWallThermalFactor)
                    ->Set_ValueDouble(CellAsDouble(*study, tags::etude::BasementThermalFactor));
                if (proposedLacks(tags::etude::cbxBasementWallsIsolation))
                    offer(*zone, tags::zone::ZonesBasementWallIsolation);
            }
            if (CellAsBoolean(*study, tags::etude::cbxSlabOnGrade)) {
                TakeNumberAndText(*zone, tags::zone::ZonesSlabOnGradeIsolation, *study, tags::etude::SlabOnGrade);
                CellOf(*zone, tags::zone::ZonesSlabOnGradeThermalFactor)
                    ->Set_ValueDouble(CellAsDouble(*study, tags::etude::SlabOnGradeThermalFactor));
                // The slab cell is offered whenever a proposed study exists, whatever the proposed
                // study's own slab option.
                if (proposedStudy) offer(*zone, tags::zone::ZonesSlabOnGradeIsolation);
            }
            if (CellAsBoolean(*study, tags::etude::WindowsType)) {
                for (const auto& [zoneCell, studyCell] : WindowCells)
                    CellOf(*zone, zoneCell)->Assign(*CellOf(*study, studyCell));
                if (proposedLacks(tags::etude::WindowsType))
                    for (const auto& [zoneCell, studyCell] : WindowCells) offer(*zone, zoneCell);
            }
            if (CellAsBoolean(*study, tags::etude::cbxWallsIsolation)) {
                TakeNumberAndText(*zone, tags::zone::ZonesWallIsolation, *study, tags::etude::WallsIsolation);
                if (proposedLacks(tags::etude::cbxWallsIsolation)) offer(*zone, tags::zone::ZonesWallIsolation);
            }
            if (CellAsBoolean(*study, tags::etude::cbxRoofsIsolation)) {
                TakeNumberAndText(*zone, tags::zone::ZonesRoofType, *study, tags::etude::RoofsType);
                TakeNumberAndText(*zone, tags::zone::ZonesRoofIsolation, *study, tags::etude::RoofsIsolation);
                if (proposedLacks(tags::etude::cbxRoofsIsolation)) {
                    offer(*zone, tags::zone::ZonesRoofType);
                    offer(*zone, tags::zone::ZonesRoofIsolation);
                }
            }
        }
    }
}

// ---- Factory ---------------------------------------------------------------------------------------------------

std::unique_ptr<IXJProjectContainer> TGUIRootContainerFactory::CreateFromTemplate(int VocationNumber,
                                                                                  TXJProjectKind Kind)
{
    return std::make_unique<TGUIRootContainer>(VocationNumber, Kind);
}

std::unique_ptr<IXJProjectContainer> TGUIRootContainerFactory::CreateFromFile(const std::string& FileName,
                                                                              bool ConfirmUpdate,
                                                                              const std::string& Key, bool Update)
{
    // The factory's argument order (ConfirmUpdate, Key, Update) is reordered here to the
    // constructor's (Update, Key, ConfirmUpdate).
    return std::make_unique<TGUIRootContainer>(FileName, Update, Key, ConfirmUpdate);
}

std::unique_ptr<IXJProjectContainer> TGUIRootContainerFactory::CreateFromStream(std::string_view Bytes,
                                                                                bool ConfirmUpdate,
                                                                                const std::string& Key, bool Update)
{
    return std::make_unique<TGUIRootContainer>(Bytes, Update, Key, ConfirmUpdate);
}

// Registers the single static factory.
void InstallGUIRootContainerFactory() { SetProjectContainerFactory(&GFactory); }
