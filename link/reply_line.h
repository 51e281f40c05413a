#pragma once

#include <QString>

// A reply line as the parser's rows test it. Every line passes about ninety keyword tests and fires very few, so
// the line notes once which ASCII characters it holds: a keyword with a character the line lacks is ruled out
// without searching. Otherwise it is the line's text.
class ReplyLine : public QString
{
public:
    explicit ReplyLine(const QString &text);

    // The same answer as QString::contains, for a case-sensitive search.
    bool contains(QStringView keyword) const;
    // A keyword written in the code: its length is known without counting.
    template <qsizetype N>
    bool contains(const char16_t (&keyword)[N]) const
    {
        return contains(QStringView(keyword, N - 1));
    }

private:
    quint64 Present[2] = {}; // one bit for each of the characters 0 to 127
};
