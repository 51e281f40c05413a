#pragma once

#include <QByteArrayView>
#include <QStringView>

// The relay passes text command lines only. A web page open in a browser on this computer can make the browser
// connect to the relay and send bytes that the page chose: an HTTP request (a "simple" cross-origin POST needs no
// consent of the server), or the first message of another protocol that a browser speaks to any port, such as a TLS
// ClientHello resuming a session whose id or ticket the page's server chose, or a STUN or TURN request. Cut at its
// LFs, such a message would carry commands of the page's choice. Each of them has a control byte or an HTTP request
// line in its first line; no controller command has either, nor begins like an HTTP header field.

// Where a look at a client's first line stopped.
struct CommandTextScan
{
    enum Stop {
        Open,       // no line end yet; the next look goes on at At
        LineEnd,    // the LF at At ends a line of text
        ControlByte // the byte at At has no place in a command line
    };
    Stop What;
    qsizetype At;
};

// Looks at the bytes from `from` on, each once, up to the first LF. Refused are a byte below 0x20 other than the CR
// right before the LF (one at the end of the bytes is left for the next look), and DEL. Bytes 0x80 to 0xFF are text:
// names in commands are Windows-1252.
CommandTextScan ScanCommandText(QByteArrayView bytes, qsizetype from);

// "METHOD target HTTP/version": the first line of every HTTP/1.x request, and of the HTTP/2 preface.
bool IsHttpRequestLine(QStringView line);
// A header field that browsers send with every such request (Host, Origin, User-Agent, Content-Type,
// Content-Length), in any letter case.
bool IsHttpHeaderField(QStringView line);
