#include "protocol_template_preprocessing.h"

#include "protocol_markup.h"

namespace {

const QString SpanClose = QStringLiteral("span>");

QString FromBody(const QString &html)
{
    const qsizetype body = html.indexOf(QLatin1String("<body"));
    return body < 0 ? html : html.mid(body + 1);
}

// Line ends become blanks and every run of blanks one blank.
QString OnOneLine(const QString &text)
{
    QString line;
    line.reserve(text.size());
    for (QChar c : text) {
        if (c == u'\n' || c == u'\r')
            c = u' ';
        if (c != u' ' || !line.endsWith(u' '))
            line.append(c);
    }
    return line;
}

// Each "<![if" through the "<![endif]>" that follows it. The character in front belongs to what precedes the
// block, often the ">" closing the paragraph's tag.
void RemoveConditionalBlocks(QString &text)
{
    const QLatin1String open("<![if"), close("<![endif]>");
    qsizetype from = 0;
    for (qsizetype at = text.indexOf(open); at >= 0; at = text.indexOf(open, from)) {
        const qsizetype end = text.indexOf(close, at);
        if (end < 0)
            return;
        text.remove(at, end + close.size() - at);
        // A mark can only reappear across the joint of the removal.
        from = qMax<qsizetype>(0, at - open.size() + 1);
    }
}

// Each span opened by `mark`, with its content, through the "span>" that closes it. With `nested`, one span opened
// inside it is taken along and the removal runs through the closing after the inner one's.
void RemoveSpans(QString &text, const QString &mark, bool nested)
{
    qsizetype from = 0;
    for (qsizetype at = text.indexOf(mark); at >= 0; at = text.indexOf(mark, from)) {
        qsizetype close = text.indexOf(SpanClose, at + mark.size());
        const qsizetype inner = text.indexOf(QLatin1String("<span"), at + 1);
        if (nested && close >= 0 && inner >= 0 && inner < close)
            close = text.indexOf(SpanClose, close + SpanClose.size());
        if (close < 0)
            return;
        text.remove(at, close + SpanClose.size() - at);
        from = qMax<qsizetype>(0, at - mark.size() + 1);
    }
}

} // namespace

QString PreprocessProtocolTemplate(const QString &html)
{
    QString text = OnOneLine(FromBody(html));
    text.replace(QLatin1String("</p>"), QLatin1String(" </p>"), Qt::CaseInsensitive);
    RemoveConditionalBlocks(text);
    RemoveSpans(text, QStringLiteral("<span style='font-family:"), true);
    RemoveSpans(text, QStringLiteral("<span style='background:"), false);
    RemoveSpans(text, QStringLiteral("<span class="), false);
    return TemplateTextEscaped(text);
}
