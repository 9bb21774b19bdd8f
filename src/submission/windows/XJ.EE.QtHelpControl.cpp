/*
 * Adapts a Qt widget to the help control interface. Each query reads the wrapped widget. Owner and
 * Parent build wrappers for the window and the parent widget on first request and cache them, so
 * the returned pointers live as long as this object.
 */
#include "XJ.EE.QtHelpControl.h"

#include <QApplication>
#include <QTabWidget>
#include <QWidget>

TQtHelpControl::TQtHelpControl(QWidget* W, QWidget* Form, std::string FormClass)
    : FW(W), FForm(Form), FFormClass(std::move(FormClass))
{}

std::string TQtHelpControl::ClassName() const
{
    // The form itself answers with FormClass rather than its Qt class name.
    return FW == FForm ? FFormClass : std::string(FW->metaObject()->className());
}

std::string TQtHelpControl::Name() const { return FW->objectName().toStdString(); }

bool TQtHelpControl::IsForm() const { return FW->isWindow(); }

bool TQtHelpControl::IsPageControl() const { return qobject_cast<QTabWidget*>(FW) != nullptr; }

std::string TQtHelpControl::ActivePageName() const
{
    auto* t = qobject_cast<QTabWidget*>(FW);
    return t && t->currentWidget() ? t->currentWidget()->objectName().toStdString() : std::string();
}

const IXJHelpControl* TQtHelpControl::Owner() const
{
    if (FW->isWindow()) return nullptr;
    if (!FOwner) FOwner = std::make_unique<TQtHelpControl>(FW->window(), FForm, FFormClass);
    return FOwner.get();
}

const IXJHelpControl* TQtHelpControl::Parent() const
{
    QWidget* p = FW->parentWidget();
    if (!p) return nullptr;
    if (!FParent) FParent = std::make_unique<TQtHelpControl>(p, FForm, FFormClass);
    return FParent.get();
}

bool ShowControlHelp(QWidget* Ctrl, QWidget* Form, const std::string& FormClass)
{
    if (!Ctrl) Ctrl = QApplication::focusWidget();
    // A focus widget in another window falls back to Form; with no services object nothing is
    // shown and false is returned.
    if (!Ctrl || Ctrl->window() != Form) Ctrl = Form;
    if (!KALApplicationExists()) return false;
    TQtHelpControl control(Ctrl, Form, FormClass);
    KALApplication().ShowHelp(control);
    return true;
}
