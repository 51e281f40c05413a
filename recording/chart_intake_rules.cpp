/*
 * Turns one reply line into what the chart needs, without touching chart state. ScanClaims finds
 * the device channels and sensors a line names; TextKey, TakesTextValue and TextValue match a text
 * line to a chart line and read its number; DecodeModbusData turns a byte list into values, from
 * which ValueFor picks by channel. Text that is no whole number gives no value, but inside a byte
 * list it reads as 0.
 */
#include "recording/chart_intake_rules.h"

#include <limits>

namespace ChartIntake {

namespace {

constexpr int KeyLength = 13;
// The longest qint32 in decimal, -2147483648, has exactly 11 characters.
constexpr int ValueLength = 11;
constexpr int ModbusLineLength = 200;
constexpr int ModbusListLength = 160;
constexpr int ModbusBytes = 34;
const QString FreeRomId = QStringLiteral("FFFFFFFFFFFFFFFF");
const QString ModbusMark = QStringLiteral("MODBUS-DATA:");

// The number n written as the protocol writes it (no leading zero) at the start of text, within 1 to highest;
// its length goes to digits. 0 when there is none.
int NumberAt(QStringView text, int highest, qsizetype &digits)
{
    digits = 0;
    int value = 0;
    // A third digit is read so that a longer number is refused instead of cut: 123 gives 0, not
    // 12.
    while (digits < text.size() && digits < 3 && text[digits].isDigit()) {
        value = value * 10 + text[digits].digitValue();
        ++digits;
    }
    // Testing digits first keeps text[0] from being read in an empty text.
    const bool canonical = digits > 0 && digits <= 2 && text[0] != u'0';
    return canonical && value <= highest ? value : 0;
}

void ScanDevices(QStringView line, Claims &claims)
{
    for (qsizetype at = line.indexOf(u"OWD"); at >= 0; at = line.indexOf(u"OWD", at + 1)) {
        const QStringView rest = line.mid(at + 3);
        qsizetype digits = 0;
        const int n = NumberAt(rest, Devices, digits);
        // A number at the very end of the line claims nothing; this test also makes tail[0] valid
        // below.
        if (n == 0 || digits >= rest.size())
            continue;
        const QStringView tail = rest.mid(digits);
        // "OWD3|" sets bit 3 * ClaimChannels, the main value, and "OWD3_2|" the bit two above it.
        // A channel of two digits fails the test on tail[2].
        if (tail[0] == u'|') {
            claims.DeviceChannels.set(size_t(n * ClaimChannels));
        } else if (tail.size() >= 3 && tail[0] == u'_' && tail[2] == u'|' && tail[1] >= u'0' &&
                   tail[1] < QChar(u'0' + ClaimChannels)) {
            claims.DeviceChannels.set(size_t(n * ClaimChannels + tail[1].digitValue()));
        }
    }
}

void ScanSensors(QStringView line, Claims &claims)
{
    for (qsizetype at = line.indexOf(u"_SEN"); at >= 0; at = line.indexOf(u"_SEN", at + 1)) {
        const QStringView rest = line.mid(at + 4);
        qsizetype digits = 0;
        const int k = NumberAt(rest, Sensors, digits);
        // The bar must follow the number directly, so a sensor name with a further suffix claims
        // nothing.
        if (k > 0 && digits < rest.size() && rest[digits] == u'|')
            claims.SensorNumbers.set(size_t(k));
    }
}

// Byte i of a data list counts only when it is a number from 0 to 255.
int DataByte(QStringView field)
{
    // A bad field still takes its place as 0, so the bytes after it keep their positions.
    const std::optional<qint32> value = WholeNumber(field);
    return value && *value >= 0 && *value <= 255 ? *value : 0;
}

// Four bytes, high first, as two's complement: built unsigned so a high first byte cannot overflow.
qint32 Signed32(const std::array<int, ModbusBytes + 1> &b, int first)
{
    const quint32 bits = quint32(b[size_t(first)]) << 24 | quint32(b[size_t(first + 1)]) << 16 |
                         quint32(b[size_t(first + 2)]) << 8 | quint32(b[size_t(first + 3)]);
    // The bytes 255, 255, 255, 254 form 0xFFFFFFFE, which becomes -2.
    return qint32(bits);
}

} // namespace

Claims ScanClaims(QStringView line)
{
    Claims claims;
    // Checked before the scans, so a line with this id claims nothing even when it names a device.
    if (line.contains(FreeRomId))
        return claims;
    ScanDevices(line, claims);
    ScanSensors(line, claims);
    return claims;
}

QStringView TextKey(QStringView line)
{
    // "A1_OWD3_2|55" gives "OWD3_2|55". The result is a view into line and must not outlive its
    // text.
    const QStringView head = line.left(KeyLength);
    const qsizetype underscore = head.indexOf(u'_');
    return underscore < 0 ? head : head.mid(underscore + 1);
}

bool TakesTextValue(QStringView key, QStringView src, QStringView chan)
{
    if (!key.startsWith(src))
        return false;
    const QStringView after = key.mid(src.size());
    // The bar must come right after the source, or a line charting OWD1 would also take the values
    // of OWD12.
    if (chan.isEmpty())
        return after.startsWith(u'|') && !key.contains(u'_');
    return after.startsWith(chan);
}

std::optional<qint32> TextValue(QStringView line)
{
    const qsizetype bar = line.indexOf(u'|');
    if (bar < 0)
        return std::nullopt;
    QStringView value = line.mid(bar + 1);
    const qsizetype end = value.indexOf(u'|');
    if (end >= 0)
        value = value.left(end);
    return WholeNumber(value.left(ValueLength));
}

std::optional<qint32> WholeNumber(QStringView text)
{
    qsizetype at = 0;
    const bool negative = !text.isEmpty() && text[0] == u'-';
    if (!text.isEmpty() && (text[0] == u'-' || text[0] == u'+'))
        at = 1;
    // Refuses an empty text and a lone sign. The length limit also keeps magnitude, at most 11
    // digits, far inside qint64.
    if (at == text.size() || text.size() > ValueLength)
        return std::nullopt;
    qint64 magnitude = 0;
    for (; at < text.size(); ++at) {
        const char16_t c = text[at].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        magnitude = magnitude * 10 + (c - u'0');
    }
    // Negated in 64 bits, because the magnitude of -2147483648 does not fit in a qint32.
    const qint64 value = negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return qint32(value);
}

qint32 ModbusData::ValueFor(QStringView chan) const
{
    // "_2" to "_6" select Channels[0] to Channels[4]; any other text, also an empty one, gets
    // Register0.
    if (chan.size() == 2 && chan[0] == u'_' && chan[1] >= u'2' && chan[1] <= u'6')
        return Channels[size_t(chan[1].digitValue() - 2)];
    return Register0;
}

ModbusData DecodeModbusData(QStringView line)
{
    const qsizetype owd = line.indexOf(u"OWD");
    // Cut after the prefix is dropped, so the prefix uses up none of the 200 characters.
    const QStringView text = (owd < 0 ? line : line.mid(owd)).left(ModbusLineLength);
    ModbusData data;
    const qsizetype bar = text.indexOf(u'|');
    data.Device = (bar < 0 ? text : text.left(bar)).toString();

    // A run of commas counts as one; the reading ends at the end of the list or after 34 bytes.
    std::array<int, ModbusBytes + 1> b{};
    // Counts from 1, so b[n] is the n-th byte of the list and b[0] stays unused.
    int read = 0;
    const qsizetype mark = text.indexOf(ModbusMark);
    if (mark >= 0) {
        const QStringView list = text.mid(mark + ModbusMark.size()).left(ModbusListLength);
        for (QStringView field : list.tokenize(u',', Qt::SkipEmptyParts)) {
            b[size_t(++read)] = DataByte(field);
            if (read == ModbusBytes)
                break;
        }
    }
    // A value is formed only when the reading reached its last byte.
    if (read >= 2)
        data.Register0 = b[1] << 8 | b[2];
    for (int channel = 0; channel < 5; ++channel) {
        // The channels lie in bytes 3 to 6, 7 to 10 and so on up to 19 to 22. After 20 bytes the
        // first four are formed and the fifth keeps its default.
        const int first = 3 + 4 * channel;
        if (read >= first + 3)
            data.Channels[size_t(channel)] = Signed32(b, first);
    }
    if (read >= 26)
        data.Status = Signed32(b, 23);
    if (read >= 30)
        data.ErrorCounter = Signed32(b, 27);
    if (read >= 34)
        data.Article = Signed32(b, 31);
    return data;
}

} // namespace ChartIntake
