#pragma once
// The two result pages as the engine sees them. The engine computes what a
// page shows and pushes it through these calls; the main window implements
// them with its real controls, and tests implement them with a recorder.
// Texts are UTF-8.

#include <string_view>

namespace yarrowby {

// The window's picture lists; items are numbered from 1.
enum class PictureList { IMG, IMG2, IMG3, IMG4 };

// The five image boxes of the details page.
enum class ImageBox { Trigram, UpperTrigram, LowerTrigram, ChangingLine, Element };

class DetailsPage {
public:
    virtual ~DetailsPage() = default;
    // Result label lblResult(index), index 0..15.
    virtual void setResultText(int index, std::string_view text) = 0;
    // Shows item `item` of `list` in `box`. Returns false, leaving the box
    // as it was, when the list has no such item.
    virtual bool setImage(ImageBox box, PictureList list, int item) = 0;
};

class ReadingPage {
public:
    virtual ~ReadingPage() = default;
    // Line box picLine(line), 0 the top line, gets item `item` of IMG4.
    // Returns false, leaving the box as it was, when IMG4 has no such item.
    virtual bool setLinePicture(int line, int item) = 0;
    virtual void clearText() = 0;
    // Bold on or off for the text inserted next.
    virtual void setBold(bool on) = 0;
    // Inserts at the caret, which then stands behind the inserted text.
    virtual void insertText(std::string_view text) = 0;
};

} // namespace yarrowby
