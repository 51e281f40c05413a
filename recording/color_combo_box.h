#pragma once

#include <QComboBox>

// A choice of named colours, each shown with its swatch. Its value is an ARGB colour; a colour that is not one of
// the named ones is added as an item of its own, so any stored colour comes back exactly. Nothing is chosen at
// first (colour 0).
class ColorComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit ColorComboBox(QWidget *parent = nullptr);

    quint32 Color() const;
    // Selects the colour; the change signal fires as for a user's choice when it differs.
    void SetColor(quint32 argb);

signals:
    void ColorChanged();

private:
    int AddColour(const QString &name, quint32 argb);
};
