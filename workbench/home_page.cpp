/*
 * Builds the start page in one pass: a contact group on the left, a picture to its right and a
 * bottom row with the version text and three buttons. Two local helpers make the contact labels,
 * and the order in which they are called is the order on screen. The labels of the group start
 * without text and are public members, so other code can fill them later.
 */
#include "workbench/home_page.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "workbench/named_controls.h"

HomePage::HomePage(QWidget *parent)
    : Page("TabItem1", parent)
{
    ContactGroup = AddGroup("CONTACT", 0, 0);
    auto *contact = new QVBoxLayout(ContactGroup);
    // Adds the label to the layout at once, which is why Text12 is made after Text15: it stands
    // below it.
    const auto text = [this, contact](const char *name) {
        auto *label = Named(new QLabel(ContactGroup), name);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        contact->addWidget(label);
        return label;
    };
    // Builds on text, then sets bold on a copy of the font, because font() gives read-only access.
    const auto heading = [&text](const char *name) {
        QLabel *label = text(name);
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        return label;
    };
    Text9 = heading("Text9");
    Text2 = text("Text2");
    Text79 = text("Text79");
    Text81 = text("Text81");
    Text82 = text("Text82");
    contact->addSpacing(12);
    Text3 = heading("Text3");
    Text5 = text("Text5");
    Text7 = text("Text7");
    Text8 = text("Text8");
    contact->addSpacing(12);
    Text10 = heading("Text10");
    Text11 = text("Text11");
    Text13 = text("Text13");
    Text15 = text("Text15");
    Text12 = text("Text12");
    for (QLabel *link : {Text81, Text5, Text12})
        link->setCursor(Qt::PointingHandCursor);
    contact->addSpacing(12);

    auto *video = new QHBoxLayout;
    Image4 = Named(new QLabel(ContactGroup), "Image4");
    Image4->setPixmap(style()->standardIcon(QStyle::SP_MediaPlay).pixmap(24, 24));
    Image4->setCursor(Qt::PointingHandCursor);
    Text85 = Named(new QLabel(ContactGroup), "Text85");
    video->addWidget(Image4);
    video->addWidget(Text85, 1);
    contact->addLayout(video);
    // Takes the spare height below the video line, so that the contact lines stay together at the
    // top.
    contact->addStretch();

    Image2 = Named(new QLabel(this), "Image2");
    Image2->setAlignment(Qt::AlignCenter);
    Grid->addWidget(Image2, 0, 1);
    Grid->setColumnStretch(1, 1);

    Text14 = Named(new QLabel("VELANTOR VERSION: ", this), "Text14");
    Button91 = Named(new QPushButton("VELANTOR DOWNLOAD", this), "Button91");
    Button1 = Named(new QPushButton("SHOW TERMS", this), "Button1");
    Button92 = Named(new QPushButton("VELANTOR UPDATE", this), "Button92");
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(Text14, 1);
    bottom->addWidget(Button91);
    bottom->addWidget(Button1);
    bottom->addWidget(Button92);
    // Spans both columns, below the group and the picture.
    Grid->addLayout(bottom, 1, 0, 1, 2);
}
