#pragma once
// A label that reports a click, for the program's link captions. A press and
// release of the left button inside the label is one click.

#include <QLabel>

namespace yarrowby {

class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickableLabel(const QString& text = {}, QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_pressed = false;
};

} // namespace yarrowby
