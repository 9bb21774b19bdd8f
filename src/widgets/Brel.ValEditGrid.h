#pragma once
// The grid of the name/value editor: a two-column table view over a TBrelValueListEditor (not owned),
// which keeps the rows, the current cell and every editing rule; the view shows its cells, hands typed
// text, cell moves and the editor's own keys to it, and repaints when it says so. Value cells edit through
// a pick-list box, an ellipsis button or a plain line, as the row's edit style says.
#include <QTableView>

#include <functional>
#include <memory>
#include <string>

class TBrelValueListEditor;
class TBrelValueListModel;

class TBrelValueListGrid : public QTableView {
    Q_OBJECT
public:
    explicit TBrelValueListGrid(TBrelValueListEditor& editor, QWidget* parent = nullptr);
    ~TBrelValueListGrid() override;

    TBrelValueListEditor& Editor() const { return FEditor; }

    // Errors of the editor (a refused key, a failing OnValidate) come here instead of crossing the event
    // loop; without a handler they are shown in a warning box.
    std::function<void(const std::string& message)> OnError;

    // Brings the view in line with the editor (rows, titles, widths, current cell).
    void SyncFromEditor();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class TBrelValueListModel;
    void ReportError(const std::string& message);
    void SyncCurrentCell();
    void ApplyColumnWidths();

    TBrelValueListEditor& FEditor;   // not owned
    TBrelValueListModel* FModel;   // owned by Qt (child of this view)
    bool FSyncing = false;
};
