/*
 * Implements the user-interface services with Qt Widgets, passing each request to a Qt dialog or
 * application call and converting strings between UTF-8 std::string and QString. The dialogs run
 * modally over the active window. The screen cursor is a single application override cursor: it is
 * pushed once and then changed in place, and FOverride records whether it is on Qt's stack, so
 * SetCursor(crDefault) and the destructor each pop it once at most. The wait form is created on
 * the first ShowWaitForm and kept for later calls.
 */
#include "Plat.QtUI.h"

#include <QApplication>
#include <QCursor>
#include <QFileDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMetaObject>

#include "Plat.QtTaskDialog.h"
#include "Plat.QtWaitForm.h"

namespace {

QString Q(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }
std::string S(const QString& s) { return s.toUtf8().toStdString(); }

// Cursor numbers (plat::TCursor) as Qt cursor shapes.
Qt::CursorShape ShapeOf(plat::TCursor c)
{
    // Numbers with no case here, such as -2 and -5, fall back to the arrow; -11 and -17 share the
    // wait shape and -13 and -18 share the forbidden one.
    switch (c) {
    case -1: return Qt::BlankCursor;   // none
    case -3: return Qt::CrossCursor;
    case -4: return Qt::IBeamCursor;
    case -6: return Qt::SizeBDiagCursor;   // north-east / south-west
    case -7: return Qt::SizeVerCursor;
    case -8: return Qt::SizeFDiagCursor;   // north-west / south-east
    case -9: return Qt::SizeHorCursor;
    case -10: return Qt::UpArrowCursor;
    case -11: return Qt::WaitCursor;   // hourglass
    case -12: return Qt::DragMoveCursor;
    case -13: return Qt::ForbiddenCursor;   // no drop
    case -14: return Qt::SplitHCursor;
    case -15: return Qt::SplitVCursor;
    case -16: return Qt::DragCopyCursor;
    case -17: return Qt::WaitCursor;   // database wait
    case -18: return Qt::ForbiddenCursor;
    case -19: return Qt::BusyCursor;   // application starting
    case -20: return Qt::WhatsThisCursor;
    case -21: return Qt::PointingHandCursor;
    case -22: return Qt::SizeAllCursor;
    default: return Qt::ArrowCursor;
    }
}

}   // namespace

// Reads description|patterns pairs: "Projets (*.xjicc)|*.xjicc" gives "Projets (*.xjicc)", and
// "Images|*.png;*.bmp" gives "Images (*.png *.bmp)".
QStringList QtFileFilters(const std::string& filter)
{
    QStringList out;
    const QStringList parts = Q(filter).split('|');
    // Stepping by two while a pattern part remains drops a final description that has no patterns:
    // "A|*.a|B" gives one filter.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString desc = parts[i].trimmed();
        // A description that already shows its patterns in parentheses keeps only its words.
        if (desc.endsWith(')')) {
            const qsizetype open = desc.lastIndexOf('(');
            // open > 0 keeps a description that is nothing but parentheses, such as "(x)", whole.
            if (open > 0) desc = desc.left(open).trimmed();
        }
        QString patterns = parts[i + 1];
        // Qt separates patterns with blanks; simplified() then collapses repeated blanks.
        patterns.replace(';', ' ');
        out << QStringLiteral("%1 (%2)").arg(desc, patterns.simplified());
    }
    return out;
}

QtUI::QtUI() = default;

QtUI::~QtUI()
{
    // Pops only the entry this object pushed, and only if Qt's stack still holds one.
    if (FOverride && QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
}

plat::TDialogResult QtUI::ShowDialog(const plat::TDialogRequest& request) { return TQtTaskDialog::Execute(request); }

bool QtUI::InputQuery(const std::string& caption, const std::string& prompt, std::string& answer,
                      const std::string& okCaption, const std::string& cancelCaption, int maxLength)
{
    QInputDialog dlg(QApplication::activeWindow());
    dlg.setWindowTitle(Q(caption));
    dlg.setLabelText(Q(prompt));
    dlg.setInputMode(QInputDialog::TextInput);
    dlg.setTextValue(Q(answer));
    // Qt's own captions would follow its translations, not the application's language.
    dlg.setOkButtonText(Q(okCaption));
    dlg.setCancelButtonText(Q(cancelCaption));
    // The limit goes on the dialog's line edit when it is found; a maxLength of 0 or less means no
    // limit.
    if (maxLength > 0)
        if (auto* edit = dlg.findChild<QLineEdit*>()) edit->setMaxLength(maxLength);
    // On cancel, answer keeps the value the caller passed in.
    if (dlg.exec() != QDialog::Accepted) return false;
    answer = S(dlg.textValue());
    return true;
}

plat::TFileDialogResult QtUI::ShowFileDialog(const plat::TFileDialogRequest& request)
{
    QFileDialog dlg(QApplication::activeWindow(), Q(request.Title), Q(request.InitialFolder));
    dlg.setAcceptMode(request.Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(request.Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // Qt asks before overwriting by default; that is turned off only when the request does not
    // want it.
    if (request.Save && !request.OverwritePrompt) dlg.setOption(QFileDialog::DontConfirmOverwrite, true);
    const QStringList filters = QtFileFilters(request.Filter);
    if (!filters.isEmpty()) {
        dlg.setNameFilters(filters);
        // FilterIndex counts from 1; a value out of range leaves Qt's first filter selected.
        if (request.FilterIndex >= 1 && request.FilterIndex <= filters.size())
            dlg.selectNameFilter(filters[request.FilterIndex - 1]);
    }
    if (!request.DefaultExt.empty()) dlg.setDefaultSuffix(Q(request.DefaultExt));
    if (!request.FileName.empty()) dlg.selectFile(Q(request.FileName));

    plat::TFileDialogResult r;
    // On cancel the request's filter index comes back unchanged.
    r.FilterIndex = request.FilterIndex;
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return r;
    r.Accepted = true;
    r.FileName = S(dlg.selectedFiles().first());
    // Maps the chosen filter text back to a 1-based index; if the text is not in the list, the
    // request's index stays.
    const qsizetype idx = filters.indexOf(dlg.selectedNameFilter());
    if (idx >= 0) r.FilterIndex = int(idx) + 1;
    return r;
}

void QtUI::SetCursor(plat::TCursor cursor)
{
    // Stored even for crDefault, so GetCursor returns the last value set.
    FCursor = cursor;
    if (cursor == plat::crDefault) {
        // The guard keeps a repeated crDefault from popping an override cursor pushed by other
        // code.
        if (FOverride) QGuiApplication::restoreOverrideCursor();
        FOverride = false;
        return;
    }
    const QCursor shape(ShapeOf(cursor));
    if (FOverride) {
        // Changing the top entry instead of pushing again keeps this object's share of the stack
        // at one entry.
        QGuiApplication::changeOverrideCursor(shape);
    } else {
        QGuiApplication::setOverrideCursor(shape);
        FOverride = true;
    }
}

// Asks the window system now rather than using the last event's state, so the answer holds during
// long work that handles no events.
bool QtUI::IsShiftDown() const { return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier); }

bool QtUI::IsCtrlDown() const { return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier); }

void QtUI::ProcessPendingEvents() { QCoreApplication::processEvents(); }

void QtUI::ShowWaitForm(const std::string& caption, const std::string& message)
{
    // Created without a parent and owned by FWaitForm; later calls reuse it.
    if (!FWaitForm) FWaitForm = std::make_unique<TQtWaitForm>();
    FWaitForm->Display(caption, message);
}

void QtUI::UpdateWaitForm(const std::string& message)
{
    if (FWaitForm) {
        FWaitForm->SetMessage(message);
        // repaint() paints at once, since the caller's work keeps the event loop from painting.
        FWaitForm->repaint();
    }
}

void QtUI::HideWaitForm()
{
    // Hidden, not destroyed, so the next ShowWaitForm reuses the same form.
    if (FWaitForm) FWaitForm->hide();
}

void QtUI::TerminateApplication()
{
    // Set even when no application exists, so TerminateRequested still reports the request.
    FTerminateRequested = true;
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, &QCoreApplication::quit, Qt::QueuedConnection);
}
