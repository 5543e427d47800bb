#pragma once
// What a test reads off the real main window and how it types into it. The
// controls are found by their object names; the details and reading pages
// are taken as their texts and pictures so that two moments, or two windows,
// can be compared whole. Entries go in through the keyboard and the lists.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <QTextEdit>

#include <ostream>
#include <vector>

namespace yarrowby::testing {

// What the details page shows: the sixteen result labels and the five pictures.
struct DetailsView {
    QStringList texts;
    std::vector<QImage> pictures;
    bool operator==(const DetailsView&) const = default;
};

inline void PrintTo(const DetailsView& view, std::ostream* out)
{
    *out << view.texts.join(QStringLiteral(" | ")).toStdString();
}

// What the reading page shows: the text and the six line pictures.
struct ReadingView {
    QString text;
    std::vector<QImage> lines;
    bool operator==(const ReadingView&) const = default;
};

inline void PrintTo(const ReadingView& view, std::ostream* out)
{
    *out << view.text.left(80).toStdString();
}

// One person's entries as typed and picked on the input page.
struct TypedPerson {
    QString first;
    QString middle;
    QString last;
    QString day;
    QString month;
    QString year;
};

template <typename T = QWidget>
T* FindControl(const QWidget& window, const QString& name)
{
    T* widget = window.findChild<T*>(name);
    EXPECT_NE(widget, nullptr) << name.toStdString();
    return widget;
}

// A raised widget moves to the end of its parent's children, so of two
// stacked siblings the later one is in front.
inline bool InFront(const QWidget& window, const QString& front, const QString& behind)
{
    const QWidget* a = FindControl(window, front);
    const QWidget* b = FindControl(window, behind);
    const QObjectList& siblings = a->parent()->children();
    return siblings.indexOf(a) > siblings.indexOf(b);
}

inline QImage ShownPicture(const QWidget& window, const QString& box)
{
    return FindControl<QLabel>(window, box)->pixmap().toImage();
}

inline DetailsView ShownDetails(const QWidget& window)
{
    DetailsView view;
    for (int i = 0; i < 16; ++i)
        view.texts << FindControl<QLabel>(window, QStringLiteral("lblResult_%1").arg(i))->text();
    for (const char* box : {"imgTrigram", "imgUpper_Trigram", "imgLower_Trigram",
                            "imgChanging_Line", "imgElement"})
        view.pictures.push_back(ShownPicture(window, QLatin1String(box)));
    return view;
}

inline ReadingView ShownReading(const QWidget& window)
{
    ReadingView view{FindControl<QTextEdit>(window, QStringLiteral("RTB"))->toPlainText(), {}};
    for (int line = 0; line < 6; ++line)
        view.lines.push_back(ShownPicture(window, QStringLiteral("picLine_%1").arg(line)));
    return view;
}

// Replaces the text of name box `box` (txtName_0 .. txtName_5) by typing.
inline void TypeName(const QWidget& window, int box, const QString& text)
{
    auto* edit = FindControl<QLineEdit>(window, QStringLiteral("txtName_%1").arg(box));
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// Selects `item` in the list named `list`_`person`, such as cboYear_1.
inline void PickItem(const QWidget& window, const char* list, int person, const QString& item)
{
    auto* box = FindControl<QComboBox>(
        window, QStringLiteral("%1_%2").arg(QLatin1String(list)).arg(person));
    const int position = box->findText(item);
    ASSERT_GE(position, 0) << item.toStdString();
    box->setCurrentIndex(position);
}

// Person 0 is the user, 1 the partner.
inline void EnterPerson(const QWidget& window, int person, const TypedPerson& p)
{
    TypeName(window, 3 * person, p.first);
    TypeName(window, 3 * person + 1, p.middle);
    TypeName(window, 3 * person + 2, p.last);
    PickItem(window, "cboDate", person, p.day);
    PickItem(window, "cboMonth", person, p.month);
    PickItem(window, "cboYear", person, p.year);
}

} // namespace yarrowby::testing
