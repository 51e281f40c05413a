/*
 * Filters a copy of the text, closing the gaps.
 */
#include "link/command_value.h"

QString CommandValue(const QString &text)
{
    QString value = text;
    // Tabs go too: "1\t2" becomes "12".
    value.removeIf([](QChar c) { return c.category() == QChar::Other_Control; });
    return value;
}
