#pragma once

#include <QStringView>

// A web page open in a browser on this computer can make the browser send an HTTP request to the relay (a "simple"
// cross-origin POST needs no consent of the server). Such a request is recognised by its first line or by its header
// fields, so that nothing of it reaches the controller as a command. No controller command looks like either.

// "METHOD target HTTP/version": the first line of every HTTP/1.x request.
bool IsHttpRequestLine(QStringView line);
// A header field that browsers send with every such request (Host, Origin, User-Agent, Content-Type,
// Content-Length), in any letter case.
bool IsHttpHeaderField(QStringView line);
