#include "Brel.ValEditGrid.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>

#include "Brel.ValEdit.h"
#include "QtTestApp.h"

namespace {

std::string Cell(const QAbstractItemModel& m, int row, int col)
{
    return m.data(m.index(row, col), Qt::DisplayRole).toString().toStdString();
}

// Opens the cell's editor, types into it and presses Return, as a user would.
template <class W>
W* OpenEditor(TBrelValueListGrid& grid, int row, int col)
{
    const QModelIndex index = grid.model()->index(row, col);
    grid.setCurrentIndex(index);
    grid.edit(index);
    QApplication::processEvents();
    return grid.viewport()->findChild<W*>();
}

void PressReturn(QWidget* w)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QApplication::processEvents();
}

}   // namespace

TEST(BrelValEditGrid, ShowsAndEditsTheStore)
{
    App();
    TBrelValueListEditor store;
    store.SetKeyOptions({keyEdit, keyAdd, keyUnique});
    store.Strings().Add("Titre=Tour");
    store.Strings().Add("Vocation=Bureau");
    store.Strings().ItemProps(1).SetName("VOC");
    store.Strings().ItemProps(1).PickList().SetText("Bureau\nCommerce\nEntrepôt\n");
    store.Strings().Add("Zone=A");
    store.Strings().ItemProps(2).SetReadOnly(true);
    store.Strings().ItemProps(2).SetKeyDesc("Zone climatique");

    TBrelValueListGrid grid(store);
    std::vector<std::string> errors;
    grid.OnError = [&](const std::string& m) { errors.push_back(m); };
    grid.show();
    QApplication::processEvents();

    // What the grid shows.
    const QAbstractItemModel& m = *grid.model();
    ASSERT_EQ(m.rowCount(), 3);
    EXPECT_EQ(Cell(m, 0, 0), "Titre");
    EXPECT_EQ(Cell(m, 0, 1), "Tour");
    EXPECT_EQ(Cell(m, 2, 0), "Zone climatique");
    EXPECT_EQ(m.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString().toStdString(), "Value");
    EXPECT_FALSE(m.flags(m.index(2, 1)) & Qt::ItemIsEditable);
    EXPECT_TRUE(m.flags(m.index(0, 1)) & Qt::ItemIsEditable);
    EXPECT_EQ(grid.width(), 306);
    // The value column takes what the key column leaves.
    EXPECT_EQ(grid.columnWidth(0), 150);
    EXPECT_EQ(grid.columnWidth(0) + grid.columnWidth(1), grid.viewport()->width());

    // Typing into a value cell writes the store.
    QLineEdit* line = OpenEditor<QLineEdit>(grid, 0, 1);
    ASSERT_NE(line, nullptr);
    line->setText("Tour à bureaux");
    PressReturn(line);
    EXPECT_EQ(store.Strings()[0], "Titre=Tour à bureaux");

    // A pick-list row edits through a box holding its list.
    QComboBox* box = OpenEditor<QComboBox>(grid, 1, 1);
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->count(), 3);
    EXPECT_EQ(box->itemText(2).toStdString(), "Entrepôt");
    box->setCurrentIndex(1);
    PressReturn(box);
    EXPECT_EQ(store.GetValueOfName("VOC"), "Commerce");

    // A key with "=" is refused by the store and reported, not thrown through the event loop.
    line = OpenEditor<QLineEdit>(grid, 0, 0);
    ASSERT_NE(line, nullptr);
    line->setText("a=b");
    PressReturn(line);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Key may not contain equals sign (\"=\")");
    EXPECT_EQ(store.Strings()[0], "Titre=Tour à bureaux");

    // Changes made to the store show in the grid; the editor's keys reach the store.
    store.SetValueOfName("VOC", "Entrepôt");
    EXPECT_EQ(Cell(m, 1, 1), "Entrepôt");
    grid.setFocus();
    grid.setCurrentIndex(m.index(2, 1));
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(&grid, &down);
    EXPECT_EQ(store.Strings().Count(), 4);
    EXPECT_EQ(m.rowCount(), 4);
    EXPECT_EQ(grid.currentIndex().row(), 3);
    // Leaving the new row empty removes it again.
    grid.setCurrentIndex(m.index(0, 1));
    EXPECT_EQ(store.Strings().Count(), 3);
    EXPECT_EQ(m.rowCount(), 3);
    EXPECT_EQ(store.Row(), 1);
}
