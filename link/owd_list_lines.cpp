/*
 * Builds list rows from controller replies through one shared helper and reads a row's device
 * number back.
 */
#include "link/owd_list_lines.h"

#include "link/number_text.h"
#include "link/routines.h"

namespace {

QString ListRow(const QString &replyLine, qsizetype keywordLength)
{
    // Cutting last makes the 60 characters include the widened separators.
    return replyLine.mid(keywordLength).replace(u'|', QStringLiteral("  ")).left(60);
}

} // namespace

QString OwdListLine(const QString &replyLine)
{
    return ListRow(replyLine, 4);
}

QString OwdErrorLine(const QString &replyLine)
{
    return ListRow(replyLine, 6);
}

int OwdListLineDeviceNo(const QString &row)
{
    return NumberOr(TextBetween(row, QStringLiteral("_OWD"), QStringLiteral(" ")), 0);
}
