/*
 * Formats four version numbers as one label, without zero padding.
 */
#include "workbench/version_text.h"

QString VersionText(int major, int minor, int release, int build)
{
    return QStringLiteral("V%1.%2 R%3.%4").arg(major).arg(minor).arg(release).arg(build);
}
