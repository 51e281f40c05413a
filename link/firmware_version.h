#pragma once

#include <QString>

// A controller firmware version such as "V1.24_100": major 124, build 100. Versions order by major, then build.
struct FirmwareVersion
{
    int Major = 0;
    int Build = 0;

    auto operator<=>(const FirmwareVersion &) const = default;
};

// The one reading of a version text, shared by the controller's own report and the online check, so both sides
// compare alike.
// Major: the text after the first "V" up to the next "_" (to the end when no "_" follows), with its first "." and
// then its first "," removed, as a whole number; 0 when it is none.
// Build: all digits right after the first "_" ("V1.24_100" is newer than "V1.24_99"); without "_", the digits at
// the start of the text (a bare "38" is build 38); 0 when there are none or too many to hold.
FirmwareVersion ParseFirmwareVersion(const QString &text);
