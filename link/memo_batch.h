#pragma once

#include <QStringList>

class QPlainTextEdit;

// The command memos keep this many lines, oldest removed first; a separation line may stand behind them.
inline constexpr int CommandMemoMaxLines = 500;
inline const QString SeparationLine = QStringLiteral("---");

// The lines one batch of received text adds to a command memo. They go in with one edit at the end of the batch,
// and nothing is laid out for it: laying the memo's text out line by line costs far more than everything else a
// reply line does. What is shown is laid out when it is painted.
class MemoBatch
{
public:
    void Add(const QString &line);
    // Adds the collected lines to memo and keeps its last CommandMemoMaxLines lines. When showEnd, the memo shows
    // the end of its text, with the separation line behind it when separate.
    void AppendTo(QPlainTextEdit *memo, bool showEnd, bool separate);

private:
    QStringList Lines;
};
