#pragma once
// Control options on whole containers and on what is not a bound control: passing an option down a
// container's children, the looks on an action, an image and a tab page, locking and unlocking a page, the
// adapters through which actions, images, tab pages and containers follow a rule, and the centred modal form.
#include <vector>

#include <QPointer>

#include "XJ.EE.Ctrl.Looks.h"

class QAction;
class QDialog;
class QLabel;
class QTabWidget;
class QWidget;

// Bound children get the option as their inherited option (their own children are not visited); plain
// images and tab pages get their looks; other containers are visited only when Recurse.
void PropagateControlOption(TXJControlOption Option, QWidget* Container, bool Recurse);
// Each raises for an option it does not handle.
void ApplyOptionToAction(TXJControlOption Option, QAction* Action);
void ApplyOptionToImage(TXJControlOption Option, QLabel* Image);
void ApplyOptionToTabSheet(TXJControlOption Option, QWidget* Sheet, bool Recurse);
// The tab widget a page belongs to, or null.
QTabWidget* TabWidgetOf(QWidget* Sheet);

// Locks (freezes) or unlocks every bound control of a container, and disables or enables its buttons, tool
// buttons and the editing of its item views; the listed children are skipped with everything inside them.
// Unlocking takes back only what locking did: fields frozen by design stay frozen.
void SetContainerReadOnly(bool ReadOnly, QWidget* Container, const std::vector<QWidget*>& Except = {});
inline void LockContainer(QWidget* Container, const std::vector<QWidget*>& Except = {})
{
    SetContainerReadOnly(true, Container, Except);
}
inline void UnlockContainer(QWidget* Container, const std::vector<QWidget*>& Except = {})
{
    SetContainerReadOnly(false, Container, Except);
}

// Centred on the main window, shown modally; its result.
int ShowModalCentered(QDialog* Form);

// Rule dependants other than bound controls.
class TXJActionTarget : public IXJOptionTarget {
public:
    explicit TXJActionTarget(QAction* Action) : FAction(Action) {}
    std::string DependantName() const override;
    TXJOptionTargetKind TargetKind() const override { return otkAction; }
    void ApplyControlOption(TXJControlOption Option) override;

private:
    QPointer<QAction> FAction;
};

class TXJImageTarget : public IXJOptionTarget {
public:
    explicit TXJImageTarget(QLabel* Image) : FImage(Image) {}
    std::string DependantName() const override;
    TXJOptionTargetKind TargetKind() const override { return otkImage; }
    void ApplyControlOption(TXJControlOption Option) override;

private:
    QPointer<QLabel> FImage;
};

class TXJTabSheetTarget : public IXJOptionTarget {
public:
    explicit TXJTabSheetTarget(QWidget* Sheet) : FSheet(Sheet) {}
    std::string DependantName() const override;
    TXJOptionTargetKind TargetKind() const override { return otkTabSheet; }
    void ApplyControlOption(TXJControlOption Option) override;

private:
    QPointer<QWidget> FSheet;
};

class TXJContainerTarget : public IXJOptionTarget {
public:
    explicit TXJContainerTarget(QWidget* Container) : FContainer(Container) {}
    std::string DependantName() const override;
    TXJOptionTargetKind TargetKind() const override { return otkContainer; }
    void ApplyControlOption(TXJControlOption Option) override;

private:
    QPointer<QWidget> FContainer;
};
