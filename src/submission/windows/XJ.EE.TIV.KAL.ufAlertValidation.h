#pragma once
// The modal window of one prevalidation finding: its description and the suggested solution, and, for
// findings of message type 2, the user's declaration that the finding does not apply to the project with
// its justification. OK writes the declaration and the justification back into the finding; Cancel, Escape
// and the close box write nothing. The two texts take the height they need up to their designed height,
// and the parts below them follow.
#include <memory>

#include <QDialog>

class QCheckBox;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;
class IXMLPrevalidationItem;
class IXMLPrevalidationTemplate;

class TfAlertValidation : public QDialog {
    Q_OBJECT
public:
    explicit TfAlertValidation(QWidget* Parent = nullptr);
    ~TfAlertValidation() override;

    // Shows the finding modally; True when closed with OK (the finding then updated).
    bool ShowValidation(const std::shared_ptr<IXMLPrevalidationItem>& aValid);
    // Context help of the active control (F1 reaches it as well).
    void HelpBtnClick();

    // ---- what tests reach ----
    QTextEdit* Description() const { return richDescription; }
    QTextEdit* Solution() const { return richSolution; }
    QCheckBox* NotApplicable() const { return chkNotApplicable; }
    QLabel* JustificationLabel() const { return lbJustification; }
    QPlainTextEdit* Justification() const { return memJustification; }
    QPushButton* OkButton() const { return OkBtn; }
    QPushButton* CancelButton() const { return CancelBtn; }
    int DesignedDescriptionHeight() const { return m_lRichDesc; }
    int DesignedSolutionHeight() const { return m_lRichSol; }

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    QLabel* lblDescription = nullptr;
    QFrame* bvlDescription = nullptr;
    QTextEdit* richDescription = nullptr;
    QLabel* lbSolution = nullptr;
    QFrame* bvlSolution = nullptr;
    QTextEdit* richSolution = nullptr;
    QCheckBox* chkNotApplicable = nullptr;
    QLabel* lbJustification = nullptr;
    QFrame* bvlJustification = nullptr;
    QPlainTextEdit* memJustification = nullptr;
    QPushButton* OkBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    int m_lClient = 0;
    int m_lRichDesc = 0;
    int m_lRichSol = 0;
    std::shared_ptr<IXMLPrevalidationItem> ValidItem;
    std::shared_ptr<IXMLPrevalidationTemplate> ValidTemplate;   // nothing sets it
    int FMessageType = 0;
    bool FLayingOut = false;
    int FLastWidth = 0;

    void FormCreate();
    void chkNotApplicableClick();
    // The height a rich edit takes for its text: what the text needs plus half a line, at most Designed.
    static int FittedHeight(QTextEdit& Rich, int Designed);
    void richDescriptionResizeRequest();
    void richSolutionResizeRequest();
    void FitRichEdits();
    void FormResize();
    void LayoutForm();
    void ApplyWidths();
};
