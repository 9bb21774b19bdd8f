#pragma once
// The small modal form that asks the name of a new HVAC system. The form itself is a view registered by the
// window layer; without one the question goes through the user-interface services' one-line input.
#include <memory>
#include <string>

#include "XJ.EE.XML.Interfaces.h"

struct TXJCaption;
extern const TXJCaption STRNouveauSystemeCVCA;   // "Nouveau système CVCA"
extern const TXJCaption STREntrezlenom;   // "Entrez le nom du système"

// The most characters of a system's name in the form's edit "edAnswer".
inline constexpr int NewHVACNameMaxLength = 35;

// What the form shows: its caption, the prompt "lbPrompt", the edit "edAnswer" pre-filled with Name; "OKBtn"
// is on while the trimmed text is not empty. Answers True for OK and leaves the edited text in Name.
class INewHVACDlgView {
public:
    virtual ~INewHVACDlgView() = default;
    virtual bool Execute(const std::string& Caption, const std::string& Prompt, std::string& Name) = 0;
};

class TFrm_NewHVACDlg {
public:
    // Stores IsNewSystem and System, shows the form with Name and answers True when it closed with OK; the
    // name entered, trimmed, is then Answer() (the caller writes it where it belongs).
    bool ShowDialog(const IXMLCVCPtr& System, bool IsNewSystem, const std::string& Name);
    const std::string& Answer() const { return FAnswer; }

    bool FIsNewSystem = false;
    IXMLCVCPtr FSystem;   // the system asked about, while the form is shown

private:
    std::string FAnswer;
};

// The application's one form, made on first use.
TFrm_NewHVACDlg& NewHVACDlg();
// The view the form shows itself through; none goes back to the services' input (not owned).
void SetNewHVACDlgView(INewHVACDlgView* View);
// Start-up: the two captions and the unit's version line; shut-down drops the form and the view.
void InitializeNewHVACDlg();
void FinalizeNewHVACDlg();
