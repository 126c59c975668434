// The rows and columns under every list grid, without a display.
#include "common/TextListModel.h"

#include <gtest/gtest.h>

namespace {

// The cells row by row, "|" between cells and "/" between rows.
std::string Cells(const TextListModel& model)
{
    std::string text;
    for (int row = 0; row < model.RowCount(); ++row) {
        if (row > 0)
            text += "/";
        // The separator stands before each cell but the first, so empty cells still show: "a|" is
        // a row of two cells.
        for (int column = 0; column < model.ColumnCount(); ++column)
            text += (column > 0 ? "|" : "") + model.Cell(row, column).ToStdString();
    }
    return text;
}

TEST(TextListModelTest, RowsAndColumnsMoveWithTheirCells)
{
    TextListModel model(2);
    EXPECT_EQ(model.InsertRows(0, 3), 3);
    model.SetCell(0, 0, "a");
    model.SetCell(1, 1, "b");
    model.SetCell(2, 0, "c");
    EXPECT_EQ(Cells(model), "a|/|b/c|");

    // The new row goes in before row 1 and pushes b and c down.
    EXPECT_EQ(model.InsertRows(1, 1), 1);
    EXPECT_EQ(Cells(model), "a|/|/|b/c|");
    EXPECT_EQ(model.DeleteRows(0, 2), 2);
    EXPECT_EQ(Cells(model), "|b/c|");

    EXPECT_EQ(model.InsertColumns(0, 1), 1);
    EXPECT_EQ(Cells(model), "||b/|c|");
    // Column 1 now holds c, which goes with it, while b moves from column 2 to column 1.
    EXPECT_EQ(model.DeleteColumns(1, 1), 1);
    EXPECT_EQ(Cells(model), "|b/|");

    // Clearing empties the texts but keeps both rows and both columns.
    model.ClearCells();
    EXPECT_EQ(Cells(model), "|/|");
}

TEST(TextListModelTest, PositionsOutsideTheTableAreLeftAlone)
{
    TextListModel model(2);
    model.InsertRows(0, 2);
    model.SetCell(2, 0, "below");
    model.SetCell(0, 2, "beside");
    model.SetCell(-1, 0, "above");
    EXPECT_EQ(Cells(model), "|/|");
    EXPECT_EQ(model.Cell(5, 5), "");

    // Counts are clipped to what is there.
    EXPECT_EQ(model.DeleteRows(1, 10), 1);
    // One row is left, so row 3 is past the end and nothing goes. A negative start is refused too,
    // not moved up to 0.
    EXPECT_EQ(model.DeleteRows(3, 1), 0);
    EXPECT_EQ(model.DeleteColumns(-1, 1), 0);
    // An insert position past the end appends instead.
    EXPECT_EQ(model.InsertRows(99, 1), 1);
    EXPECT_EQ(model.RowCount(), 2);
    EXPECT_EQ(model.InsertRows(0, 0), 0);
    // With all its columns gone the table still has two rows.
    EXPECT_EQ(model.DeleteColumns(0, 5), 2);
    EXPECT_EQ(model.ColumnCount(), 0);
    EXPECT_EQ(model.RowCount(), 2);
}

}  // namespace
