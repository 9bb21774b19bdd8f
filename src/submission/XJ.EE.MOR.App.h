#pragma once
// This program's application object: the family's application object set to the client and application of
// the submission tool (which choose the key and the extensions ".xjicc" and ".xjvcc"), the developer-features
// switch of the configuration, and an optional progress bar and status panel that a window may lend it.
// Help goes through the main window, so the three ShowHelp operations do nothing here.
#include <string>

#include "XJ.Application.h"

// What the progress operations drive; the window adapts its own widgets (not owned).
class IXJProgressBar {
public:
    virtual ~IXJProgressBar() = default;
    virtual void SetPosition(int Value) = 0;
    virtual void SetMax(int Value) = 0;
    virtual void SetVisible(bool Value) = 0;
    virtual void Repaint() = 0;
};

class IXJStatusPanel {
public:
    virtual ~IXJStatusPanel() = default;
    virtual void SetText(const std::string& Text) = 0;
};

class TXJAppMOR : public TVeltaApplication {
public:
    TXJAppMOR() = default;
    ~TXJAppMOR() override = default;

    void Create() override;
    bool ShowHelp(int TopicID) override;
    bool ShowHelp(IBrelControl* Ctrl) override;
    bool ShowHelp(const std::string& TopicURL) override;
    void Initialize() override;

    bool BuildingAutoSave() const { return FBuildingAutoSave; }
    bool DevFeatures() const { return FDevFeatures; }
    IXJProgressBar* ProgressBar() const { return FProgressBar; }
    void SetProgressBar(IXJProgressBar* Value) { FProgressBar = Value; }
    IXJStatusPanel* ProgressStatusPanel() const { return FProgressStatusPanel; }
    void SetProgressStatusPanel(IXJStatusPanel* Value) { FProgressStatusPanel = Value; }

    void BeginProgress(int Max);
    // Pending window messages are processed: callers must tolerate re-entry.
    void UpdateProgress(const std::string& sMsg, int cpt, int MaxItem);
    void EndProgress();

private:
    bool FDevFeatures = false;
    bool FBuildingAutoSave = false;
    IXJProgressBar* FProgressBar = nullptr;
    IXJStatusPanel* FProgressStatusPanel = nullptr;
};

// The application object as TXJAppMOR; null when there is none or it is of another class.
TXJAppMOR* GetMORApplication();
// Start-up of the unit: its version line.
void InitializeMORApp();
