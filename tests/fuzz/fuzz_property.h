#pragma once

#include <QString>
#include <cstdio>
#include <cstdlib>

// A property a fuzz target checks: when it does not hold, the input is a finding (libFuzzer keeps it as a crash).
// The subject, when given, names what the property was broken for, such as one line of the input.
inline void RequireProperty(bool holds, const char *property, const QString &subject = {})
{
    if (holds)
        return;
    if (subject.isNull())
        std::fprintf(stderr, "property broken: %s\n", property);
    else
        std::fprintf(stderr, "property broken: %s for \"%s\"\n", property, qPrintable(subject));
    std::abort();
}
