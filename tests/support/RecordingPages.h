#pragma once
// The result pages double for the engine's tests: keeps what each control of
// the details and reading pages would show after the engine's calls. Picture
// lists have the sizes of the real ones and refuse a missing item, leaving the
// box as it was. The reading text is kept as runs of equal boldness, the way
// the rich-text box holds it; an empty insert adds no run.

#include "ResultPages.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace yarrowby::testing {

class RecordingPages final : public DetailsPage, public ReadingPage {
public:
    static constexpr int LabelCount = 16;
    static constexpr int ImageBoxCount = 5;
    static constexpr int LineCount = 6;

    struct Picture {
        PictureList list;
        int item;
        bool operator==(const Picture&) const = default;
    };

    struct Run {
        std::string text;
        bool bold;
        bool operator==(const Run&) const = default;
    };

    // Details page. A box never given a picture holds nothing.
    std::array<std::string, LabelCount> labels;
    std::array<std::optional<Picture>, ImageBoxCount> images;

    // Reading page: the IMG4 item of each line box, 0 for none yet, and how
    // often a line box was asked to change, refused or not.
    std::array<int, LineCount> linePictures{};
    int linePictureCalls = 0;
    std::vector<Run> runs;
    bool bold = false;

    const std::optional<Picture>& image(ImageBox box) const
    {
        return images[static_cast<std::size_t>(box)];
    }

    std::string text() const
    {
        std::string all;
        for (const Run& run : runs)
            all += run.text;
        return all;
    }

    static int listSize(PictureList list)
    {
        switch (list) {
        case PictureList::IMG:
        case PictureList::IMG3:
            return 9;
        case PictureList::IMG2:
            return 6;
        case PictureList::IMG4:
            return 2;
        }
        return 0;
    }

    void setResultText(int index, std::string_view text) override
    {
        if (index < 0 || index >= LabelCount) {
            ADD_FAILURE() << "no result label " << index;
            return;
        }
        labels[static_cast<std::size_t>(index)] = text;
    }

    bool setImage(ImageBox box, PictureList list, int item) override
    {
        if (item < 1 || item > listSize(list))
            return false;
        images[static_cast<std::size_t>(box)] = Picture{list, item};
        return true;
    }

    bool setLinePicture(int line, int item) override
    {
        ++linePictureCalls;
        if (line < 0 || line >= LineCount) {
            ADD_FAILURE() << "no line box " << line;
            return false;
        }
        if (item < 1 || item > listSize(PictureList::IMG4))
            return false;
        linePictures[static_cast<std::size_t>(line)] = item;
        return true;
    }

    void clearText() override { runs.clear(); }

    void setBold(bool on) override { bold = on; }

    void insertText(std::string_view text) override
    {
        if (text.empty())
            return;
        if (!runs.empty() && runs.back().bold == bold)
            runs.back().text += text;
        else
            runs.push_back({std::string(text), bold});
    }
};

inline void PrintTo(const RecordingPages::Run& run, std::ostream* out)
{
    *out << (run.bold ? "bold " : "plain ") << ::testing::PrintToString(run.text);
}

inline void PrintTo(const RecordingPages::Picture& picture, std::ostream* out)
{
    *out << "IMG" << (picture.list == PictureList::IMG    ? ""
                      : picture.list == PictureList::IMG2 ? "2"
                      : picture.list == PictureList::IMG3 ? "3"
                                                          : "4")
         << " item " << picture.item;
}

} // namespace yarrowby::testing
