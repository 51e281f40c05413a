#pragma once

#include <QString>
#include <optional>

class IniFile;

// The copies of registration.ini: the delivered defaults beside the program, and the user's own copy, which is
// read after them, so that its values win.
enum class SettingsCopy { Default, User };

// A colour of the settings: a whole number (decimal, or hexadecimal after "$") made opaque, white for any other
// text, defaultRgb when the key is missing.
quint32 ReadColour(const IniFile &ini, const QString &section, const QString &key, quint32 defaultRgb);

// The rules below compare exactly, so a value in other letters or spelling chooses nothing.
enum class Protocol { Tcp, Udp };
// "UDP" or "TCP"; a missing key chooses TCP.
std::optional<Protocol> ReadProtocol(const IniFile &ini);
// The item of the view-mode list: 0 "MINIMUM", 1 "NORMAL", 2 "EXPERT". A missing key gives MINIMUM from the
// defaults and NORMAL from the user copy.
std::optional<int> ReadViewItem(const IniFile &ini, SettingsCopy copy);
// The item of the documentation-language list: 0 "DOKU DEUTSCH" (also for a missing key), 1 "DOCU ENGLISH".
std::optional<int> ReadLanguageItem(const IniFile &ini);
