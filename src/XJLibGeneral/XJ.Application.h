#pragma once
// The application object of the product family: which member is running (client, application, version),
// the file-encryption key and the file extensions that follow from it, the interface language, the unit
// mode with its listeners, the wait form and the look-up of named resources beside the program.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Brel.App.h"
#include "Plat.Exceptions.h"
#include "XJ.EE.kallib.XmlFiles.h"
#include "XJ.KeyTable.h"
#include "XJ.Localization.h"
#include "XJ.typesunit.h"

class TfrmAttendre;

// A resource that the program does not hold.
class EResNotFound : public plat::Exception {
public:
    using plat::Exception::Exception;
};

// What an application listener is told; the unit-mode writer sends {xacUnitMode}.
enum TXJAppChange : std::uint8_t { xacOther, xacUnitMode };
PLAT_ENUM_HIGH(TXJAppChange, xacUnitMode)
using TXJAppChanges = plat::TSet<TXJAppChange>;

class IXJAppListener {
public:
    virtual void AppChanged(TXJAppChanges Changes) = 0;

protected:
    ~IXJAppListener() = default;
};

// The window toolkit's own texts (standard buttons, menus of grids ...): a translation loaded from the
// program resource "DevExpressFR". Language 0 is the translation's language, -1 the toolkit's built-in
// English. The window layer applies it through OnApply.
class TXJToolkitLocalizer {
public:
    void LoadFromStream(const std::string& Bytes) { FTranslation = Bytes; }
    const std::string& Translation() const { return FTranslation; }
    int Language() const { return FLanguage; }
    void SetLanguage(int Value);   // then Translate
    void Translate();
    std::function<void(int Language, const std::string& Translation)> OnApply;

private:
    std::string FTranslation;
    int FLanguage = -1;
};

class TVeltaApplication : public TBrelApplication, public IXJLanguageSource, public IXJEncryptionKeySource {
public:
    TVeltaApplication();
    ~TVeltaApplication() override;

    void Create() override;
    // Slot 5: loads the resource "DevExpressFR" into the toolkit localizer and translates the toolkit's
    // texts; EResNotFound when the program does not hold it.
    virtual void Initialize();

    TVeltaApplicationClient Client() const override { return FClient; }
    void SetClient(TVeltaApplicationClient Value);
    TVeltaApplicationApp App() const { return FApp; }
    void SetApp(TVeltaApplicationApp Value);
    int AppVersion() const { return FAppVersion; }
    void SetAppVersion(int Value);

    std::string EncryptionKey() const override { return FEncryptionKey; }
    void SetEncryptionKey(const std::string& Value) { FEncryptionKey = Value; }
    TVeltaEncryptType EncryptionType() const { return FEncryptionType; }
    void SetEncryptionType(TVeltaEncryptType Value) { FEncryptionType = Value; }
    // The key of a client for the current application and version.
    std::string GetEncryptionKey(TVeltaApplicationClient VeltaAppClient) const override;
    // From the installation's key table: "" where the table has none; raises its two errors.
    std::string GetEncryptionKey(TVeltaApplicationClient VeltaAppClient, TVeltaApplicationApp App,
                                 int AppVersion) const;
    // The installation's key table ("XJKeys.ini" beside the program, read by Create when present).
    TXJKeyTable& KeyTable() { return FKeyTable; }

    const std::string& FileExtensionProject() const { return FFileExtensionProject; }
    const std::string& FileExtensionValidated() const { return FFileExtensionValidated; }
    std::string GetAppName() const;

    bool IsClientSupported(TVeltaApplicationClient VeltaAppClient) const override;
    bool IsEncryptionTypeSupported(TVeltaEncryptType EncryptType) const;

    TXJMeasuringUnitsMode UnitMode() const { return FUnitMode; }
    void SetUnitMode(TXJMeasuringUnitsMode Value);
    void RegisterListener(IXJAppListener* Listener);
    void UnRegisterListener(IXJAppListener* Listener);

    bool IsBetaVersion() const { return FIsBetaVersion; }
    bool IsDeveloperVersion() const { return FIsDeveloperVersion; }
    bool IsTesterVersion() const { return FIsTesterVersion; }
    bool TORVAMultiBatiment() const { return FTORVAMultiBatiment; }

    // The wait form over Parent (the main window when null). The calls nest and must be paired; an EndWait
    // without a StartWait is ignored. TXJWaitGuard pairs them whatever happens in between.
    void StartWait(IBrelControl* Parent);
    void EndWait();
    int WaitCount() const { return FWaitCount; }
    TfrmAttendre& WaitForm() { return *FWaitFrm; }

    // Fills ms with the resource and tells where it was found: 1 the file Filename in the folder
    // "Ressources" beside the program, 3 the program's compiled-in resource RessourceName (2, a resource
    // library beside the program, cannot exist on this system). Raises "Ressources introuvables".
    // Filename is a name inside "Ressources": a name that could leave that folder is not looked up there, and a
    // file reached through a symbolic link that leads out of it is not read (the compiled-in resource is
    // taken instead).
    int LoadRessource(std::string& ms, const std::string& RessourceName, const std::string& Filename);

    void ChangeLanguageID(TBrelLangue Value);
    TXJLanguage XJLanguageID() const;
    TBrelLangue LanguageID() const override { return TBrelApplication::LanguageID(); }

    TXJToolkitLocalizer& ToolkitLocalizer() { return *m_Localizer; }

private:
    void UpdateEncryptionKey();

    std::unique_ptr<TXJToolkitLocalizer> m_Localizer;
    TVeltaApplicationClient FClient = vakPLIM_TIV;
    TVeltaApplicationApp FApp = vaaUnknown;
    int FAppVersion = 0;
    TVeltaApplicationClients FClients;
    std::string FEncryptionKey;
    TVeltaEncryptType FEncryptionType = etKAL4;
    TVeltaEncryptTypes FSupportedEncryptionType;
    TXJMeasuringUnitsMode FUnitMode = xmumImperial;
    bool FIsBetaVersion = false;
    bool FIsDeveloperVersion = false;
    bool FIsTesterVersion = false;
    bool FTORVAMultiBatiment = false;
    std::unique_ptr<TfrmAttendre> FWaitFrm;
    int FWaitCount = 0;
    std::string FFileExtensionProject;
    std::string FFileExtensionValidated;
    std::vector<IXJAppListener*> FLstListener;   // not owned
    TXJKeyTable FKeyTable;
};

// StartWait on construction, EndWait on destruction: the parent window comes back even when the work
// in between raises.
class TXJWaitGuard {
public:
    explicit TXJWaitGuard(TVeltaApplication& App, IBrelControl* Parent = nullptr);
    ~TXJWaitGuard();
    TXJWaitGuard(const TXJWaitGuard&) = delete;
    TXJWaitGuard& operator=(const TXJWaitGuard&) = delete;

private:
    TVeltaApplication& FApp;
};

// AppInstance as the family's application object; null when there is none; EIntfCastError when it is of
// another class.
TVeltaApplication* GetVeltaApplication();

// Start-up of the unit: its version line.
void InitializeXJApplication();
