/*
 * A message and confirmation dialog with rich or plain text, an icon, and Yes, No and More detail
 * buttons. Each Show or Ask method records a mode, loads its text, and calls Prepare to reset
 * buttons, title and icon. It then sets the text through SetRichText or SetPlainText, which fit
 * the dialog's height to the text, and runs the dialog through ShowPrepared. Message numbers index
 * two tables giving the text file, resource key, details flag, kind and help topic; More detail
 * and F1 use the mode to open that topic or a news link.
 */
#include "XJ.EE.TIV.KAL.uTextDlg.h"

#include <algorithm>
#include <sstream>

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QStyle>
#include <QTextBrowser>
#include <QTextDocument>

#include "Brel.ProgramInfo.h"
#include "Plat.Exceptions.h"
#include "Plat.Files.h"
#include "Plat.Text.h"
#include "TXJKALApplication.h"
#include "XJ.EE.CaptionsRes.h"
#include "XJ.EE.Ctrl.BitBtn.h"
#include "XJ.EE.HelpLinks.h"
#include "XJ.EE.RtfConverter.h"
#include "XJ.EE.XML.Hints.h"

namespace {

constexpr int DesignedClientWidth = 528;
constexpr int DesignedClientHeight = 547;

using plat::mtConfirmation;
using plat::mtError;
using plat::mtInformation;
using plat::mtWarning;

// Indexed directly by the TXJTexteMessages value, so rows are matched to the enumeration by
// position; an empty topic opens the help contents.
const TXJTextDlgEntry TextMessages[] = {
    {"NEWPROJECT_PEBC.rtf", "MSG_NEWPROJECT_PEBC", true, mtInformation, "3370.htm"},
    {"NEWPROJECT_IIE.rtf", "MSG_NEWPROJECT_IIE", true, mtInformation, "3371.htm"},
    {"ChampPEBC.rtf", "MSG_PEBC_FIELD", true, mtInformation, "3386.htm"},
    {"ChampIIE.rtf", "MSG_IIE_FIELD", true, mtInformation, "3414.htm"},
    {"ChampXJ.rtf", "MSG_XJ_FIELD", true, mtInformation, "3389.htm"},
    {"ZoneIgnoreePEBC.rtf", "MSG_NO_PEBC_ZONE", true, mtWarning, "3389.htm"},
    {"WhyNoMeasure.rtf", "MSG_WHY_NO_MEASURE", false, mtWarning, ""},
    {"Dov_ChampNA_XJ.rtf", "MSG_DOV_FIELDNA_XJ", false, mtWarning, ""},
    {"Dov_ChampNA_PEBC.rtf", "MSG_DOV_FIELDNA_PEBC", false, mtWarning, ""},
    {"PiscineIgnoreePEBC.rtf", "MSG_NO_PEBC_POOL", true, mtWarning, ""},
    {"ErreurSuperficie_DUV.rtf", "MSG_DUV_ERREUR_SUPERFICIE", false, mtError, ""},
};

// Indexed by the TXJConfirmMessage value in the same way.
const TXJTextDlgEntry ConfirmMessages[] = {
    {"EE4.rtf", "MSG_NEWVOC_EE4", true, mtConfirmation, "1288.htm"},
    {"IIE.rtf", "MSG_NEWVOC_IIE", true, mtConfirmation, "1289.htm"},
    {"ARENA.rtf", "MSG_NEWVOC_ARENA", true, mtConfirmation, "3504.htm"},
    {"DossierAdm.rtf", "MSG_NEWVOC_DossierAdm", true, mtConfirmation, "1291.htm"},
    {"KAL.rtf", "MSG_NEWVOC_KAL", false, mtConfirmation, ""},
    {"UPDATE.rtf", "MSG_UPDATE", true, mtConfirmation, "885.htm"},
    {"UPDATEWQV.rtf", "MSG_UPDATE_WQV", true, mtConfirmation, "885.htm"},
    {"NewProject_MOR_Institutionnel.rtf", "MSG_MOR_NEWPRJ_INSTITUTIONNEL", true, mtConfirmation, "8823.htm"},
    {"NewProject_MOR_Commercial.rtf", "MSG_MOR_NEWPRJ_COMMERCIAL", true, mtConfirmation, "8823.htm"},
};

std::string Caption(const TXJCaption& c) { return GetLocalizer().GetRessString(&c); }

// Kinds other than the four named ones get the generic dialog caption.
std::string DefaultTitle(plat::TMsgDlgType Kind)
{
    switch (Kind) {
    case mtWarning: return Caption(STRAvertissement);
    case mtError: return Caption(STRErreur);
    case mtInformation: return Caption(STRInformation);
    case mtConfirmation: return Caption(STRConfirmation);
    default: return Caption(STRDialogue);
    }
}

// Opens a help topic of the table ("" for the contents) through the project-services object.
void ShowHelpTopic(const char* Topic)
{
    if (!KALApplicationExists()) return;
    if (Topic[0] == '\0')
        KALApplication().ShowHelp(0);
    else
        KALApplication().ShowHelp(std::string(Topic));
}

// A news link opens only when it is a web address or a file inside the installation.
void OpenNewsLink(const std::string& Link)
{
    IXJDocumentOpener* opener = GetDocumentOpener();
    if (!opener || Link.empty()) return;
    const std::string lower = plat::LowerCase(Link);
    if (lower.rfind("https://", 0) == 0 || lower.rfind("http://", 0) == 0) {
        opener->OpenURL(Link);
        return;
    }
    const std::string file = ResolveHelpPage(ProgramFolder(), Link);
    if (!file.empty()) opener->OpenLocalFile(file);
}

}   // namespace

const TXJTextDlgEntry& TextMessageEntry(TXJTexteMessages NoMsg)
{
    // Values past the table's end, such as one equal to its size, throw the unknown-message error
    // instead of reading out of range.
    if (std::size_t(NoMsg) >= std::size(TextMessages)) throw plat::Exception(Caption(STRNumRoDeMessageInconnu));
    return TextMessages[NoMsg];
}

const TXJTextDlgEntry& ConfirmMessageEntry(TXJConfirmMessage NoMsg)
{
    if (std::size_t(NoMsg) >= std::size(ConfirmMessages)) throw plat::Exception(Caption(STRNumRoDeMessageInconnu));
    return ConfirmMessages[NoMsg];
}

std::string TTextDlg::LoadEntryText(const TXJTextDlgEntry& Entry)
{
    // A file beside the program wins over the resource of the same entry; the resource is looked
    // up by key only when no such file exists.
    const std::string file = plat::IncludeTrailingPathDelimiter(ProgramFolder()) + Entry.File;
    if (plat::FileExists(file)) return plat::ReadFileBytes(file);
    // No services object, no hints, a failed export or a conversion error each give an empty text.
    if (!KALApplicationExists()) return std::string();
    IXMLHintsDoc* hints = KALApplication().Hints();
    if (!hints) return std::string();
    std::ostringstream out;
    try {
        if (!hints->Get_RessourceFiles()->ExportStream(&out, Entry.Key)) return std::string();
    } catch (const plat::EConvertError&) {
        // A damaged resource is shown as a missing one: an empty text.
        return std::string();
    }
    return out.str();
}

// ---------------------------------------------------------------------------------------------------------

TTextDlg::TTextDlg(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("TextDlg");
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    QFont f("Tahoma");
    f.setPointSize(8);
    setFont(f);
    resize(DesignedClientWidth, DesignedClientHeight);
    setMinimumHeight(135);

    // The fixed geometry follows the designed client area of 528 by 547; PlaceButtons later
    // stretches the bevel and moves the buttons with the size.
    Bevel1 = new QFrame(this);
    Bevel1->setObjectName("Bevel1");
    Bevel1->setFrameShape(QFrame::StyledPanel);
    Bevel1->setFrameShadow(QFrame::Sunken);
    Bevel1->setGeometry(8, 8, DesignedClientWidth - 16, 489);
    ImgIcone = new QLabel(this);
    ImgIcone->setObjectName("ImgIcone");
    ImgIcone->setGeometry(16, 16, 32, 32);
    rhidMessage = new QTextBrowser(this);
    rhidMessage->setObjectName("rhidMessage");
    rhidMessage->setGeometry(64, 16, 441, 473);
    rhidMessage->setFrameShape(QFrame::NoFrame);
    rhidMessage->setReadOnly(true);
    rhidMessage->setOpenLinks(false);
    rhidMessage->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    rhidMessage->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    rhidMessage->setAutoFillBackground(true);
    // The message area's background uses the Button palette role.
    rhidMessage->viewport()->setBackgroundRole(QPalette::Button);

    btnYes = new TXJBitBtn("Oui", this);
    btnYes->setObjectName("btnYes");
    btnYes->setDefault(true);
    // Yes and No close with mrYes and mrNo; More detail keeps the dialog open.
    connect(btnYes, &QPushButton::clicked, this, [this] { done(plat::mrYes); });
    btnNo = new TXJBitBtn("Non", this);
    btnNo->setObjectName("btnNo");
    connect(btnNo, &QPushButton::clicked, this, [this] { done(plat::mrNo); });
    btnMoreDetail = new TXJBitBtn("Plus de détails...", this);
    btnMoreDetail->setObjectName("btnMoreDetail");
    connect(btnMoreDetail, &QPushButton::clicked, this, [this] { GuardControl([this] { btnMoreDetailClick(); }); });
    for (TXJBitBtn* b : {btnYes, btnNo, btnMoreDetail}) b->Name = b->objectName().toStdString();
    PlaceButtons();
    // FormCreate must come after the message area gets its designed height, since it records that
    // height as the limit FitHeight grows to.
    FormCreate();
}

// Matches the listener registration made in FormCreate.
TTextDlg::~TTextDlg() { GetLocalizer().UnRegisterLocalizerListener(this); }

void TTextDlg::FormCreate()
{
    m_lRichHeight = rhidMessage->height();
    GetLocalizer().RegisterLocalizerListener(this);
    LocalizationChanged();
}

void TTextDlg::LocalizationChanged()
{
    setWindowTitle(QString::fromStdString(Caption(STRDialogue)));
    btnYes->setText(QString::fromStdString(Caption(zSTROui)));
    btnNo->setText(QString::fromStdString(Caption(zSTRNon)));
    btnMoreDetail->setText(QString::fromStdString(Caption(STRPlusDeTails)));
}

void TTextDlg::PlaceButtons()
{
    const int w = width();
    // Buttons sit 8 pixels above the bottom, with No at the right edge and Yes 6 pixels left of
    // it: at width 528, No starts at 445 and Yes at 364. The bevel ends 8 pixels above the
    // buttons, so at height 547 it is 498 high, and it is never below 0.
    const int top = height() - 8 - 25;
    btnNo->setGeometry(w - 8 - 75, top, 75, 25);
    btnYes->setGeometry(w - 8 - 75 - 6 - 75, top, 75, 25);
    btnMoreDetail->setGeometry(8, top, 89, 25);
    Bevel1->resize(w - 16, std::max(0, top - 8 - Bevel1->y()));
}

void TTextDlg::Prepare(const std::string& Title, plat::TMsgDlgType Kind, bool Details)
{
    // 1. the neutral state
    LocalizationChanged();
    // Restoring the captions and showing every button undoes what an earlier Prepare did, such as
    // No relabelled Ok or Yes hidden.
    for (TXJBitBtn* b : {btnYes, btnNo, btnMoreDetail}) {
        b->Set_ControlOptionHidden(false);
        b->Set_ControlOptionNotUsed(false);
    }
    // 2. the caption given
    setWindowTitle(QString::fromStdString(Title));
    // 4. the icon and, without a caption, the kind's title
    FKind = Kind;
    // SP_CustomBase marks a kind with no standard icon, which gets an empty pixmap.
    QStyle::StandardPixmap icon = QStyle::SP_CustomBase;
    switch (Kind) {
    case mtWarning: icon = QStyle::SP_MessageBoxWarning; break;
    case mtError: icon = QStyle::SP_MessageBoxCritical; break;
    case mtInformation: icon = QStyle::SP_MessageBoxInformation; break;
    case mtConfirmation: icon = QStyle::SP_MessageBoxQuestion; break;
    default: break;
    }
    ImgIcone->setPixmap(icon == QStyle::SP_CustomBase ? QPixmap() : style()->standardIcon(icon).pixmap(32, 32));
    if (Title.empty()) setWindowTitle(QString::fromStdString(DefaultTitle(Kind)));
    // 5. details only where the entry has them
    btnMoreDetail->Set_ControlOptionHidden(!Details);
    // 6. one button closes every other kind
    if (Kind != mtConfirmation) {
        // For non-confirmation kinds the only visible button is No relabelled Ok, so closing with
        // it returns mrNo.
        btnNo->setText(QString::fromStdString(Caption(STROk)));
        btnYes->Set_ControlOptionHidden(true);
    }
}

void TTextDlg::SetRichText(const std::string& Ms)
{
    // The text goes through the RTF converter before display, then the height is refitted.
    rhidMessage->setHtml(QString::fromStdString(RtfToRichText(Ms)));
    FitHeight();
}

void TTextDlg::SetPlainText(const std::string& Text)
{
    rhidMessage->setPlainText(QString::fromStdString(Text));
    FitHeight();
}

// The message area takes the height its text needs up to the designed one; the dialog follows.
void TTextDlg::FitHeight()
{
    QTextDocument* doc = rhidMessage->document();
    // Before the dialog is shown the viewport may have zero width, so the widget's own width lays
    // out the text instead.
    doc->setTextWidth(rhidMessage->viewport()->width() > 0 ? rhidMessage->viewport()->width() : rhidMessage->width());
    const int needed = int(doc->size().height() + 0.5) + 2 * rhidMessage->frameWidth();
    // With m_lRichHeight at 473, a text needing 200 pixels gives an area of 200 and a dialog 547 -
    // 273 = 274 high. A text needing 600 is capped at 473 and the dialog stays at 547. The minimum
    // height of 135 always holds.
    const int h = std::min(needed, m_lRichHeight);
    rhidMessage->resize(rhidMessage->width(), h);
    resize(width(), std::max(minimumHeight(), DesignedClientHeight - (m_lRichHeight - h)));
    PlaceButtons();
}

plat::TModalResult TTextDlg::ShowPrepared()
{
    // Focus starts on No, not on the default Yes button.
    btnNo->setFocus();
    const int result = exec();
    // A Rejected result maps to mrCancel; the codes given to done pass through unchanged.
    return result == QDialog::Rejected ? plat::mrCancel : result;
}

void TTextDlg::reject()
{
    // Escape answers No; the close box cancels.
    done(FEscape ? plat::mrNo : plat::mrCancel);
}

void TTextDlg::ShowLongMessage(const std::string& Msg, const std::string& Title)
{
    m_Mode = XJTDM_MESSAGE;
    Prepare(Title, mtInformation, false);
    SetPlainText(Msg);
    ShowPrepared();
}

void TTextDlg::ShowError(const std::string& Ms, const std::string& Title)
{
    m_Mode = XJTDM_MESSAGE;
    Prepare(Title, mtError, false);
    SetRichText(Ms);
    ShowPrepared();
}

void TTextDlg::ShowMessage(const std::string& Ms, const std::string& Title)
{
    m_Mode = XJTDM_MESSAGE;
    Prepare(Title, mtInformation, false);
    SetRichText(Ms);
    ShowPrepared();
}

void TTextDlg::ShowMessage(TXJTexteMessages NoMsg)
{
    // An out-of-range number throws before any of the dialog's state changes.
    const TXJTextDlgEntry& e = TextMessageEntry(NoMsg);
    m_Mode = XJTDM_MESSAGE;
    m_NoMsg = NoMsg;
    const std::string text = LoadEntryText(e);
    Prepare(std::string(), e.Kind, e.Details);
    SetRichText(text);
    ShowPrepared();
}

plat::TModalResult TTextDlg::AskConfirm(TXJConfirmMessage NoMsg)
{
    const TXJTextDlgEntry& e = ConfirmMessageEntry(NoMsg);
    // The long-text mode makes More detail open the confirmation entry's help topic.
    m_Mode = XJTDM_LONG_TEXT;
    m_ConfMsg = NoMsg;
    const std::string text = LoadEntryText(e);
    Prepare(std::string(), mtConfirmation, e.Details);
    SetRichText(text);
    return ShowPrepared();
}

plat::TModalResult TTextDlg::AskConfirm(const std::string& Ms, const std::string& Title)
{
    // No mode is recorded, but with details false More detail is hidden and F1 does nothing, so
    // the mode is not consulted.
    Prepare(Title, mtConfirmation, false);
    SetRichText(Ms);
    return ShowPrepared();
}

bool ConfirmProjectUpgrade(bool Validated, QWidget* Parent)
{
    TTextDlg dlg(Parent);
    // Only an explicit Yes counts; No, the close box and Escape all give false.
    return dlg.AskConfirm(Validated ? XJCM_UPDATEWQV : XJCM_UPDATE) == plat::mrYes;
}

bool TTextDlg::ShowKalNews(const std::shared_ptr<IXMLMessage>& KalNews)
{
    // Only prepares the dialog: ShowPrepared is not called here, and the result is always true.
    m_Mode = XJTDM_KAL_NEWS;
    m_KALMsg = KalNews;
    Prepare(std::string(), mtInformation, false);
    SetPlainText(KalNews ? KalNews->Get_Text() : std::string());
    // Without a link, More detail is marked not used rather than hidden.
    if (!KalNews || KalNews->Get_Link().empty()) btnMoreDetail->Set_ControlOptionNotUsed(true);
    return true;
}

void TTextDlg::btnMoreDetailClick()
{
    switch (m_Mode) {
    // Each mode reopens its own record: the stored confirmation number, the stored message number,
    // or the news item's link.
    case XJTDM_LONG_TEXT: ShowHelpTopic(ConfirmMessageEntry(m_ConfMsg).HelpTopic); break;
    case XJTDM_KAL_NEWS:
        if (m_KALMsg) OpenNewsLink(m_KALMsg->Get_Link());
        break;
    case XJTDM_MESSAGE: ShowHelpTopic(TextMessageEntry(m_NoMsg).HelpTopic); break;
    }
}

void TTextDlg::keyPressEvent(QKeyEvent* Event)
{
    // F1 acts like More detail only while that button is visible.
    if (Event->key() == Qt::Key_F1) {
        if (btnMoreDetail->isVisible()) GuardControl([this] { btnMoreDetailClick(); });
        return;
    }
    if (Event->key() == Qt::Key_Escape) {
        // FEscape is raised only around this reject call, so Escape answers mrNo, while the close
        // box reaches reject without it and answers mrCancel.
        FEscape = true;
        reject();
        FEscape = false;
        return;
    }
    QDialog::keyPressEvent(Event);
}

void TTextDlg::resizeEvent(QResizeEvent* Event)
{
    QDialog::resizeEvent(Event);
    // Buttons and bevel are placed again after every resize.
    PlaceButtons();
}
