/*
 * Applies a control option to Qt widgets: actions, picture labels, tab pages, and containers whose
 * children are walked. Bound widgets receive it as an option from their ancestors. A recursive
 * lock makes a container's children read-only, and item views keep their edit triggers in a
 * property until unlocked. The target adapters forward to these same helpers. A helper also shows
 * a dialog modally, centred over its window or screen.
 */
#include "XJ.EE.Ctrl.Containers.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>

namespace {

// Direct children only, in Qt's child order; a null container gives an empty list.
std::vector<QWidget*> ChildWidgets(QWidget* Container)
{
    std::vector<QWidget*> out;
    if (!Container) return out;
    for (QObject* o : Container->children())
        if (auto* w = qobject_cast<QWidget*>(o)) out.push_back(w);
    return out;
}

// A label that shows a picture and no text: the "plain image" of the looks.
bool IsPlainImage(QWidget* W)
{
    auto* l = qobject_cast<QLabel*>(W);
    // Bound labels are excluded because they follow their own options.
    return l && !dynamic_cast<IXJBoundWidget*>(W) && !l->pixmap().isNull() && l->text().isEmpty();
}

std::string NameOf(const QObject* o) { return o ? o->objectName().toStdString() : std::string(); }

const char* const SavedTriggers = "xjSavedEditTriggers";

}   // namespace

QTabWidget* TabWidgetOf(QWidget* Sheet)
{
    if (!Sheet) return nullptr;
    auto* stack = qobject_cast<QStackedWidget*>(Sheet->parentWidget());
    if (!stack) return nullptr;
    auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget());
    // A tab page's parent is the stack inside the QTabWidget. The extra indexOf check returns null
    // for a stacked widget that sits elsewhere.
    return tabs && tabs->indexOf(Sheet) >= 0 ? tabs : nullptr;
}

void ApplyOptionToAction(TXJControlOption Option, QAction* Action)
{
    const TXJActionLook look = GetActionOptionLook(Option);
    if (!Action) return;
    // Visibility is always applied, while enablement changes only when the look asks for it.
    Action->setVisible(look.Visible);
    if (look.ChangeEnabled) Action->setEnabled(look.Enabled);
}

void ApplyOptionToImage(TXJControlOption Option, QLabel* Image)
{
    const bool visible = GetImageOptionVisible(Option);
    if (Image) Image->setVisible(visible);
}

void ApplyOptionToTabSheet(TXJControlOption Option, QWidget* Sheet, bool Recurse)
{
    const TXJTabSheetLook look = GetTabSheetOptionLook(Option);
    if (!Sheet) return;
    // A sheet outside a tab widget only has its enabled state changed.
    if (QTabWidget* tabs = TabWidgetOf(Sheet)) tabs->setTabVisible(tabs->indexOf(Sheet), look.TabVisible);
    Sheet->setEnabled(look.Enabled);
    if (Recurse) PropagateControlOption(Option, Sheet, true);
}

void PropagateControlOption(TXJControlOption Option, QWidget* Container, bool Recurse)
{
    // Bound widgets, plain images and tab pages are not walked further, apart from a tab page when
    // Recurse is set. Other widgets are entered only with Recurse, so without it only direct
    // children change.
    for (QWidget* w : ChildWidgets(Container)) {
        if (auto* b = dynamic_cast<IXJBoundWidget*>(w)) {
            b->OptionsCore().Set_ControlOptionByAncestors(Option);
        } else if (IsPlainImage(w)) {
            ApplyOptionToImage(Option, qobject_cast<QLabel*>(w));
        } else if (TabWidgetOf(w)) {
            ApplyOptionToTabSheet(Option, w, Recurse);
        } else if (Recurse) {
            PropagateControlOption(Option, w, Recurse);
        }
    }
}

void SetContainerReadOnly(bool ReadOnly, QWidget* Container, const std::vector<QWidget*>& Except)
{
    // Excepted widgets and everything below them are skipped. Every other child is also entered,
    // bound widgets and buttons included.
    for (QWidget* w : ChildWidgets(Container)) {
        if (std::find(Except.begin(), Except.end(), w) != Except.end()) continue;
        if (auto* b = dynamic_cast<IXJBoundWidget*>(w)) {
            b->OptionsCore().SetContainerLock(ReadOnly);
        } else if (auto* button = qobject_cast<QPushButton*>(w)) {
            button->setEnabled(!ReadOnly);
        } else if (auto* tool = qobject_cast<QToolButton*>(w)) {
            tool->setEnabled(!ReadOnly);
            if (QAction* a = tool->defaultAction()) a->setEnabled(!ReadOnly);
        } else if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
            // Item views: editing off while locked (their edit triggers kept aside), put back once unlocked.
            if (ReadOnly) {
                // Saved only once, so locking twice does not replace the real triggers with
                // NoEditTriggers.
                if (!view->property(SavedTriggers).isValid())
                    view->setProperty(SavedTriggers, static_cast<int>(view->editTriggers()));
                view->setEditTriggers(QAbstractItemView::NoEditTriggers);
            } else if (view->property(SavedTriggers).isValid()) {
                view->setEditTriggers(QAbstractItemView::EditTriggers(view->property(SavedTriggers).toInt()));
                // Cleared so the next lock saves the triggers afresh.
                view->setProperty(SavedTriggers, QVariant());
            }
        }
        SetContainerReadOnly(ReadOnly, w, Except);
    }
}

int ShowModalCentered(QDialog* Form)
{
    // Null gives Rejected without showing anything.
    if (!Form) return QDialog::Rejected;
    QWidget* main = Form->parentWidget() ? Form->parentWidget()->window() : QApplication::activeWindow();
    // Sized first so the centring uses the dialog's final size. Without a window or screen the
    // area is invalid and the position is left alone.
    Form->adjustSize();
    QRect area = main ? main->frameGeometry()
                      : (QApplication::primaryScreen() ? QApplication::primaryScreen()->availableGeometry() : QRect());
    if (area.isValid()) Form->move(area.center() - Form->rect().center());
    return Form->exec();
}

std::string TXJActionTarget::DependantName() const { return NameOf(FAction); }
void TXJActionTarget::ApplyControlOption(TXJControlOption Option) { ApplyOptionToAction(Option, FAction); }

std::string TXJImageTarget::DependantName() const { return NameOf(FImage); }
void TXJImageTarget::ApplyControlOption(TXJControlOption Option) { ApplyOptionToImage(Option, FImage); }

std::string TXJTabSheetTarget::DependantName() const { return NameOf(FSheet); }
// Only the page and its tab change here; its children are not walked.
void TXJTabSheetTarget::ApplyControlOption(TXJControlOption Option) { ApplyOptionToTabSheet(Option, FSheet, false); }

std::string TXJContainerTarget::DependantName() const { return NameOf(FContainer); }
void TXJContainerTarget::ApplyControlOption(TXJControlOption Option)
{
    // Non-recursive: only the container's direct children receive the option.
    PropagateControlOption(Option, FContainer, false);
}
