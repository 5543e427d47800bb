#pragma once
// A fixed, numbered list of pictures compiled into the program. Items count
// from 1; asking for a number the list does not have reports the miss, so
// the caller can leave its box as it was. An item's picture is decoded the
// first time it is asked for and kept from then on: most items are never
// shown in a run, and a decoded picture takes far more memory than its file.
// Used from the user-interface thread only.

#include <QPixmap>
#include <QString>

#include <optional>
#include <vector>

namespace yarrowby {

class ImageList {
public:
    struct Item {
        QString key;      // the item's name
        QString resource; // ":/..." path of its picture
    };

    explicit ImageList(const std::vector<Item>& items);

    int count() const;
    // Item n, counted from 1; nullopt outside 1..count().
    std::optional<QPixmap> picture(int n) const;
    std::optional<QString> key(int n) const;

    // Bytes taken by the pixels of the pictures decoded so far.
    qint64 decodedBytes() const;

private:
    struct Entry {
        QString key;
        QString resource;
        // Filled by the first picture() of the item; a picture that cannot be
        // read is kept as the null picture too, so nothing is decoded twice.
        mutable std::optional<QPixmap> picture;
    };
    std::vector<Entry> m_entries;
};

// The main window's four lists.
ImageList TrigramPictures();      // IMG: nine trigrams in profile-row order
ImageList ChangingLinePictures(); // IMG2: six figures, item n marks line n from the bottom
ImageList ElementPictures();      // IMG3: nine elements in profile-row order
ImageList LinePictures();         // IMG4: 1 a solid line, 2 a broken line

// The 32 x 32 program icon.
QPixmap ProgramIcon();

} // namespace yarrowby
