#pragma once

#include <QList>
#include <QString>
#include <QStringView>
#include <utility>

// Where the tags of a protocol text stand: a tag runs from a "<" through the next ">", or to the end of the text
// when none follows. Everything else is text, the template's own and the placeholder values alike. Values hold no
// "<" or ">" (they are escaped), so they never open, close or stand inside a tag; reading attributes and marks only
// inside tags therefore keeps a value from ever being read as markup.
class ProtocolTags
{
public:
    ProtocolTags() = default;
    explicit ProtocolTags(const QString &text);

    // The rest of the tag that holds position `at`, from `at` through the tag's ">"; empty when `at` is in text.
    QStringView TagFrom(qsizetype at) const;
    // The first `mark` at or after `from` that stands inside a tag; -1 when there is none.
    qsizetype IndexOf(QStringView mark, qsizetype from) const;

private:
    // The index of the first tag that ends after `at`.
    qsizetype FirstTagEndingAfter(qsizetype at) const;

    QString Text;
    QList<std::pair<qsizetype, qsizetype>> Tags; // each from its "<" up to the position after its ">", in order
};

// A ">" that closes no tag is text: it becomes "&gt;", as a value's does, so that every ">" left closes a tag and
// no value can pair with a ">" of the template's text into a mark such as "'>" or "p>".
QString TextGreaterThanEscaped(const QString &text);
