#include "SettingsFile.h"

namespace yarrowby {

namespace {

QString Address(const QString& section, const QString& key)
{
    return section + QLatin1Char('/') + key;
}

} // namespace

std::optional<QString> ReadSettingValue(QSettings& store, const QString& section,
                                        const QString& key)
{
    if (store.status() != QSettings::NoError)
        return std::nullopt;
    const QVariant value = store.value(Address(section, key));
    // An unquoted comma in a hand-edited file makes the value a list; its
    // text is still what the file holds.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

bool SaveSettingValue(QSettings& store, const QString& section, const QString& key,
                      const QString& value)
{
    // A file that could not be read is left as it is rather than replaced.
    if (store.status() != QSettings::NoError)
        return false;
    store.setValue(Address(section, key), value);
    store.sync();
    return store.status() == QSettings::NoError;
}

} // namespace yarrowby
