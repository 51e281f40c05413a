#pragma once

#include <QStringList>

class CommandMemo;

inline const QString SeparationLine = QStringLiteral("---");

// The lines one batch of received text adds to a command memo, added at the end of the batch.
class MemoBatch
{
public:
    void Add(const QString &line);
    // Adds the collected lines to memo and keeps its last CommandMemoMaxLines lines. When showEnd, the memo shows
    // the end of its text, with the separation line behind it when separate.
    void AppendTo(CommandMemo *memo, bool showEnd, bool separate);

private:
    QStringList Lines;
};
