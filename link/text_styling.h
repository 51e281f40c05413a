#pragma once

#include <QString>
#include <QtGlobal>

class QComboBox;
class QFont;
class QListWidgetItem;
class QTableWidgetItem;
class QWidget;

// Colours are ARGB values as the program states them (0xFFFF0000 is opaque red). Fonts and colours go
// through the widget's font and palette, so a style sheet of the widget must not set them.

// Family, size in whole points and text colour; bold when styleText contains "Bold", otherwise no
// emphasis at all.
void SetTextFont(QWidget *control, const QString &family, int size, quint32 argb, const QString &styleText);
void SetTextFont(QListWidgetItem *item, const QString &family, int size, quint32 argb, const QString &styleText);
void SetTextFont(QTableWidgetItem *item, const QString &family, int size, quint32 argb, const QString &styleText);
// The font that SetTextFont gives, made from font.
QFont StyledFont(QFont font, const QString &family, int size, const QString &styleText);

// Family, size and colour of every item of the list; each item keeps its weight and slant. The drop-down list is
// made wide enough for the items in their font.
void SetComboItemsFont(QComboBox *combo, const QString &family, quint32 argb, qreal size);

// A vertical gradient from color1 to color2 over the whole control with a one-pixel stroke around it.
// It replaces the control's own style sheet; children are not affected.
void AddGradientBackground(QWidget *control, quint32 color1, quint32 color2, quint32 strokeColor);

// The text colour: the text role of editors, combo boxes and lists, the button text of buttons, the
// window text of everything else. SetTextColor sets all three roles.
quint32 TextColor(const QWidget *control);
void SetTextColor(QWidget *control, quint32 argb);
