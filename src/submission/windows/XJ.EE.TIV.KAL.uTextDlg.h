#pragma once
// The family's modal dialog for formatted messages and confirmations: a rich text shown read-only beside the
// icon of its kind, "oui"/"non" for a confirmation or one closing button otherwise, and an optional
// "Plus de détails..." button that opens a help topic. The text of a numbered message comes from its rich
// text file beside the program or, when that file is missing, from the resource file of "Hints.xml" named
// by its key; rich texts are shown through our own converter (Qt reads no RTF). A short text shrinks the
// dialog; a long one keeps the designed height and scrolls.
#include <cstdint>
#include <memory>
#include <string>

#include <QDialog>

#include "Plat.UIServices.h"
#include "XJ.Localization.h"

class QLabel;
class QFrame;
class QTextBrowser;
class TXJBitBtn;

// The family's news message (no class of this application implements it): its text and the file or
// address it links to ("" for none).
class IXMLMessage {
public:
    virtual ~IXMLMessage() = default;
    virtual std::string Get_Text() = 0;
    virtual std::string Get_Link() = 0;
};

enum TXJTextDlgMode : std::uint8_t { XJTDM_LONG_TEXT, XJTDM_KAL_NEWS, XJTDM_MESSAGE };

enum TXJTexteMessages : std::uint8_t {
    XJTM_MODE_PEBC_ACTIVE,
    XJTM_MODE_IIE_ACTIVE,
    XJTM_HELP_CHAMP_PEBC,
    XJTM_HELP_CHAMP_IIE,
    XJTM_HELP_CHAMP_NARU,
    XJTM_HELP_NO_PEBC_ZONE,
    XJTM_HELP_WHY_NO_MEASURE,
    XJTM_DOV_HELP_FIELDNA_XJ,
    XJTM_DOV_HELP_FIELDNA_PEBC,
    XJTM_HELP_NO_PEBC_POOL,
    XJTM_DUV_ERREUR_SUPERFICIE
};

enum TXJConfirmMessage : std::uint8_t {
    XJCM_NEW_EE4,
    XJCM_NEW_IIE,
    XJCM_NEW_ARENA,
    XJCM_NEW_ADMINONLY,
    XJCM_NEW_KAL,
    XJCM_UPDATE,
    XJCM_UPDATEWQV,
    XJCM_MOR_NEWPRJ_INSTITUTIONNEL,
    XJCM_MOR_NEWPRJ_COMMERCIAL
};

// One numbered text: its file beside the program, the key of its resource file in "Hints.xml", whether
// the details button shows, its kind (warning, error, information or confirmation) and the help topic of
// the details button ("" for the help contents).
struct TXJTextDlgEntry {
    const char* File;
    const char* Key;
    bool Details;
    plat::TMsgDlgType Kind;
    const char* HelpTopic;
};
const TXJTextDlgEntry& TextMessageEntry(TXJTexteMessages NoMsg);   // "Numéro de message inconnu" outside
const TXJTextDlgEntry& ConfirmMessageEntry(TXJConfirmMessage NoMsg);

class TTextDlg : public QDialog, private IXJLocalizerListener {
    Q_OBJECT
public:
    explicit TTextDlg(QWidget* Parent = nullptr);
    ~TTextDlg() override;

    // Msg as plain text (control words of a rich text are shown as characters), information.
    void ShowLongMessage(const std::string& Msg, const std::string& Title);
    // Ms holds a rich text (a plain text is shown as typed).
    void ShowError(const std::string& Ms, const std::string& Title);
    void ShowMessage(const std::string& Ms, const std::string& Title);
    void ShowMessage(TXJTexteMessages NoMsg);
    // Yes (btnYes), No (btnNo or Escape), Cancel (the window closed otherwise).
    plat::TModalResult AskConfirm(TXJConfirmMessage NoMsg);
    plat::TModalResult AskConfirm(const std::string& Ms, const std::string& Title);
    // Prepares the dialog with the news message's text; does not show it. True.
    bool ShowKalNews(const std::shared_ptr<IXMLMessage>& KalNews);

    // The details button (and F1 while it shows): the help topic, or the news message's link.
    void btnMoreDetailClick();

    // The text of a numbered entry: the file beside the program, else the resource file of the hints; ""
    // when neither is there.
    static std::string LoadEntryText(const TXJTextDlgEntry& Entry);

    // ---- what tests reach ----
    QTextBrowser* Message() const { return rhidMessage; }
    QLabel* Icon() const { return ImgIcone; }
    plat::TMsgDlgType Kind() const { return FKind; }
    TXJBitBtn* YesButton() const { return btnYes; }
    TXJBitBtn* NoButton() const { return btnNo; }
    TXJBitBtn* DetailButton() const { return btnMoreDetail; }
    TXJTextDlgMode Mode() const { return m_Mode; }
    int DesignedMessageHeight() const { return m_lRichHeight; }

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void reject() override;

private:
    QFrame* Bevel1 = nullptr;
    QLabel* ImgIcone = nullptr;
    QTextBrowser* rhidMessage = nullptr;
    TXJBitBtn* btnYes = nullptr;
    TXJBitBtn* btnNo = nullptr;
    TXJBitBtn* btnMoreDetail = nullptr;

    int m_lRichHeight = 0;
    TXJTextDlgMode m_Mode = XJTDM_MESSAGE;
    std::shared_ptr<IXMLMessage> m_KALMsg;
    TXJTexteMessages m_NoMsg = XJTM_MODE_PEBC_ACTIVE;
    TXJConfirmMessage m_ConfMsg = XJCM_NEW_EE4;
    plat::TMsgDlgType FKind = mtNoKind;
    bool FEscape = false;

    static constexpr plat::TMsgDlgType mtNoKind = plat::mtCustom;

    void FormCreate();
    void LocalizationChanged() override;
    // Steps common to every operation: neutral state, caption, text, icon and default title, details button,
    // one closing button unless a confirmation.
    void Prepare(const std::string& Title, plat::TMsgDlgType Kind, bool Details);
    void SetRichText(const std::string& Ms);
    void SetPlainText(const std::string& Text);
    plat::TModalResult ShowPrepared();
    void FitHeight();
    void PlaceButtons();
};

// The question the project services ask before an older project is upgraded (the validated file's form when
// Validated), as a rich-text confirmation over Parent. True for Yes.
bool ConfirmProjectUpgrade(bool Validated, QWidget* Parent = nullptr);
