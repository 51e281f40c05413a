/*
 * Answers the get and set commands for the object "sys" out of the public fields of one object,
 * which the factory area writes too. Answer splits the command and passes the parameter on;
 * AnswerSet looks it up in two tables of member pointers before it turns to the clock and the
 * outputs. A refused value gives an error line and leaves the state as it was, while an unknown
 * parameter gives nullopt. The clock is stored as an offset to HostClock, so it keeps running
 * after it is set.
 */
#include "simulated_system.h"

namespace {

// A parameter whose value is kept as text and acknowledged as its reply keyword.
struct TextParameter
{
    const char *Name;
    const char *Keyword;
    QString SimulatedSystem::*Value;
};

// A whole-number parameter with the range the controller accepts.
struct NumberParameter
{
    const char *Name;
    const char *Keyword;
    int SimulatedSystem::*Value;
    int Low;
    int High;
};

// The limits are inclusive: "set,sys,contno,240" is stored, "set,sys,contno,241" answers "_ERR|13"
// and ControllerNo keeps its value.
constexpr NumberParameter NumberParameters[] = {
    {"run", "_RUN|", &SimulatedSystem::Running, 0, 1},
    {"sysalarm", "_SYSALARM|", &SimulatedSystem::SystemAlarm, 0, 1},
    {"contno", "_CONTNO|", &SimulatedSystem::ControllerNo, 1, 240},
    {"outA", "_SYS3|", &SimulatedSystem::AnalogOutput, 0, 1000},
};

// These texts are stored as they come, without a check of their content.
constexpr TextParameter TextParameters[] = {
    {"latitude", "_LATITUDE|", &SimulatedSystem::Latitude},
    {"longitude", "_LONGITUDE|", &SimulatedSystem::Longitude},
    {"height", "_HEIGHT|", &SimulatedSystem::Height},
    {"description", "_DESCRIPTION|", &SimulatedSystem::Description},
    {"number", "_NUMBER|", &SimulatedSystem::ShortText},
    {"tempmin", "_TEMPMIN|", &SimulatedSystem::TempMin},
    {"tempmax", "_TEMPMAX|", &SimulatedSystem::TempMax},
    {"hummax", "_HUMMAX|", &SimulatedSystem::HumidityMax},
    {"dpmax", "_DPMAX|", &SimulatedSystem::DewPointMax},
    {"dio", "_DIO|", &SimulatedSystem::InputToOutputMode},
};

// A whole number within [low, high], or nothing.
std::optional<int> NumberIn(const QString &text, int low, int high)
{
    // The flag tells a real 0 from text that is no number, for which toInt returns 0 as well.
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < low || value > high)
        return std::nullopt;
    return value;
}

QString Line(const char *keyword, const QString &value)
{
    return QString::fromLatin1(keyword) + value;
}

QString Line(const char *keyword, int value)
{
    return Line(keyword, QString::number(value));
}

} // namespace

std::optional<QStringList> SimulatedSystem::Answer(const QString &command)
{
    const QStringList fields = command.split(u',');
    if (fields.size() < 3 || fields[1] != u"sys")
        return std::nullopt;
    // Only the verb is taken in any case; object and parameter must be spelled exactly.
    const QString verb = fields[0].toLower();
    if (verb == u"get")
        return AnswerGet(fields[2]);
    if (verb == u"set")
        return AnswerSet(fields[2], fields.mid(3));
    return std::nullopt;
}

// Checks from left to right, so the first field that does not fit decides: "foo,sys,run" gives 1,
// "get,abc,run" gives 2, "get,sys,foo" gives 3. A missing field reads as empty text and counts as
// not understood, so "get" alone gives 2.
QStringList SimulatedSystem::UndefinedCommand(const QString &command)
{
    const QStringList fields = command.split(u',');
    int field = 3;
    if (!QStringList{"get", "set"}.contains(fields.value(0), Qt::CaseInsensitive))
        field = 1;
    else if (!QStringList{"sys", "owb", "owd"}.contains(fields.value(1)))
        field = 2;
    return {Line("_ERR|", field)};
}

QStringList SimulatedSystem::RefusedValue()
{
    return {QStringLiteral("_ERR|13")};
}

std::optional<QStringList> SimulatedSystem::AnswerGet(const QString &name) const
{
    if (name == u"run")
        return QStringList{Line("_RUN|", Running)};
    if (name == u"info")
        return InformationLines();
    if (name == u"data")
        return DataLines();
    if (name == u"time")
        return QStringList{TimeLine()};
    if (name == u"date")
        return QStringList{DateLine()};
    if (name == u"dio")
        return QStringList{Line("_DIO|", InputToOutputMode)};
    return std::nullopt;
}

std::optional<QStringList> SimulatedSystem::AnswerSet(const QString &name, const QStringList &values)
{
    // Empty when the command ends after the parameter: a text parameter is then cleared, a number
    // is refused.
    const QString value = values.value(0);
    for (const TextParameter &parameter : TextParameters) {
        if (name == QLatin1String(parameter.Name)) {
            this->*parameter.Value = value;
            return QStringList{Line(parameter.Keyword, value)};
        }
    }
    for (const NumberParameter &parameter : NumberParameters) {
        if (name == QLatin1String(parameter.Name)) {
            const std::optional<int> number = NumberIn(value, parameter.Low, parameter.High);
            if (!number)
                return RefusedValue();
            this->*parameter.Value = *number;
            return QStringList{Line(parameter.Keyword, *number)};
        }
    }
    // Each part of the clock is acknowledged with its own line only.
    if (name == u"time") {
        const QTime time = QTime::fromString(value, "hh:mm:ss");
        if (!time.isValid())
            return RefusedValue();
        // The date is taken from the controller's clock, not the host's, so setting the time
        // leaves an earlier set date in place.
        SetClock(QDateTime(Now().date(), time));
        return QStringList{TimeLine()};
    }
    if (name == u"date") {
        // Two-digit years are this century's.
        const QDate date = QDate::fromString(value, "dd.MM.yy").addYears(100);
        // Adding years to an invalid date leaves it invalid, so one check covers both steps.
        // "25.12.24" is first read as 1924 and becomes 2024.
        if (!date.isValid())
            return RefusedValue();
        SetClock(QDateTime(date, Now().time()));
        return QStringList{DateLine()};
    }
    if (name == u"out")
        return SetOutput(values);
    return std::nullopt;
}

// With the host at 10:00:00 and a new time of 10:05:00 on the same day the offset is 300, which
// Now() adds to the host's time from then on. An earlier time gives a negative offset. The
// difference is taken from the host's clock and not from Now(), so an old offset does not add up
// with the new one.
void SimulatedSystem::SetClock(const QDateTime &controllerTime)
{
    ClockOffsetSeconds = HostClock().secsTo(controllerTime);
}

// "set,sys,out," + output 1 to 5 + "," + 0 or 1.
QStringList SimulatedSystem::SetOutput(const QStringList &values)
{
    const std::optional<int> output = NumberIn(values.value(0), 1, 5);
    const std::optional<int> state = NumberIn(values.value(1), 0, 1);
    // Both numbers are checked before Outputs is touched, and a missing one counts as refused.
    if (!output || !state)
        return RefusedValue();
    // Output 3 is bit value 4: with Outputs at 1, switching it on gives 5 and switching it off
    // gives 1 again. The reply carries the whole mask, not the single output.
    const quint8 bit = quint8(1u << (*output - 1));
    Outputs = *state == 1 ? quint8(Outputs | bit) : quint8(Outputs & ~bit);
    return {Line("_SYS2_1|", Outputs)};
}

// "00042" and "24" give "C-0004224". Shorter texts are filled with zeros on the left and longer
// ones cut to their first characters, so the digits keep their positions.
QString SimulatedSystem::SerialNumberText() const
{
    // The serial's five digits start after the first "-", the production year follows them.
    return "C-" + SerialNo.rightJustified(5, u'0', true) + ProductionYear.rightJustified(2, u'0', true);
}

QString SimulatedSystem::TimeLine() const
{
    return Line("_TIME|", Now().toString("hh:mm:ss"));
}

QString SimulatedSystem::DateLine() const
{
    return Line("_DATE|", Now().toString("dd.MM.yy"));
}

QStringList SimulatedSystem::InformationLines() const
{
    return {Line("_ARTNO|", ArticleNo),
            Line("_SERNO|", SerialNumberText()),
            Line("_FW|", Firmware),
            Line("_HW|", Hardware),
            Line("_MCU|", McuSeries),
            Line("_CONTNO|", ControllerNo),
            Line("_NUMBER|", ShortText),
            Line("_DESCRIPTION|", Description),
            Line("_LATITUDE|", Latitude),
            Line("_LONGITUDE|", Longitude),
            Line("_HEIGHT|", Height),
            Line("_SYSALARM|", SystemAlarm),
            Line("_ALARM|", AlarmStatus),
            Line("_TEMPMIN|", TempMin),
            Line("_TEMPMAX|", TempMax),
            Line("_HUMMAX|", HumidityMax),
            Line("_DPMAX|", DewPointMax),
            TimeLine(),
            DateLine()};
}

QStringList SimulatedSystem::DataLines() const
{
    // The masks go out as decimal numbers, inputs 0b00000101 as "_SYS1_1|5".
    QStringList lines{TimeLine(), DateLine(), Line("_SYS1_1|", Inputs), Line("_SYS2_1|", Outputs),
                      Line("_SYS3|", AnalogOutput)};
    // Analog inputs in hundredths, five digits.
    for (int input = 1; input <= AnalogInputs.size(); ++input)
        lines << QStringLiteral("_SEN%1|%2").arg(input).arg(AnalogInputs[input - 1], 5, 10, QLatin1Char('0'));
    return lines;
}
