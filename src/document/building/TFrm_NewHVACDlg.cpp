#include "TFrm_NewHVACDlg.h"

#include "Brel.Debug.h"
#include "Plat.Text.h"
#include "Plat.UIServices.h"
#include "XJ.EE.CaptionsRes.h"
#include "XJ.Localization.h"

const TXJCaption STRNouveauSystemeCVCA{"Nouveau système CVCA"};
const TXJCaption STREntrezlenom{"Entrez le nom du système"};

namespace {

std::unique_ptr<TFrm_NewHVACDlg> Frm_NewHVACDlg;
INewHVACDlgView* View = nullptr;
bool Initialized = false;

}   // namespace

TFrm_NewHVACDlg& NewHVACDlg()
{
    if (!Frm_NewHVACDlg) Frm_NewHVACDlg = std::make_unique<TFrm_NewHVACDlg>();
    return *Frm_NewHVACDlg;
}

void SetNewHVACDlgView(INewHVACDlgView* NewView) { View = NewView; }

bool TFrm_NewHVACDlg::ShowDialog(const IXMLCVCPtr& System, bool IsNewSystem, const std::string& Name)
{
    FIsNewSystem = IsNewSystem;
    FSystem = System;
    auto& loc = GetLocalizer();
    const std::string caption = loc.GetRessString(&STRNouveauSystemeCVCA);
    const std::string prompt = loc.GetRessString(&STREntrezlenom) + " :";
    std::string name = Name;
    bool ok;
    if (View) {
        ok = View->Execute(caption, prompt, name);
    } else {
        ok = plat::UI().InputQuery(caption, prompt, name, loc.GetRessString(&STROk), loc.GetRessString(&STRAnnuler),
                                   NewHVACNameMaxLength);
    }
    // OK is only on with a name; an empty one keeps the name shown.
    if (ok) FAnswer = plat::Trim(name).empty() ? plat::Trim(Name) : plat::Trim(name);
    // The form does not keep the system once closed: its document may go before the form does.
    FSystem.reset();
    return ok;
}

void InitializeNewHVACDlg()
{
    // The localizer may have been made afresh since the last call: a name it holds already is ignored.
    auto& loc = GetLocalizer();
    loc.AddRessString("STRNouveauSystemeCVCA", &STRNouveauSystemeCVCA);
    loc.AddRessString("STREntrezlenom", &STREntrezlenom);
    if (Initialized) return;
    Initialized = true;
    GetDebugInfo().LogUnitUsed(UnitVersionLine("TFrm_NewHVACDlg.cpp"));
}

void FinalizeNewHVACDlg()
{
    Frm_NewHVACDlg.reset();
    View = nullptr;
    Initialized = false;
}
