/*
 * Shows a two-column value-list editor in a QTableView. The model reads display and edit text from
 * the editor, shifting rows by the editor's fixed rows, and shows fixed row 0 as the horizontal
 * header. The delegate picks a combo box, a line edit with a "…" button, or a plain line edit from
 * the cell's edit style. Changes go back through SetEditText, and any exception goes to
 * ReportError. The editor's OnInvalidate calls SyncFromEditor, which resizes the model and
 * refreshes the header, edit triggers, widths and current cell. FSyncing keeps the selection moves
 * made by syncing from being sent back to the editor.
 */
#include "Brel.ValEditGrid.h"

#include <QAbstractTableModel>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QStyledItemDelegate>

#include <exception>

#include "Brel.ValEdit.h"
#include "Plat.StringList.h"

namespace {

// Passing the size explicitly converts the whole string, including any embedded null bytes.
QString ToQ(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
std::string FromQ(const QString& s) { return s.toUtf8().toStdString(); }

}   // namespace

// Rows of the model are the editor's data rows; the title row is the horizontal header. The row count is
// cached so that it only changes between the begin and end signals of an insertion or removal.
class TBrelValueListModel : public QAbstractTableModel {
public:
    // Parented to the grid, so the grid deletes it.
    TBrelValueListModel(TBrelValueListGrid& grid) : QAbstractTableModel(&grid), FGrid(grid), FEditor(grid.Editor())
    {
        FRows = DataRows();
    }

    // Example: 5 editor rows with 1 fixed row gives 4 model rows.
    int DataRows() const { return FEditor.RowCount() - FEditor.FixedRows(); }
    // Model row 0 maps to editor row FixedRows, the first data row.
    int GridRow(const QModelIndex& index) const { return index.row() + FEditor.FixedRows(); }

    // The model is flat: valid parents have no rows.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : FRows; }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : 2; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid()) return {};
        if (role == Qt::DisplayRole) return ToQ(FEditor.GetCellText(index.column(), GridRow(index)));
        if (role == Qt::EditRole) return ToQ(FEditor.GetEditText(index.column(), GridRow(index)));
        return {};
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        // Without fixed rows there is no title row, so the header is empty.
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole || FEditor.FixedRows() == 0) return {};
        return ToQ(FEditor.GetCellText(section, 0));
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        if (!index.isValid()) return Qt::NoItemFlags;
        Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        // The key column can be edited without being selectable unless keyEdit is among the key
        // options.
        if (index.column() == 0 && !FEditor.KeyOptions().Contains(keyEdit)) f &= ~Qt::ItemIsSelectable;
        if (FEditor.CanEditCell(index.column(), GridRow(index))) f |= Qt::ItemIsEditable;
        return f;
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        if (!index.isValid() || role != Qt::EditRole) return false;
        const std::string text = FromQ(value.toString());
        const int row = GridRow(index);
        // Unchanged text returns success without calling SetEditText, so the editor's set logic
        // does not run.
        if (text == FEditor.GetEditText(index.column(), row)) return true;   // the editor closed without a change
        try {
            FEditor.SetEditText(index.column(), row, text);
        } catch (const std::exception& e) {
            FGrid.ReportError(e.what());
            return false;
        }
        return true;
    }

    // The editor's rows changed: grow or shrink at the end, then repaint every cell.
    void Sync()
    {
        const int rows = DataRows();
        // Example: FRows 3 and 5 editor rows inserts rows 3 to 4; 1 editor row removes rows 1 to
        // 2.
        if (rows > FRows) {
            beginInsertRows(QModelIndex(), FRows, rows - 1);
            FRows = rows;
            endInsertRows();
        } else if (rows < FRows) {
            beginRemoveRows(QModelIndex(), rows, FRows - 1);
            FRows = rows;
            endRemoveRows();
        }
        // Repaints every cell, since the editor may have changed any text. This is skipped at zero
        // rows, where index(-1, 1) would be invalid.
        if (FRows > 0) emit dataChanged(index(0, 0), index(FRows - 1, 1));
        emit headerDataChanged(Qt::Horizontal, 0, 1);
    }

private:
    TBrelValueListGrid& FGrid;
    TBrelValueListEditor& FEditor;
    int FRows = 0;
};

namespace {

class TValueListDelegate : public QStyledItemDelegate {
public:
    TValueListDelegate(TBrelValueListGrid& grid) : QStyledItemDelegate(&grid), FGrid(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        TBrelValueListEditor& editor = FGrid.Editor();
        // Same offset as the model's GridRow.
        const int row = index.row() + editor.FixedRows();
        const int col = index.column();
        switch (editor.GetEditStyle(col, row)) {
        case esPickList: {
            auto* box = new QComboBox(parent);
            box->setEditable(true);
            // Typed text is not added to the list, but setModelData still reads it through
            // currentText.
            box->setInsertPolicy(QComboBox::NoInsert);
            box->setMaxVisibleItems(editor.DropDownRows());
            plat::TStringList values;
            editor.GetPickListValues(row, values);
            for (int i = 0; i < values.Count(); ++i) box->addItem(ToQ(values[i]));
            return box;
        }
        case esEllipsis: {
            auto* line = new QLineEdit(parent);
            QAction* button = line->addAction(QIcon(), QLineEdit::TrailingPosition);
            button->setText(QStringLiteral("…"));
            TBrelValueListEditor* e = &editor;
            // The connection lives only as long as the line edit. The handler is called only when
            // the editor has one set.
            QObject::connect(button, &QAction::triggered, line, [e] {
                if (e->OnEditButtonClick) e->OnEditButtonClick(e);
            });
            ApplyLimit(line, editor.GetEditLimit(col, row));
            return line;
        }
        case esSimple:
        default: {
            auto* line = new QLineEdit(parent);
            ApplyLimit(line, editor.GetEditLimit(col, row));
            return line;
        }
        }
        return QStyledItemDelegate::createEditor(parent, option, index);
    }

    void setEditorData(QWidget* w, const QModelIndex& index) const override
    {
        // Loads the editor's edit text, not its display text.
        const QString text = index.data(Qt::EditRole).toString();
        if (auto* box = qobject_cast<QComboBox*>(w))
            box->setCurrentText(text);
        else if (auto* line = qobject_cast<QLineEdit*>(w))
            line->setText(text);
    }

    void setModelData(QWidget* w, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        if (auto* box = qobject_cast<QComboBox*>(w))
            model->setData(index, box->currentText(), Qt::EditRole);
        else if (auto* line = qobject_cast<QLineEdit*>(w))
            model->setData(index, line->text(), Qt::EditRole);
    }

private:
    // A limit of zero or less leaves Qt's default maximum length.
    static void ApplyLimit(QLineEdit* line, int limit)
    {
        if (limit > 0) line->setMaxLength(limit);
    }
    TBrelValueListGrid& FGrid;
};

}   // namespace

TBrelValueListGrid::TBrelValueListGrid(TBrelValueListEditor& editor, QWidget* parent)
    : QTableView(parent), FEditor(editor)
{
    // The model is created before SyncFromEditor runs, which needs FModel.
    FModel = new TBrelValueListModel(*this);
    setModel(FModel);
    setItemDelegate(new TValueListDelegate(*this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(FEditor.DefaultRowHeight());
    horizontalHeader()->setSectionsMovable(false);
    // Provisional triggers: SyncFromEditor below resets them from goEditing.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    resize(FEditor.Width(), FEditor.Height());
    // Editor changes now resync the view. The destructor clears this hook so the editor cannot
    // call into a destroyed grid.
    FEditor.OnInvalidate = [this] { SyncFromEditor(); };
    SyncFromEditor();
}

TBrelValueListGrid::~TBrelValueListGrid() { FEditor.OnInvalidate = nullptr; }

void TBrelValueListGrid::ReportError(const std::string& message)
{
    // An OnError handler replaces the message box.
    if (OnError)
        OnError(message);
    else
        QMessageBox::warning(this, windowTitle(), ToQ(message));
}

void TBrelValueListGrid::SyncFromEditor()
{
    // Stops re-entry: SyncCurrentCell's selection change calls currentChanged, which would call
    // back here.
    if (FSyncing) return;
    FSyncing = true;
    FModel->Sync();
    horizontalHeader()->setVisible(FEditor.FixedRows() > 0);
    setEditTriggers(FEditor.Options().Contains(goEditing)
                        ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked
                        : QAbstractItemView::NoEditTriggers);
    ApplyColumnWidths();
    SyncCurrentCell();
    FSyncing = false;
}

void TBrelValueListGrid::SyncCurrentCell()
{
    // Converts the editor's current cell to a model index. If the editor's row is a fixed row, the
    // index is invalid and the selection is left as it is.
    const QModelIndex target = FModel->index(FEditor.Row() - FEditor.FixedRows(), FEditor.Col());
    if (target.isValid() && target != currentIndex()) {
        // Restores the previous flag rather than clearing it, because this runs inside
        // SyncFromEditor, where the flag is already set.
        const bool was = FSyncing;
        FSyncing = true;
        selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect);
        FSyncing = was;
    }
}

void TBrelValueListGrid::ApplyColumnWidths()
{
    setColumnWidth(0, FEditor.ColWidths(0));
    setColumnWidth(1, FEditor.ColWidths(1));
}

void TBrelValueListGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    // Changes made by syncing are not sent back to the editor.
    if (FSyncing || !current.isValid()) return;
    try {
        FEditor.SelectCell(current.column(), current.row() + FEditor.FixedRows());
    } catch (const std::exception& e) {
        ReportError(e.what());
    }
    // The editor may have moved elsewhere (a deleted empty row, the key column refused).
    SyncFromEditor();
}

void TBrelValueListGrid::keyPressEvent(QKeyEvent* event)
{
    const bool ctrl = (event->modifiers() & Qt::ControlModifier) != 0;
    bool handled = false;
    try {
        switch (event->key()) {
        // Only these five keys go to the editor. Keys it does not handle fall through to
        // QTableView's own navigation.
        case Qt::Key_Escape: handled = FEditor.KeyDown(vlkEscape, ctrl); break;
        case Qt::Key_Up: handled = FEditor.KeyDown(vlkUp, ctrl); break;
        case Qt::Key_Down: handled = FEditor.KeyDown(vlkDown, ctrl); break;
        case Qt::Key_Insert: handled = FEditor.KeyDown(vlkInsert, ctrl); break;
        case Qt::Key_Delete: handled = FEditor.KeyDown(vlkDelete, ctrl); break;
        default: break;
        }
    } catch (const std::exception& e) {
        ReportError(e.what());
        // A thrown error counts as handled, so the table does not also act on the key.
        handled = true;
    }
    if (handled) {
        SyncFromEditor();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void TBrelValueListGrid::focusOutEvent(QFocusEvent* event)
{
    QTableView::focusOutEvent(event);
    // Focus going to the cell's own editor is not leaving the control.
    QWidget* next = QApplication::focusWidget();
    // Focus moving into a child of the grid, such as the cell editor, does not leave the control.
    if (next != nullptr && isAncestorOf(next)) return;
    try {
        FEditor.DoExit();
    } catch (const std::exception& e) {
        ReportError(e.what());
        // A failed exit pulls focus back to the grid.
        setFocus();
    }
}

void TBrelValueListGrid::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    // The editor gets the new client width before the column widths are read back from it and
    // applied.
    FEditor.SetClientWidth(viewport()->width() + 2);
    ApplyColumnWidths();
}
