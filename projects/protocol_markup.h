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

// The template's text escaped as values are: a ">" that closes no tag becomes "&gt;", and an "&" that starts no
// character reference "&amp;". Then every ">" closes a tag and every "&" starts a whole reference, so no value can
// complete a mark of the template's, such as "p>" or "&nbsp;", with its first characters.
QString TemplateTextEscaped(const QString &text);
