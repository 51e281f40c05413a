#pragma once

#include <initializer_list>

class QString;
class ReplyLine;

// One area's keyword rows of the reply parser. Each row tests the line on its own: several rows may fire for one
// line and none removes anything from it.
using ReplyRows = void (*)(const ReplyLine &line);

// Runs the areas in the given order under one guard: a failure in any row ends the evaluation of this line
// silently; what the rows before it wrote stays, and the next line is evaluated afresh.
void EvaluateReplyRows(const QString &line, std::initializer_list<ReplyRows> areas);
