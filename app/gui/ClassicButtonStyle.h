#pragma once
// The style of a push button that must show its palette's face colour as it
// is. The application's style draws the button but for two things: the
// panel, a raised edge around a face filled plainly with the palette's
// Button colour (edge shades from Light, Dark and Shadow, and a Shadow frame
// round the default button), and the focus, a dotted rectangle in the
// ButtonText colour inside the edge whenever the button holds the focus.

#include <QProxyStyle>

namespace yarrowby {

class ClassicButtonStyle : public QProxyStyle {
    Q_OBJECT
public:
    ClassicButtonStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override;

private:
    static void drawPanel(const QStyleOption* option, QPainter* painter);
    static void drawFocus(const QRect& rect, const QColor& colour, QPainter* painter);
};

} // namespace yarrowby
