#pragma once

#include <QLabel>

// A one-line text that ends with an ellipsis where it is too long for its place; text() keeps the whole text.
class ElidedText : public QLabel
{
public:
    using QLabel::QLabel;

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
