#pragma once
// Turns the program's "Description|pattern" filter pairs into the name
// filters of a Qt file dialog.

#include <QStringList>

namespace yarrowby {

// Each pair becomes "Description (pattern)"; blanks around a pattern are
// dropped, so " *.yrb" is the pattern "*.yrb".
QStringList DialogNameFilters(const QString& filter);

// The filter a dialog starts with: the 1-based `index`th pair, or the first
// when the index lies past the last pair.
QString SelectedNameFilter(const QStringList& nameFilters, int index);

} // namespace yarrowby
