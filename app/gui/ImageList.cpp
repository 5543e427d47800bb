/*
 * Fills numbered picture lists from fixed file names under one resource folder each, and decodes
 * an item's picture only when it is first asked for. FromFolder turns file names into items, the
 * constructor copies them into entries with no picture yet, picture() fills and keeps an entry's
 * picture, and decodedBytes sums the ones filled so far.
 */
#include "ImageList.h"

namespace yarrowby {

namespace {

ImageList FromFolder(const QString& folder, const std::vector<QString>& files)
{
    std::vector<ImageList::Item> items;
    items.reserve(files.size());
    for (const QString& file : files) {
        // Element pictures are known by their names without the extension.
        QString key = file;
        // Only IMG3 keys drop their last four characters, the ".jpg", so "0_water.jpg" gets the
        // key "0_water"; the other lists keep the whole file name as the key.
        if (folder == QLatin1String("IMG3"))
            key.chop(4);
        items.push_back({key, QStringLiteral(":/pictures/%1/%2").arg(folder, file)});
    }
    return ImageList(items);
}

} // namespace

ImageList::ImageList(const std::vector<Item>& items)
{
    m_entries.reserve(items.size());
    for (const Item& item : items)
        m_entries.push_back({item.key, item.resource, std::nullopt});
}

int ImageList::count() const
{
    return static_cast<int>(m_entries.size());
}

std::optional<QPixmap> ImageList::picture(int n) const
{
    // Numbers count from 1, so item n sits at index n - 1; 0, negatives and anything above count()
    // report nullopt.
    if (n < 1 || n > count())
        return std::nullopt;
    const Entry& entry = m_entries[static_cast<std::size_t>(n - 1)];
    // This const method can fill the entry because the field is mutable; a later call for the same
    // item returns the kept copy without reading the resource again.
    if (!entry.picture)
        entry.picture = QPixmap(entry.resource);
    return *entry.picture;
}

std::optional<QString> ImageList::key(int n) const
{
    if (n < 1 || n > count())
        return std::nullopt;
    return m_entries[static_cast<std::size_t>(n - 1)].key;
}

qint64 ImageList::decodedBytes() const
{
    qint64 bytes = 0;
    for (const Entry& entry : m_entries) {
        // Width times height times bits per pixel over 8: a 100 x 100 picture at depth 32 counts
        // 40000 bytes, and a null picture has no area and adds nothing.
        if (entry.picture)
            bytes += static_cast<qint64>(entry.picture->width()) * entry.picture->height()
                     * entry.picture->depth() / 8;
    }
    return bytes;
}

ImageList TrigramPictures()
{
    return FromFolder(QStringLiteral("IMG"),
                      {QStringLiteral("kan.jpg"), QStringLiteral("kun.jpg"),
                       QStringLiteral("chen.jpg"), QStringLiteral("sun.jpg"),
                       QStringLiteral("kun1.jpg"), QStringLiteral("chien.jpg"),
                       QStringLiteral("tui.jpg"), QStringLiteral("ken.jpg"),
                       QStringLiteral("li.jpg")});
}

ImageList ChangingLinePictures()
{
    return FromFolder(QStringLiteral("IMG2"),
                      {QStringLiteral("01.jpg"), QStringLiteral("02.jpg"),
                       QStringLiteral("03.jpg"), QStringLiteral("04.jpg"),
                       QStringLiteral("05.jpg"), QStringLiteral("06.jpg")});
}

ImageList ElementPictures()
{
    return FromFolder(QStringLiteral("IMG3"),
                      {QStringLiteral("0_water.jpg"), QStringLiteral("1_earth.jpg"),
                       QStringLiteral("2_wood.jpg"), QStringLiteral("3_wood.jpg"),
                       QStringLiteral("4_earth.jpg"), QStringLiteral("5_metal.jpg"),
                       QStringLiteral("6_metal.jpg"), QStringLiteral("7_earth.jpg"),
                       QStringLiteral("8_fire.jpg")});
}

ImageList LinePictures()
{
    return FromFolder(QStringLiteral("IMG4"), {QStringLiteral("1.jpg"), QStringLiteral("2.jpg")});
}

QPixmap ProgramIcon()
{
    return QPixmap(QStringLiteral(":/pictures/icon/yarrowby.png"));
}

} // namespace yarrowby
