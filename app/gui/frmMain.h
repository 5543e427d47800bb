#pragma once
// The program's one working window. The input page feeds names and dates into
// the entry checks and the two person records; the reading road computes the
// reading numbers and hands them to the reading engine, which writes the
// result pages back through DetailsPage and ReadingPage, implemented here with
// the real controls. The tab strip refills its page from the records. Pages
// are frames stacked in one rectangle and shown by raising them; nothing is
// ever hidden. Whatever is modal goes through the Services passed in.

#include "ImageList.h"
#include "OfferDraw.h"
#include "PersonReading.h"
#include "ReadingDocument.h"
#include "ResultPages.h"
#include "Services.h"

#include <QMainWindow>

#include <array>

class QAction;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabBar;
class QTextEdit;

namespace yarrowby {

class ClickableLabel;

class frmMain : public QMainWindow, public DetailsPage, public ReadingPage {
    Q_OBJECT
public:
    explicit frmMain(Services& services, QWidget* parent = nullptr);

    // DetailsPage
    void setResultText(int index, std::string_view text) override;
    bool setImage(ImageBox box, PictureList list, int item) override;

    // ReadingPage
    bool setLinePicture(int line, int item) override;
    void clearText() override;
    void setBold(bool on) override;
    void insertText(std::string_view text) override;

    // Brings the drawn offer label to the front of the offer strip.
    void bringOfferToFront(OfferLabel label);

    // Bytes of the list pictures decoded so far. The boxes show shared copies
    // of them, so this is all the picture memory the pages hold.
    qint64 decodedPictureBytes() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void setupWindow();
    void setupMenus();
    void setupTopLink();
    void setupInputPage();
    void setupPersonEntries(int person);
    void setupResultPage();
    void setupDetailsPage();
    void setupReadingPage();
    void setupOfferStrip();
    void setupKeyboardOrder();

    void Form_Load();
    bool ValidateEntries();
    PersonEntries entriesOf(int person) const;

    void cmdProceed_Click();
    void cmdBack_Click();
    void TS_Click();
    void cmdSave_Click();
    void cmdOpen_Click();
    // The end of a reading and of an opened document: tab 1, the user's
    // details, the result page in front.
    void showUserReading();
    ReadingNumbers readingNumbers() const;
    void setReadingNumbers(const ReadingNumbers& numbers);

    void mnuExit_Click();
    void mnuOnline_Click();
    void mnuVisit_Click();
    void mnuUpdate_Click();
    void mnuAbout_Click();
    void mnuDonate_Click();
    void Label14_Click();
    void lblCobrand_Click();
    void lblFullBrand_Click();

    void RTB_Change();
    void RTB_Click();
    void RTB_MouseDown();
    void RTB_MouseMove();
    void RTB_MouseUp();

    QLabel* imageBox(ImageBox box) const;
    const ImageList& pictureList(PictureList list) const;

    Services& m_services;

    // The picture lists, made once with the window; each item is decoded
    // when it is first shown.
    const ImageList IMG;
    const ImageList IMG2;
    const ImageList IMG3;
    const ImageList IMG4;

    // Index 0 the user, 1 the partner.
    std::array<PersonReading, 2> m_persons{};

    // Set by a press on the reading box, so that its release is a click.
    bool m_rtbPressed = false;
    bool m_centred = false;
    bool m_bold = false;

    // Menus.
    QMenu* mnuFile = nullptr;
    QAction* mnuExit = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* mnuOnline = nullptr;
    QAction* mnuVisit = nullptr;
    QAction* mnuSep2 = nullptr;
    QAction* mnuUpdate = nullptr;
    QAction* mnuSep3 = nullptr;
    QAction* mnuAbout = nullptr;
    QAction* mnuDonate = nullptr;

    ClickableLabel* Label14 = nullptr;

    // Input page.
    QFrame* fraMain = nullptr;
    QPushButton* cmdOpen = nullptr;
    QPushButton* cmdProceed = nullptr;
    std::array<QGroupBox*, 2> fraDetails{};
    std::array<QGroupBox*, 2> fraName{};
    std::array<QGroupBox*, 2> fraDOB{};
    std::array<QLineEdit*, 6> txtName{};
    std::array<QComboBox*, 2> cboDate{};
    std::array<QComboBox*, 2> cboMonth{};
    std::array<QComboBox*, 2> cboYear{};
    std::array<QLabel*, 23> lblLabel{};

    // Result page.
    QFrame* fraResult = nullptr;
    QTabBar* TS = nullptr;
    std::array<QFrame*, 2> fraTabs{};
    QPushButton* cmdBack = nullptr;
    QPushButton* cmdSave = nullptr;

    // Details page. Frame1 runs 1..5; index 0 is unused.
    std::array<QGroupBox*, 6> Frame1{};
    std::array<QLabel*, 16> lblResult{};
    QLabel* imgTrigram = nullptr;
    QLabel* imgUpper_Trigram = nullptr;
    QLabel* imgLower_Trigram = nullptr;
    QLabel* imgChanging_Line = nullptr;
    QLabel* imgElement = nullptr;

    // Reading page.
    QTextEdit* RTB = nullptr;
    std::array<QLabel*, 6> picLine{};

    // Offer strip.
    QFrame* fraFullBrand = nullptr;
    ClickableLabel* lblCobrand = nullptr;
    ClickableLabel* lblFullBrand = nullptr;
};

} // namespace yarrowby
