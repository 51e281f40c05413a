"""FTP server for the tests: pyftpdlib on 127.0.0.1 with a port the system chooses, printed as the first line.

Usage: ftp_test_server.py ROOT USER PASSWORD LOGFILE [CERTFILE]
With CERTFILE (key and certificate in one PEM file) the server speaks explicit FTPS (AUTH TLS) only: a log-in or a
data connection without TLS is refused, so that a client that works with it has used TLS. Without, it is a plain FTP
server that refuses AUTH TLS. A file whose name begins with "drop" is sent half, then the whole session is cut, as a
broken line would; one whose name begins with "stall" is sent half, then nothing more comes while the connections
stay open.

LOGFILE gets a line "SESSION VERB" for every command a client sends (the verb only: PASS carries the password),
"SESSION CONNECT" when a control connection is accepted and "SESSION CLOSE" when it has ended, whoever ended it.
"""
import os
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import ActiveDTP, FTPHandler, TLS_DTPHandler, TLS_FTPHandler
from pyftpdlib.servers import FTPServer


class CutHalfWay:
    """Producer of the first half of a file; asked for more, it ends the session instead of the transfer."""

    def __init__(self, handler, data):
        self.handler = handler
        self.data = data

    def more(self):
        if self.data is None:
            self.handler.close()
            return b""
        half, self.data = self.data[: len(self.data) // 2], None
        return half


class HandshakeFirstDTPHandler(TLS_DTPHandler):
    """libcurl begins the TLS handshake of a passive data connection before it sends the transfer command, which
    pyftpdlib takes for a client gone away; the handshake is let through."""

    def readable(self):
        return self._ssl_accepting or super().readable()


class HandOverActiveDTP(ActiveDTP):
    """pyftpdlib keeps the file number of an active data connection after it handed the socket to the data handler,
    and closing the session later takes that number off the event loop. By then the number may belong to another
    client's control connection, which is then never served again; the connector forgets it once handed over. The
    connector sends nothing itself, but pyftpdlib 2 still sets its events once it is connected: not after the
    hand-over, when those are the data handler's."""

    def handle_connect(self):
        super().handle_connect()
        if self.cmd_channel.data_channel is not None and self.cmd_channel.data_channel.socket is self.socket:
            self._fileno = None

    def initiate_send(self):
        if self._fileno is not None:
            super().initiate_send()


class StopHalfWay(CutHalfWay):
    """Producer of the first half of a file; asked for more, it leaves the data connection silent for a minute."""

    def more(self):
        if self.data is not None:
            return super().more()
        channel = self.handler.data_channel
        channel.del_channel()
        channel.send = lambda data: 0
        self.handler.ioloop.call_later(60, self.handler.close)
        return b"rest"


def make_handler(base, logfile):
    def log(session, event):
        with open(logfile, "a") as out:
            out.write("%d %s\n" % (session, event))

    class Handler(base):
        sessions = 0

        def on_connect(self):
            Handler.sessions += 1
            self.session = Handler.sessions
            log(self.session, "CONNECT")

        def on_disconnect(self):
            log(self.session, "CLOSE")

        def pre_process_command(self, line, cmd, arg):
            log(self.session, cmd)
            return super().pre_process_command(line, cmd, arg)

        def ftp_RETR(self, file):
            name = os.path.basename(file)
            producers = {"drop": CutHalfWay, "stall": StopHalfWay}
            kind = next((prefix for prefix in producers if name.startswith(prefix)), None)
            if kind is None:
                return super().ftp_RETR(file)
            with open(file, "rb") as source:
                data = source.read()
            self.push_dtp_data(producers[kind](self, data), isproducer=True, cmd="RETR")
            return file

    return Handler


def main():
    root, user, password, logfile = sys.argv[1:5]
    certfile = sys.argv[5] if len(sys.argv) > 5 else None
    authorizer = DummyAuthorizer()
    authorizer.add_user(user, password, root, perm="elr")
    handler = make_handler(TLS_FTPHandler if certfile else FTPHandler, logfile)
    handler.authorizer = authorizer
    handler.active_dtp = HandOverActiveDTP
    handler.permit_foreign_addresses = False
    # A refused log-in is answered at once instead of after the usual pause against guessing.
    handler.auth_failed_timeout = 0
    if certfile:
        handler.certfile = certfile
        handler.tls_control_required = True
        handler.tls_data_required = True
        handler.dtp_handler = HandshakeFirstDTPHandler
    server = FTPServer(("127.0.0.1", 0), handler)
    print(server.address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
