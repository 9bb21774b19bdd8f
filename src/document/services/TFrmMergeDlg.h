#pragma once
// The notice that tells the user an older project is being moved into another reference vocation. Three
// presentations: a change of vocation, a choice between two vocations, and a revision of the zone categories
// within the same vocation. The form itself is a view registered by the window layer; without one the notice
// goes through the user-interface services' task dialog (the choice as its radio buttons).
#include <string>

// Its texts are the captions STRCeProjetCrDansUne, STREnImportantDansCette and STRCelleCiFutSujetteUne,
// registered with the others at start-up; "%voc" stands for a vocation's name.

// What the form shows: "Lbl_FromVoc", "Lbl_ToVoc", and the panel "Pbl_Choice" ("Label1" and the radio buttons
// "Rdx_Choice1", "Rdx_Choice2") when ChoiceVisible; the panel takes the place of Lbl_ToVoc.
struct TMergeDlgTexts {
    std::string Caption = "Avis";
    std::string FromVoc;
    std::string ToVoc;
    bool ChoiceVisible = false;
    std::string ChoiceLabel;
    std::string Choice1;
    std::string Choice2;
    std::string OkCaption = "OK";
    std::string HelpCaption = "Plus de détails";
};

// Where the form's parts go, in client pixels, for the heights of the wrapped labels and of the panel.
struct TMergeDlgLayout {
    int Left = 0;
    int FromVocTop = 0;
    int ToVocTop = 0;
    int ChoiceTop = 0;
    int ClientHeight = 0;
};

class IMergeDlgView {
public:
    virtual ~IMergeDlgView() = default;
    // Shows the notice modally; answers the radio button selected when it closed: 0 for Rdx_Choice1, 1 for
    // Rdx_Choice2, -1 for none (the presentations without a choice ignore the answer).
    virtual int Execute(const TMergeDlgTexts& Texts) = 0;
};

class TFrmMergeDlg {
public:
    // The project was in OldVocation and is now in NewVocation.
    void ShowVocationChange(int OldVocation, int NewVocation);
    // The project may become Candidate1 or Candidate2: Chosen is Candidate1 when the first button was
    // selected (always so in silent mode), otherwise Candidate2 (closed without a selection included).
    void ChooseVocation(int& Chosen, int OldVocation, int Candidate1, int Candidate2);
    // The project stays in Vocation, whose zone categories were revised.
    void ShowZoneCategoryMerge(int Vocation);
    // Lbl_FromVoc at the 8-pixel margin; Lbl_ToVoc 16 pixels below it, and Pbl_Choice in its place; the client
    // height is the bottom of whichever of the two shows plus 45 for the buttons.
    static TMergeDlgLayout ArrangeControls(int FromVocHeight, int ToVocHeight, int ChoiceHeight, bool ChoiceVisible);

    // The texts of the last presentation, and the radio button it ended on (-1 for none).
    const TMergeDlgTexts& Texts() const { return FTexts; }
    int Selected() const { return FSelected; }

private:
    // Silent mode selects the first button and notes the change in the update flags; otherwise the form is
    // shown modally and the flag is left alone.
    void Show();

    TMergeDlgTexts FTexts;
    int FSelected = -1;
};

// The application's one form, made on first use.
TFrmMergeDlg& FrmMergeDlg();
// The view the form shows itself through; none goes back to the services' task dialog (not owned).
void SetMergeDlgView(IMergeDlgView* View);
// The French name ("DisplayName") of a vocation of the template, found by its number; the number itself
// when the template has no such vocation.
std::string MergeDlgVocationName(int Vocation);
// Start-up: the unit's version line; shut-down drops the form and the view.
void InitializeMergeDlg();
void FinalizeMergeDlg();
