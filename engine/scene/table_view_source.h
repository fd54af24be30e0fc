#pragma once
// What a table view asks of its owner: the data source answers the cell size,
// the number of cells and the cell for a row; the delegate hears taps on cells.
#include "engine/core/math.h"

namespace engine {

class TableView;
class TableViewCell;

class TableViewDataSource {
 public:
  virtual ~TableViewDataSource() = default;
  // The same size for every row.
  virtual Size tableCellSize(TableView& table) = 0;
  // A new (autoreleased) cell for `row`, or a cell kept by the source; the
  // table holds it while the row is in view. Null leaves the row empty.
  virtual TableViewCell* tableCellAtRow(TableView& table, int row) = 0;
  virtual int tableCellCount(TableView& table) = 0;
};

class TableViewDelegate {
 public:
  virtual ~TableViewDelegate() = default;
  // A tap (a touch that did not scroll the list) ended on `cell`.
  virtual void tableCellTouched(TableView& table, TableViewCell& cell) {}
};

}  // namespace engine
