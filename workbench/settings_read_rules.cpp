/*
 * Turns entries of the settings file into choices and keeps a missing key apart from an unknown
 * value. Each choice reads its key repeatedly with a different default, so a missing key matches
 * just one branch, while an unknown value matches none and gives nullopt.
 */
#include "workbench/settings_read_rules.h"

#include "link/ini_file.h"

quint32 ReadColour(const IniFile &ini, const QString &section, const QString &key, quint32 defaultRgb)
{
    // Asking for the key first is what separates a missing one, which gives defaultRgb, from
    // unreadable text, which gives white.
    const quint32 value = ini.ValueExists(section, key) ? quint32(ini.ReadInteger(section, key, 0xFFFFFF)) : defaultRgb;
    // A value that already carries an alpha byte stays as it is.
    return value | 0xFF000000u;
}

std::optional<Protocol> ReadProtocol(const IniFile &ini)
{
    if (ini.ReadString("SETTING", "Protokoll", {}) == "UDP")
        return Protocol::Udp;
    if (ini.ReadString("SETTING", "Protokoll", "TCP") == "TCP")
        return Protocol::Tcp;
    return std::nullopt;
}

std::optional<int> ReadViewItem(const IniFile &ini, SettingsCopy copy)
{
    if (ini.ReadString("TOOLSETTING", "View", {}) == "EXPERT")
        return 2;
    if (ini.ReadString("TOOLSETTING", "View", copy == SettingsCopy::User ? "NORMAL" : "") == "NORMAL")
        return 1;
    // A missing key gets this far only for the default copy; for the user copy the NORMAL test has
    // already matched.
    if (ini.ReadString("TOOLSETTING", "View", copy == SettingsCopy::Default ? "MINIMUM" : "") == "MINIMUM")
        return 0;
    return std::nullopt;
}

std::optional<int> ReadLanguageItem(const IniFile &ini)
{
    if (ini.ReadString("TOOLSETTING", "Language", {}) == "DOCU ENGLISH")
        return 1;
    if (ini.ReadString("TOOLSETTING", "Language", "DOKU DEUTSCH") == "DOKU DEUTSCH")
        return 0;
    return std::nullopt;
}
