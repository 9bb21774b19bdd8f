#pragma once
// The small modeless wait form shown during long work ("Traitement en cours" / "Un instant s.v.p..."). The
// form itself is the user-interface service's (plat::UI()); this class holds its logic: it stands centred
// over a parent window and disables that window while it shows.
#include <string>

#include "XJ.Localization.h"

class IBrelControl;

extern const TXJCaption STRTraitementEnCours;   // "Traitement en cours"
extern const TXJCaption STRUnInstant;   // "Un instant s.v.p..."

class TfrmAttendre : public IXJLocalizerListener {
public:
    static constexpr int FormWidth = 339;   // client area
    static constexpr int FormHeight = 84;

    // Registers with the localizer and reads its captions.
    TfrmAttendre();
    ~TfrmAttendre() override;
    TfrmAttendre(const TfrmAttendre&) = delete;
    TfrmAttendre& operator=(const TfrmAttendre&) = delete;

    // Remembers the parent (may be null), centres over it, disables it, lets pending events through and
    // shows the form. When showing fails the parent is enabled again before the error goes on.
    void DisplayStart(IBrelControl* Parent);
    // Enables the remembered parent again and hides the form.
    void DisplayEnd();

    bool Visible() const { return FVisible; }
    IBrelControl* Parent() const { return FParent; }
    int Left() const { return FLeft; }
    int Top() const { return FTop; }
    const std::string& Caption() const { return FCaption; }
    const std::string& Message() const { return FMessage; }

    void LocalizationChanged() override;

private:
    void ApplyCaptions();
    IBrelControl* FParent = nullptr;
    bool FVisible = false;
    int FLeft = 0;
    int FTop = 0;
    std::string FCaption;
    std::string FMessage;
};

// Start-up of the unit: its version line and its two captions (once per localizer).
void InitializeXJWait();
