// Small questions about the panel grid that every rule file asks: is a cell
// inside the grid, is it a border cell, which column lies under a screen x,
// and writing or clearing one mark safely.
#pragma once

#include <cstdint>

#include "battle/state/battle_state.h"

// Front is +1 column for player 1 (the left side) and -1 for player 2.
inline int Forward(const Fighter& f) { return f.side == 1 ? 1 : -1; }

// The SideGrid owner value of a fighter's side: 0 for side 1, 1 for side 2.
inline int32_t OwnerValue(const Fighter& f) { return f.side == 2 ? 1 : 0; }

inline bool InGrid(int row, int column) {
  return row >= 0 && row < GridRows && column >= 0 && column < GridColumns;
}

// A cell outside the 5 x 8 grid counts as border too, so an attack aimed
// past the edge (from a stolen panel, say) simply marks nothing.
inline bool IsBorder(int row, int column) {
  return !InGrid(row, column) || Battle.SideGrid[row][column] == -1;
}

// Writes one field of a panel; cells outside the grid are ignored.
inline void SetPanelField(int row, int column, int32_t Panel::*field, int32_t value) {
  if (InGrid(row, column)) PanelAt(row, column).*field = value;
}

// Sets a mark only on a playable panel: attacks never mark the border.
inline void MarkPlayable(int row, int column, int32_t Panel::*field, int32_t value) {
  if (!IsBorder(row, column)) PanelAt(row, column).*field = value;
}

inline void ClearOnAllPanels(int32_t Panel::*field) {
  for (auto& gridRow : Battle.PanelGrid) {
    for (Panel& p : gridRow) p.*field = 0;
  }
}

// The column whose panel holds screen x strictly inside (left < x < left +
// 96) in a row; the previous column when x lies on a panel edge or off the
// grid, so an object exactly on an edge stays where it was.
inline int ColumnUnder(int row, int x, int previous) {
  if (row < 0 || row >= GridRows) return previous;
  // Panels are laid out 96 px apart from x = -64, so the first guess is
  // nearly always the answer; the walk covers any other layout.
  const int guess = (x + 64 + 96 * GridColumns) / 96 - GridColumns;
  if (guess >= 0 && guess < GridColumns) {
    const Panel& p = PanelAt(row, guess);
    if (p.left < x && x < p.left + 96) return guess;
  }
  int found = previous;
  for (int k = 0; k < GridColumns; ++k) {
    const Panel& p = PanelAt(row, k);
    if (p.left < x && x < p.left + 96) found = k;
  }
  return found;
}

// A flying object marks the panel under it and clears the panels either
// side in its row, so its mark follows it from panel to panel; on a border
// cell the mark is 0.
inline void MarkUnderObject(int row, int column, int32_t Panel::*field, int32_t value) {
  SetPanelField(row, column - 1, field, 0);
  SetPanelField(row, column + 1, field, 0);
  SetPanelField(row, column, field, IsBorder(row, column) ? 0 : value);
}
