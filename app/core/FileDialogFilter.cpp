#include "FileDialogFilter.h"

namespace yarrowby {

QStringList DialogNameFilters(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList nameFilters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        const QString pattern = parts[i + 1].trimmed();
        const QString shown = QStringLiteral("(%1)").arg(pattern);
        // Qt reads the patterns from the parentheses; a description that
        // already shows them is used as it stands.
        nameFilters << (description.contains(shown) ? description
                                                    : description + QLatin1Char(' ') + shown);
    }
    return nameFilters;
}

QString SelectedNameFilter(const QStringList& nameFilters, int index)
{
    if (nameFilters.isEmpty())
        return {};
    if (index < 1 || index > nameFilters.size())
        return nameFilters.first();
    return nameFilters[index - 1];
}

} // namespace yarrowby
