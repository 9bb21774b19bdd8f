#pragma once
// A widget as the help looks it up: its form's class as the forms' owner, the widget's name; a tab widget
// is a page control whose active page names the key. The chain of parents is made as it is asked for.
#include <memory>
#include <string>

#include "TXJKALApplication.h"

class QWidget;

class TQtHelpControl final : public IXJHelpControl {
public:
    // W and Form are not owned; FormClass is the class name the help knows the form by ("TfrmMORMain").
    TQtHelpControl(QWidget* W, QWidget* Form, std::string FormClass);
    std::string ClassName() const override;
    std::string Name() const override;
    bool IsForm() const override;
    bool IsPageControl() const override;
    std::string ActivePageName() const override;
    const IXJHelpControl* Owner() const override;
    const IXJHelpControl* Parent() const override;

private:
    QWidget* FW;
    QWidget* FForm;
    std::string FFormClass;
    mutable std::unique_ptr<TQtHelpControl> FOwner;
    mutable std::unique_ptr<TQtHelpControl> FParent;
};

// Help on Ctrl (the focused widget of Form when none, Form itself when the focus is elsewhere) through the
// project-services object; False when there is none.
bool ShowControlHelp(QWidget* Ctrl, QWidget* Form, const std::string& FormClass);
