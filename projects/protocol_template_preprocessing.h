#pragma once

#include <QString>

// Reduces a word processor's HTML export to what the protocol scanner reads: the body only, on one line with single
// blanks, "</p>" set off as a word of its own, and without the conditional blocks and the font, highlight and class
// spans the export wraps around list bullets and symbols, and with its text escaped as a value's is (a ">" that
// closes no tag and an "&" that starts no character reference). A block or span that is never closed ends the removal
// and stays in the text.
QString PreprocessProtocolTemplate(const QString &html);
