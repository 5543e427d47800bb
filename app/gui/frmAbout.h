#pragma once
// The about box: names the program, describes it, offers the fully branded
// copy and links to the maker's home page. It is built the same way every
// time and sets nothing at run time; the two link labels hand their address
// to the services seam, and OK, Enter, Escape or the close box close it.

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace yarrowby {

class ClickableLabel;
class Services;

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(Services& services, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void setupWindow();
    void setupIcon();
    void setupTexts();
    void setupLinks();
    void setupLine();
    void setupButton();

    // A page that cannot be opened shows nothing; the box goes on.
    void lblHomePage_Click();
    void lblCobrand_Click();
    void cmdOK_Click();

    Services& m_services;

    QLabel* picIcon = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label1 = nullptr;
    ClickableLabel* lblHomePage = nullptr;
    QLabel* Label3 = nullptr;
    ClickableLabel* lblCobrand = nullptr;
    QFrame* Line2 = nullptr;
    QPushButton* cmdOK = nullptr;
};

} // namespace yarrowby
