/*
 * Checks the ImageList picture lists built by TrigramPictures, ChangingLinePictures,
 * ElementPictures and LinePictures, and the picture files behind them. Each list is numbered from
 * 1. It must return a picture and a key for each item and nullopt outside that range. It must also
 * decode an item only on its first request, which decodedBytes exposes. Further tests read files
 * straight from the Qt resource tree: they confirm that some files are byte copies of others, that
 * sample files are baseline three-component JPEGs, and that the program icon is 32 by 32 without
 * alpha.
 */
#include "ImageList.h"

#include <gtest/gtest.h>

#include <QFile>

using namespace yarrowby;

namespace {

// One list to check: its test-name suffix, the factory that builds it, and the expected size and
// key of each item, both given in item order.
struct ListCase {
    const char* name;
    ImageList (*make)();
    std::vector<QSize> sizes;
    std::vector<const char*> keys;
};

class PictureListTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(PictureListTest, HoldsItsPicturesInOrderAtTheirSizes)
{
    const ListCase& c = GetParam();
    const ImageList list = c.make();
    // The expected count comes from the size vector, so sizes and keys must list the same number
    // of items.
    ASSERT_EQ(list.count(), static_cast<int>(c.sizes.size()));
    // Items are numbered from 1 while the vectors are indexed from 0, hence n - 1.
    for (int n = 1; n <= list.count(); ++n) {
        const auto picture = list.picture(n);
        ASSERT_TRUE(picture.has_value()) << "item " << n;
        EXPECT_FALSE(picture->isNull()) << "item " << n;
        EXPECT_EQ(picture->size(), c.sizes[static_cast<std::size_t>(n - 1)]) << "item " << n;
        EXPECT_EQ(list.key(n), QString::fromLatin1(c.keys[static_cast<std::size_t>(n - 1)]));
    }
}

TEST_P(PictureListTest, ANumberOutsideTheListIsReportedMissing)
{
    const ImageList list = GetParam().make();
    // 32767 is the largest 16-bit value; none of these numbers may reach an item.
    for (const int n : {0, -1, list.count() + 1, 32767}) {
        EXPECT_EQ(list.picture(n), std::nullopt) << n;
        EXPECT_EQ(list.key(n), std::nullopt) << n;
    }
    // A fresh list that was asked only for missing items must not have decoded anything.
    EXPECT_EQ(list.decodedBytes(), 0);
}

TEST_P(PictureListTest, DecodesAnItemWhenFirstAskedForAndKeepsIt)
{
    const ListCase& c = GetParam();
    const ImageList list = c.make();
    EXPECT_EQ(list.decodedBytes(), 0);
    qint64 expected = 0;
    // From the last item back, so that decoding more than the item asked for
    // shows in the bytes.
    for (int n = list.count(); n >= 1; --n) {
        const auto first = list.picture(n);
        ASSERT_TRUE(first.has_value()) << "item " << n;
        // A colour picture decodes to four bytes a pixel.
        const QSize size = c.sizes[static_cast<std::size_t>(n - 1)];
        // Example: a trigram item of 164 by 170 adds 164 * 170 * 4 = 111520 bytes, and an element
        // item of 200 by 200 adds 160000; starting from qint64 keeps the product out of int
        // arithmetic.
        expected += qint64{size.width()} * size.height() * 4;
        EXPECT_EQ(list.decodedBytes(), expected) << "item " << n;

        const auto again = list.picture(n);
        ASSERT_TRUE(again.has_value()) << "item " << n;
        // An equal cache key shows that the second call handed back the kept picture instead of a
        // new decode, and the byte count below must not grow.
        EXPECT_EQ(again->cacheKey(), first->cacheKey()) << "item " << n << " gave another picture";
        EXPECT_EQ(list.decodedBytes(), expected) << "item " << n;
    }
}

const QSize Trigram(164, 170);
const QSize Element(200, 200);

// The generator lambda makes each case's name the test-name suffix, so failures read as
// Lists/PictureListTest.X/IMG2 and so on.
INSTANTIATE_TEST_SUITE_P(
    Lists, PictureListTest,
    ::testing::Values(
        ListCase{"IMG", &TrigramPictures, std::vector<QSize>(9, Trigram),
                 {"kan.jpg", "kun.jpg", "chen.jpg", "sun.jpg", "kun1.jpg", "chien.jpg", "tui.jpg",
                  "ken.jpg", "li.jpg"}},
        ListCase{"IMG2", &ChangingLinePictures,
                 {QSize(82, 77), QSize(85, 80), QSize(81, 77), QSize(81, 76), QSize(83, 78),
                  QSize(82, 76)},
                 {"01.jpg", "02.jpg", "03.jpg", "04.jpg", "05.jpg", "06.jpg"}},
        ListCase{"IMG3", &ElementPictures, std::vector<QSize>(9, Element),
                 {"0_water", "1_earth", "2_wood", "3_wood", "4_earth", "5_metal", "6_metal",
                  "7_earth", "8_fire"}},
        ListCase{"IMG4", &LinePictures, {QSize(82, 13), QSize(82, 13)}, {"1.jpg", "2.jpg"}}),
    [](const auto& info) { return std::string(info.param.name); });

QByteArray Resource(const QString& path)
{
    // Paths are relative to the pictures prefix of the resource tree, for example "IMG/kun.jpg".
    QFile file(QStringLiteral(":/pictures/") + path);
    // An unreadable file gives an empty array, which is why the copy test first asserts that the
    // original is not empty; otherwise two missing files would compare equal.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class DuplicatePictureTest
    : public ::testing::TestWithParam<std::pair<const char*, const char*>> {};

TEST_P(DuplicatePictureTest, IsTheOtherItemsFileByteForByte)
{
    const QByteArray original = Resource(QString::fromLatin1(GetParam().first));
    ASSERT_FALSE(original.isEmpty());
    EXPECT_EQ(Resource(QString::fromLatin1(GetParam().second)), original);
}

// Each pair names an original and the file that must equal it; 1_earth.jpg is the original for
// both 4_earth.jpg and 7_earth.jpg.
INSTANTIATE_TEST_SUITE_P(Copies, DuplicatePictureTest,
                         ::testing::Values(std::pair{"IMG/kun.jpg", "IMG/kun1.jpg"},
                                           std::pair{"IMG3/2_wood.jpg", "IMG3/3_wood.jpg"},
                                           std::pair{"IMG3/1_earth.jpg", "IMG3/4_earth.jpg"},
                                           std::pair{"IMG3/1_earth.jpg", "IMG3/7_earth.jpg"},
                                           std::pair{"IMG3/5_metal.jpg", "IMG3/6_metal.jpg"}));

TEST(PictureFilesTest, EveryListPictureIsABaselineColourJpeg)
{
    const char* const files[] = {"IMG/kan.jpg", "IMG/chien.jpg", "IMG/li.jpg", "IMG2/01.jpg",
                                 "IMG2/06.jpg", "IMG3/0_water.jpg", "IMG3/8_fire.jpg",
                                 "IMG4/1.jpg", "IMG4/2.jpg"};
    for (const char* file : files) {
        const QByteArray bytes = Resource(QString::fromLatin1(file));
        // Every JPEG opens with the start-of-image marker; a failed ASSERT inside this loop ends
        // the whole test at the first file that is not one.
        ASSERT_TRUE(bytes.startsWith("\xFF\xD8")) << file;
        // The baseline frame header (SOF0) carries the component count 3
        // bytes past its precision, height and width.
        const qsizetype frame = bytes.indexOf("\xFF\xC0");
        ASSERT_GE(frame, 0) << file << " is not baseline";
        // A progressive frame marker anywhere fails the file, even if a baseline one is also
        // present.
        EXPECT_EQ(bytes.indexOf("\xFF\xC2"), -1) << file << " is progressive";
        // Offset 9 from the marker found by indexOf is 2 marker bytes + 2 length bytes + 1
        // precision byte + 2 height bytes + 2 width bytes.
        EXPECT_EQ(static_cast<int>(bytes.at(frame + 9)), 3) << file << " is not colour";
    }
}

TEST(PictureFilesTest, TheProgramIconIsAnOpaque32By32Picture)
{
    // The icon is turned into an image so that its size and alpha channel can be inspected.
    const QImage icon = ProgramIcon().toImage();
    EXPECT_EQ(icon.size(), QSize(32, 32));
    EXPECT_FALSE(icon.hasAlphaChannel());
}

} // namespace
