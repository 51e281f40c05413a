"""SMTP server for the tests: aiosmtpd on 127.0.0.1 with a port the system chooses, printed as the first line.

Usage: smtp_test_server.py FOLDER USER PASSWORD [CERTFILE]
With CERTFILE (key and certificate in one PEM file) the server offers STARTTLS and accepts AUTH and mail only after
it. Without, it offers AUTH in plain text, so that a client that logs in anyway is seen. Either way a mail is taken
only after a successful log-in of USER with PASSWORD.

The verb of every command a client sends is written to FOLDER/commands.log, one a line (arguments are not: AUTH
carries the password), and CLOSE when a connection has ended, whoever ended it. Each mail accepted is written as
FOLDER/N.eml (the bytes as received) and FOLDER/N.json: the envelope, the decoded headers and body, and the longest
line of the message in octets.
"""
import asyncio
import json
import os
import ssl
import sys
from email import message_from_bytes, policy

from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword

folder, user, password = sys.argv[1:4]
certificate = sys.argv[4] if len(sys.argv) > 4 else None


def log_command(verb):
    with open(os.path.join(folder, "commands.log"), "a") as log:
        log.write(verb + "\n")


class LoggingSMTP(SMTP):
    async def _handle_client(self):
        # Every command line passes here before aiosmtpd acts on it.
        original_readuntil = self._reader.readuntil

        async def readuntil(separator=b"\n"):
            line = await original_readuntil(separator)
            if not getattr(self, "_not_commands", False):
                words = line.split()
                if words:
                    log_command(words[0].decode("ascii", "replace").upper())
            return line

        self._reader.readuntil = readuntil
        return await super()._handle_client()

    def connection_lost(self, error):
        log_command("CLOSE")
        return super().connection_lost(error)

    # The lines of a mail and the answers to an AUTH challenge (the credentials) are not commands.
    async def smtp_DATA(self, arg):
        self._not_commands = True
        try:
            return await super().smtp_DATA(arg)
        finally:
            self._not_commands = False

    async def smtp_AUTH(self, arg):
        self._not_commands = True
        try:
            return await super().smtp_AUTH(arg)
        finally:
            self._not_commands = False


class Handler:
    count = 0

    async def handle_DATA(self, server, session, envelope):
        Handler.count += 1
        raw = envelope.original_content or envelope.content
        base = os.path.join(folder, str(Handler.count))
        with open(base + ".eml", "wb") as eml:
            eml.write(raw)
        message = message_from_bytes(raw, policy=policy.default)
        decoded = {
            "mail_from": envelope.mail_from,
            "rcpt_tos": envelope.rcpt_tos,
            "from": str(message["From"]),
            "to": str(message["To"]),
            "subject": str(message["Subject"]),
            "date": str(message["Date"]),
            "content_type": message.get_content_type(),
            "charset": message.get_content_charset(),
            "transfer_encoding": str(message["Content-Transfer-Encoding"]),
            "body": message.get_content(),
            "longest_line": max(len(line) for line in raw.split(b"\r\n")),
        }
        with open(base + ".json", "w", encoding="utf-8") as out:
            json.dump(decoded, out, ensure_ascii=False)
        return "250 OK"


def authenticator(server, session, envelope, mechanism, auth_data):
    accepted = isinstance(auth_data, LoginPassword) and auth_data.login.decode() == user and \
        auth_data.password.decode() == password
    # Not handled here: aiosmtpd answers 235 or 535 itself.
    return AuthResult(success=accepted, handled=False)


async def main():
    context = None
    if certificate:
        context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        context.load_cert_chain(certificate)
    loop = asyncio.get_running_loop()
    server = await loop.create_server(
        lambda: LoggingSMTP(Handler(), hostname="smtp.test", tls_context=context, require_starttls=bool(context),
                            auth_required=True, auth_require_tls=bool(context), authenticator=authenticator,
                            loop=loop),
        "127.0.0.1", 0)
    print(server.sockets[0].getsockname()[1], flush=True)
    await server.serve_forever()


asyncio.run(main())
