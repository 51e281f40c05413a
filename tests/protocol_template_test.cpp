#include <QImage>
#include <QLocale>
#include <QTest>

#include "projects/protocol_placeholders.h"
#include "projects/protocol_progress.h"
#include "projects/protocol_template_preprocessing.h"
#include "projects/protocol_template_scanner.h"
#include "recording_canvas.h"

// The template scanner and the layout, seen through the draw calls they make. Positions are PDF points with
// y up from the bottom of the 842 pt page; horizontal ones are the template's times 1.1.
class ProtocolTemplateTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void preprocessing_data();
    void preprocessing();
    void tableRows_cellGeometryAndFallbacks();
    void cellBackground_data();
    void cellBackground();
    void cellLines_threeParagraphsOrTwoBreaksShareBaselines();
    void cellLines_moreThanAHundredAreAllDrawn();
    void paragraphWithStyledSpan_textTakenOnceWithoutClosingTags_data();
    void paragraphWithStyledSpan_textTakenOnceWithoutClosingTags();
    void freeParagraphs_fromTopMarginWithoutLogo();
    void paragraphText_valueEscapesDecodedOnceAfterTheTags();
    void values_onlyEverText_data();
    void values_onlyEverText();
    void styleNumbers_bounded_data();
    void styleNumbers_bounded();
    void logo_widerThanPage_scaledAndContentBelow();
    void cellPastBottomMargin_continuesOnNewPageBelowLogo();
    void rowSpan_bottomBorderRemovedAndSidesDrawnAcrossRows();
    void sampleTemplate_sameLayoutUnderGermanAndEnglishLocale();
};

namespace {

QString Paragraph(const QString &style, const QString &text)
{
    return "<p class=MsoNormal style='" + style + "'>" + text + "<o:p></o:p></p>\r\n";
}

QString Cell(const QString &style, const QString &content = {})
{
    return "<td valign=top style='" + style + "'>\r\n" + content + "</td>\r\n";
}

QString Row(const QString &style, const QString &cells)
{
    return "<tr style='" + style + "'>\r\n" + cells + "</tr>\r\n";
}

QString Table(const QString &rows)
{
    return "<table class=MsoTableGrid border=1 cellspacing=0 cellpadding=0>\r\n" + rows + "</table>\r\n";
}

QList<DrawCall> Render(const QString &html, const QImage &logo = {}, const PlaceholderFill &fill = {})
{
    RecordingCanvas canvas;
    ProtocolTemplateScanner(canvas, logo).ScanneHtmlNeu(html, ProtocolProgress(), fill);
    return canvas.Calls;
}

QImage Logo(int width, int height)
{
    QImage logo(width, height, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    return logo;
}

DrawCall Fill(const QRectF &rectangle, const QColor &colour = Qt::white)
{
    return {.What = DrawCall::Fill, .Rectangle = rectangle, .Colour = colour};
}

DrawCall Stroke(const QRectF &rectangle)
{
    return {.What = DrawCall::Stroke, .Rectangle = rectangle};
}

DrawCall Line(const QPointF &from, const QPointF &to, const QColor &colour)
{
    return {.What = DrawCall::Line, .From = from, .To = to, .Colour = colour};
}

DrawCall Text(const QPointF &at, const QString &words, double size = 10, bool bold = false)
{
    return {.What = DrawCall::Text, .From = at, .Words = words, .FontSize = size, .Bold = bold};
}

DrawCall Image(const QRectF &rectangle, QSize size)
{
    return {.What = DrawCall::Image, .Rectangle = rectangle, .ImageSize = size};
}

QList<DrawCall> Only(const QList<DrawCall> &calls, DrawCall::Kind kind)
{
    QList<DrawCall> found;
    for (const DrawCall &call : calls)
        if (call.What == kind)
            found.append(call);
    return found;
}

} // namespace

void ProtocolTemplateTest::preprocessing_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("prepared");

    QTest::newRow("no body: line ends and blank runs") << "<p>a\r\n\r\n  b</p>"
                                                       << "<p>a b </p>";
    QTest::newRow("head cut with the < of body, </P> in any case")
        << "<head><title>x</title></head><body lang=DE>\n<p>a</P>"
        << "body lang=DE&gt; <p>a </p>";
    QTest::newRow("a > that closes no tag is text") << "<p style='x'>a > b</p>"
                                                     << "<p style='x'>a &gt; b </p>";
    QTest::newRow("an & that starts no reference is text")
        << "<p title='&'>a & b &nbsp; &#160; &#x41; &amp &{DATE}&</p>"
        << "<p title='&'>a &amp; b &nbsp; &#160; &#x41; &amp;amp &amp;{DATE}&amp; </p>";
    QTest::newRow("conditional block, the tag before it kept")
        << "<p style='x'><![if !supportLists]>-<![endif]>Text</p>"
        << "<p style='x'>Text </p>";
    QTest::newRow("two conditional blocks") << "a<![if x]>1<![endif]>b<![if y]>2<![endif]>c"
                                            << "abc";
    QTest::newRow("unterminated conditional block stays") << "a <![endif]> b<![if x]>c"
                                                          << "a <![endif]> b<![if x]>c";
    QTest::newRow("font span") << "a<span style='font-family:Symbol'>x</span>b"
                               << "ab";
    QTest::newRow("font span with an inner span")
        << "a<span style='font-family:Symbol'>1<span lang=DE>2</span>3</span>b"
        << "ab";
    QTest::newRow("unterminated font span stays") << "a<span style='font-family:Symbol'>x"
                                                  << "a<span style='font-family:Symbol'>x";
    QTest::newRow("highlight span") << "a<span style='background:yellow'>x</span>b"
                                    << "ab";
    QTest::newRow("class span") << "a<span class=SpellE>x</span>b <span class=GramE>y</span>c"
                                << "ab c";
    QTest::newRow("unterminated class span stays") << "a<span class=SpellE>x"
                                                   << "a<span class=SpellE>x";
}

void ProtocolTemplateTest::preprocessing()
{
    QFETCH(QString, html);
    QFETCH(QString, prepared);
    QCOMPARE(PreprocessProtocolTemplate(html), prepared);
}

// Rows of 20 with cells of 20 are drawn 17 high, each row 17 below the one before; a width in another unit keeps
// the previous width, a cell without a height takes the row's, and the inset stays until a padding changes it.
void ProtocolTemplateTest::tableRows_cellGeometryAndFallbacks()
{
    const QString cellText = Paragraph("font-size:10.0pt", "A");
    const QString html =
        Table(Row("height:20.0pt", Cell("width:100.0pt;padding:0cm 5.4pt 0cm 5.4pt;height:20.0pt", cellText)) +
              Row("height:20.0pt", Cell("width:100.0pt;height:20.0pt", Paragraph("font-size:10.0pt", "B"))) +
              Row("height:25.0pt", Cell("width:3.5cm", Paragraph("font-size:10.0pt", "C"))));

    const double textX = (20 + 5.4) * 1.1;
    const QRectF first(22, 842 - 10 - 17, 110, 17), second(22, 842 - 27 - 17, 110, 17),
        third(22, 842 - 44 - 25, 110, 25);
    const QList<DrawCall> expected = {
        Fill(first),  Stroke(first),  Text({textX, 815 + 1 + 8 - 6}, "A"),
        Fill(second), Stroke(second), Text({textX, 798 + 1 + 8 - 6}, "B"),
        Fill(third),  Stroke(third),  Text({textX, 773 + 1 + 12 - 6}, "C"),
    };
    QCOMPARE(Render(html), expected);
}

void ProtocolTemplateTest::cellBackground_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QColor>("fill");

    QTest::newRow("light grey") << "width:100.0pt;background:#D9D9D9;height:20.0pt" << QColor(0xD9, 0xD9, 0xD9);
    QTest::newRow("red") << "width:100.0pt;background:#FF0000;height:20.0pt" << QColor(Qt::red);
    QTest::newRow("no ; after the colour") << "width:100.0pt;height:20.0pt;background:#FF0000" << QColor(Qt::white);
    QTest::newRow("not hexadecimal") << "width:100.0pt;background:#RED;height:20.0pt" << QColor(Qt::white);
    QTest::newRow("none") << "width:100.0pt;height:20.0pt" << QColor(Qt::white);
}

void ProtocolTemplateTest::cellBackground()
{
    QFETCH(QString, style);
    QFETCH(QColor, fill);
    const QList<DrawCall> fills = Only(Render(Table(Row("height:20.0pt", Cell(style)))), DrawCall::Fill);
    QCOMPARE(fills, QList<DrawCall>({Fill(QRectF(22, 815, 110, 17), fill)}));
}

// Three lines in a cell 40 high are centred as a block, 13 apart, and drawn from the last to the first.
void ProtocolTemplateTest::cellLines_threeParagraphsOrTwoBreaksShareBaselines()
{
    const QString style = "width:100.0pt;height:43.0pt";
    const QString threeParagraphs = Paragraph("font-size:10.0pt", "eins") + Paragraph("font-size:10.0pt", "zwei") +
                                    Paragraph("font-size:10.0pt", "drei");
    const QString twoBreaks = Paragraph("font-size:10.0pt", "eins<br>zwei<br>drei");

    const double base = 842 - 10 - 40 + 1 + 20 - 6;
    const QList<DrawCall> expected = {Text({22, base - 13}, "drei"), Text({22, base}, "zwei"),
                                      Text({22, base + 13}, "eins")};
    QCOMPARE(Only(Render(Table(Row("", Cell(style, threeParagraphs)))), DrawCall::Text), expected);
    QCOMPARE(Only(Render(Table(Row("", Cell(style, twoBreaks)))), DrawCall::Text), expected);
}

void ProtocolTemplateTest::cellLines_moreThanAHundredAreAllDrawn()
{
    QStringList lines;
    for (int n = 1; n <= 150; ++n)
        lines << QString::number(n);
    const QList<DrawCall> texts = Only(
        Render(Table(Row("", Cell("width:100.0pt;height:43.0pt", Paragraph("font-size:10.0pt", lines.join("<br>")))))),
        DrawCall::Text);
    QCOMPARE(texts.size(), 150);
    QCOMPARE(texts.first().Words, QString("150"));
    QCOMPARE(texts.last().Words, QString("1"));
    QCOMPARE(texts.last().From.y() - texts.first().From.y(), 149 * 13.0);
}

void ProtocolTemplateTest::paragraphWithStyledSpan_textTakenOnceWithoutClosingTags_data()
{
    QTest::addColumn<bool>("inCell");
    QTest::addColumn<DrawCall>("text");

    // In a cell the span's font size applies to the cell's text (never bold); a free paragraph is drawn at its own
    // style, bold for its <b>.
    QTest::newRow("in a cell") << true << Text({22, 815 + 1 + 8 - 6}, "Fett und Text ", 8);
    QTest::newRow("free paragraph") << false << Text({22, 842 - 10 - 10}, "Fett und Text ", 10, true);
}

void ProtocolTemplateTest::paragraphWithStyledSpan_textTakenOnceWithoutClosingTags()
{
    QFETCH(bool, inCell);
    QFETCH(DrawCall, text);
    const QString paragraph =
        "<p class=MsoNormal style='font-size:10.0pt'><span style='font-size:8.0pt'><b>Fett</b> und Text</span></p>\r\n";
    const QString html = inCell ? Table(Row("", Cell("width:100.0pt;height:20.0pt", paragraph))) : paragraph;
    QCOMPARE(Only(Render(html), DrawCall::Text), QList<DrawCall>({text}));
}

// Without a logo the first page starts at the top margin. Only styled paragraphs with attributes are drawn, each
// line of one a line height below the other and the next paragraph two line heights below its last line.
void ProtocolTemplateTest::freeParagraphs_fromTopMarginWithoutLogo()
{
    const QString html = Paragraph("font-size:12.0pt", "<b>Titel</b>") + Paragraph("font-size:9.0pt", "eins<br>zwei") +
                         "<p class=MsoNormal>ohne Stil<o:p></o:p></p>\r\n<p>ohne Attribute</p>\r\n" +
                         Paragraph("font-size:9.0pt", "&nbsp;Grüße Ω");
    const QList<DrawCall> expected = {
        Text({22, 842 - 10 - 12}, "Titel", 12, true),
        Text({22, 842 - 40 - 9}, "eins", 9),
        Text({22, 842 - 40 - 9 - 12}, "zwei", 9),
        Text({22, 842 - 76 - 9}, "&nbsp;Grüße Ω", 9),
    };
    QCOMPARE(Render(html), expected);
}

// Placeholder values come escaped: their "&lt;", "&gt;" and "&amp;" are drawn as the characters, once, and an
// escaped tag neither turns the text bold nor goes as a tag. Other references stay as they are written.
void ProtocolTemplateTest::paragraphText_valueEscapesDecodedOnceAfterTheTags()
{
    const QString html = Paragraph("font-size:9.0pt", "&lt;b&gt;A &amp;amp; B&lt;/b&gt; &amp;nbsp;&nbsp;&lt;");
    QCOMPARE(Render(html), QList<DrawCall>{Text({22, 842 - 10 - 9}, "<b>A &amp; B</b> &nbsp;&nbsp;<", 9)});
}

void ProtocolTemplateTest::values_onlyEverText_data()
{
    QTest::addColumn<QString>("value");

    for (const char *value : {"x rowspan=3 y", "style='font-size:40.0pt'>", "style='font-size:2147483647.0pt'",
                              "style='height:300.0pt;width:300.0pt;background:#FF0000;'", "<b>fett</b>", "&lt;b&gt;",
                              "{DATE}", "</td></tr><tr><td rowspan=2>", "'> p> </p> <p class=x style='font-size:30.0pt'>",
                              "Lifestyle", "&nbsp; <o:p>", "nbsp;"})
        QTest::newRow(value) << QString(value);
}

// A value stands in a free paragraph, in a cell beside a spanning cell and in the spanning cell, in a cell with a
// template line break, and in paragraphs without a style (whose class text runs on to the next style of the markup
// and finds the empty paragraph after it), one of them after a bare "&". Whatever it holds, everything is drawn
// where a plain value puts it, and the value shows as typed.
void ProtocolTemplateTest::values_onlyEverText()
{
    QFETCH(QString, value);
    const QString html =
        Paragraph("font-size:12.0pt", "Wert: {V}") +
        Table(Row("height:20.0pt", Cell("width:100.0pt;height:20.0pt", Paragraph("font-size:9.0pt", "Zelle {V}")) +
                                       "<td rowspan=2 valign=top style='width:50.0pt;height:43.0pt'>\r\n" +
                                       Paragraph("font-size:9.0pt", "Spanne {V}") + "</td>\r\n") +
              Row("height:20.0pt",
                  Cell("width:100.0pt;height:20.0pt", Paragraph("font-size:9.0pt", "Zeile {V}<br>zwei")))) +
        "<p class=MsoNormal>Ohne Stil {V}<o:p></o:p></p>\r\n<p class=MsoNormal><o:p>&{V}</o:p></p>\r\n" +
        "<p class=MsoNormal><o:p>&nbsp;</o:p></p>\r\n" +
        Paragraph("font-size:10.0pt", "Ende {V}");
    const auto filledWith = [](const QString &shown) -> PlaceholderFill {
        return [shown](const QString &text) {
            return ReplacePlaceholders(text, {{"{V}", ProtocolText(shown)}, {"{DATE}", "01.02.2026"}});
        };
    };

    const QList<DrawCall> plain = Render(html, {}, filledWith("Klartext"));
    const QList<DrawCall> hostile = Render(html, {}, filledWith(value));
    QCOMPARE(Geometry(hostile), Geometry(plain));
    QCOMPARE(Words(hostile), Words(plain).replaceInStrings("Klartext", value));
}

void ProtocolTemplateTest::styleNumbers_bounded_data()
{
    QTest::addColumn<QString>("cellStyle");
    QTest::addColumn<QString>("paragraphStyle");
    QTest::addColumn<QRectF>("cell");
    QTest::addColumn<double>("fontSize");
    QTest::addColumn<double>("textX");

    const QString plainCell = "width:100.0pt;height:20.0pt";
    const QRectF plain(22, 815, 110, 17);
    QTest::newRow("font size at the int limit") << plainCell << "font-size:2147483647.0pt" << plain << 72.0 << 22.0;
    QTest::newRow("font size 0") << plainCell << "font-size:0.0pt" << plain << 4.0 << 22.0;
    QTest::newRow("negative font size") << plainCell << "font-size:-8.0pt" << plain << 4.0 << 22.0;
    QTest::newRow("font size beyond int: the table's") << plainCell << "font-size:99999999999.0pt" << plain << 10.0
                                                       << 22.0;
    QTest::newRow("huge lengths") << "width:1e300pt;height:1e300pt;padding:0cm 1e300pt 0cm 1e300pt"
                                  << "font-size:9.0pt" << QRectF(22, 842 - 10 - 9997, 11000, 9997) << 9.0
                                  << 11022.0;
    QTest::newRow("negative lengths: no width, the row's height, no inset")
        << "width:-50.0pt;height:-20.0pt;padding:0cm -5.4pt 0cm -5.4pt"
        << "font-size:9.0pt" << QRectF(22, 812, 0, 20) << 9.0 << 22.0;
}

// Font sizes are bounded to 4 to 72 pt, lengths to 0 to 10,000 pt: no number in a style overflows the layout's
// arithmetic or hides a cell's text.
void ProtocolTemplateTest::styleNumbers_bounded()
{
    QFETCH(QString, cellStyle);
    QFETCH(QString, paragraphStyle);
    QFETCH(QRectF, cell);
    QFETCH(double, fontSize);
    QFETCH(double, textX);
    const QList<DrawCall> calls =
        Render(Table(Row("height:20.0pt", Cell(cellStyle, Paragraph(paragraphStyle, "A")))));
    QCOMPARE(Only(calls, DrawCall::Fill), QList<DrawCall>{Fill(cell)});
    const QList<DrawCall> texts = Only(calls, DrawCall::Text);
    QCOMPARE(texts.size(), 1);
    QCOMPARE(texts[0].FontSize, fontSize);
    QCOMPARE(texts[0].From.x(), textX);
}

void ProtocolTemplateTest::logo_widerThanPage_scaledAndContentBelow()
{
    const QList<DrawCall> calls = Render(Paragraph("font-size:10.0pt", "Text"), Logo(800, 200));
    const double height = 200 * 555.0 / 800;
    const QList<DrawCall> expected = {
        Image(QRectF(20, 842 - 10 - height, 555, height), QSize(800, 200)),
        Text({22, 842 - (10 + height + 12 - 22) - 10}, "Text"),
    };
    QCOMPARE(calls, expected);
}

// Rows of 100 starting 50 from the top (logo 50 high): the eighth would reach below 817, so it goes to a new page
// with the logo, below it and at the same horizontal positions.
void ProtocolTemplateTest::cellPastBottomMargin_continuesOnNewPageBelowLogo()
{
    QString rows;
    for (int n = 0; n < 8; ++n)
        rows += Row("", Cell("width:100.0pt;height:103.0pt") + Cell("width:200.0pt;height:103.0pt"));
    const QList<DrawCall> calls = Render(Table(rows), Logo(100, 50));

    const qsizetype page = calls.indexOf(DrawCall{.What = DrawCall::Page});
    QVERIFY(page > 0);
    QCOMPARE(Only(calls, DrawCall::Page).size(), 1);
    QCOMPARE(Only(calls.first(page), DrawCall::Fill).size(), 14);
    QCOMPARE(Only(calls.first(page), DrawCall::Fill).last().Rectangle, QRectF(132, 842 - 650 - 100, 220, 100));
    const QList<DrawCall> expected = {
        Image(QRectF(475, 782, 100, 50), QSize(100, 50)),
        Fill(QRectF(22, 842 - 72 - 100, 110, 100)),
        Fill(QRectF(132, 842 - 72 - 100, 220, 100)),
    };
    QCOMPARE(Only(calls.mid(page + 1), DrawCall::Image) + Only(calls.mid(page + 1), DrawCall::Fill), expected);
}

// A cell spanning two rows in the last column loses its bottom border; once the next row's first cell is drawn,
// the span's sides are drawn from its top down past that cell.
void ProtocolTemplateTest::rowSpan_bottomBorderRemovedAndSidesDrawnAcrossRows()
{
    const QString spanning = "<td rowspan=2 valign=top style='width:50.0pt;height:23.0pt'>\r\n</td>\r\n";
    const QString html =
        Table(Row("", Cell("width:100.0pt;height:23.0pt") + spanning) + Row("", Cell("width:100.0pt;height:23.0pt")));
    const QList<DrawCall> calls = Render(html);

    QCOMPARE(Only(calls, DrawCall::Fill),
             QList<DrawCall>(
                 {Fill(QRectF(22, 812, 110, 20)), Fill(QRectF(132, 812, 55, 20)), Fill(QRectF(22, 792, 110, 20))}));
    const QList<DrawCall> expected = {
        Line({132, 812}, {187, 812}, Qt::white),
        Line({132, 832}, {132, 842 - 50 - 2 - 2}, Qt::black),
        Line({187, 832}, {187, 842 - 50 - 2 - 2}, Qt::black),
    };
    QCOMPARE(Only(calls, DrawCall::Line), expected);
}

// Style numbers have a decimal point under every regional setting.
void ProtocolTemplateTest::sampleTemplate_sameLayoutUnderGermanAndEnglishLocale()
{
    QFile file(QFINDTESTDATA("fixtures/protocol_sample.html"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    const QImage logo(QFINDTESTDATA("fixtures/protocol_logo.jpg"));
    QVERIFY(!logo.isNull());

    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QList<DrawCall> german = Render(html, logo);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QList<DrawCall> english = Render(html, logo);

    QCOMPARE(german, english);
    // The first cell: 150 pt wide, 20 high less 3, below the logo (60) and three free paragraphs (34 + 24 + 24).
    QCOMPARE(Only(german, DrawCall::Fill).first(), Fill(QRectF(22, 842 - 142 - 17, 165, 17), QColor(0xD9, 0xD9, 0xD9)));
}

QTEST_MAIN(ProtocolTemplateTest)
#include "protocol_template_test.moc"
