#pragma once

#include <QString>

// "V" major "." minor " R" release "." build, e.g. 2.0.1.28 gives "V2.0 R1.28".
QString VersionText(int major, int minor, int release, int build);
