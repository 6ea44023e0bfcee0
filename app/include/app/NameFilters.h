#pragma once

#include <QStringList>

namespace tonquill {

// "Wav Files (*.wav)|*.wav|" -> {"Wav Files (*.wav)"}: the dialog's filter list
// in the form QFileDialog reads (it matches patterns ignoring letter case).
[[nodiscard]] QStringList ToQtNameFilters(const QString& filter);

} // namespace tonquill
