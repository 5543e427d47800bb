#include "ClassicButtonStyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOption>
#include <qdrawutil.h>

namespace yarrowby {

namespace {

// One pixel of frame round the default button, two of raised edge, one of
// face between the edge and the focus rectangle.
constexpr int FocusInset = 4;

} // namespace

// A base of the application's own kind draws everything this style leaves
// alone, so the text and the metrics stay those of the other buttons.
ClassicButtonStyle::ClassicButtonStyle() : QProxyStyle(QApplication::style()->name()) {}

void ClassicButtonStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                       QPainter* painter, const QWidget* widget) const
{
    if (element == PE_PanelButtonCommand)
        drawPanel(option, painter);
    else
        QProxyStyle::drawPrimitive(element, option, painter, widget);
}

// Some styles, Fusion among them, never draw a push button's focus
// rectangle, others only after keyboard navigation. The base draws the
// button as if unfocused and the focus is added here, so that it shows
// whenever the button holds it, also when its window has just opened.
void ClassicButtonStyle::drawControl(ControlElement element, const QStyleOption* option,
                                     QPainter* painter, const QWidget* widget) const
{
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (element != CE_PushButton || !button || !button->state.testFlag(State_HasFocus)) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    QStyleOptionButton unfocused = *button;
    unfocused.state &= ~State_HasFocus;
    QProxyStyle::drawControl(element, &unfocused, painter, widget);
    drawFocus(subElementRect(SE_PushButtonFocusRect, option, widget),
              option->palette.color(QPalette::ButtonText), painter);
}

QRect ClassicButtonStyle::subElementRect(SubElement element, const QStyleOption* option,
                                         const QWidget* widget) const
{
    if (element == SE_PushButtonFocusRect)
        return option->rect.adjusted(FocusInset, FocusInset, -FocusInset, -FocusInset);
    return QProxyStyle::subElementRect(element, option, widget);
}

// Styles such as Fusion shade the face with a gradient; here it is one plain
// colour, so that the face shows exactly the palette's Button colour.
void ClassicButtonStyle::drawPanel(const QStyleOption* option, QPainter* painter)
{
    const QPalette& palette = option->palette;
    QRect panel = option->rect;
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (button && button->features.testFlag(QStyleOptionButton::DefaultButton)) {
        qDrawPlainRect(painter, panel, palette.color(QPalette::Shadow));
        panel.adjust(1, 1, -1, -1);
    }
    const bool down = option->state & (State_Sunken | State_On);
    const QBrush face(palette.color(QPalette::Button));
    qDrawWinButton(painter, panel, palette, down, &face);
}

void ClassicButtonStyle::drawFocus(const QRect& rect, const QColor& colour, QPainter* painter)
{
    const QBrush dots(colour, Qt::Dense4Pattern);
    painter->fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), dots);
    painter->fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), dots);
    painter->fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), dots);
    painter->fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), dots);
}

} // namespace yarrowby
