"""An SMTP server on 127.0.0.1 for the e-mail tests (Debian's python3-aiosmtpd).

  smtp_peer.py --mode implicit|starttls|plain --cert C --key K --user U --password P --out DIR

implicit: TLS from the first byte; starttls: plain connection that offers STARTTLS and requires it
before AUTH; plain: no TLS offered at all. AUTH LOGIN/PLAIN is required in every mode and checks the
given user and password. Prints "PORT <n>" once it listens. Every SMTP command it gets is appended
to DIR/commands.log (never the AUTH data); every message accepted is written as DIR/message-<n>.json,
parsed back with the standard e-mail parser.
"""

import argparse
import asyncio
import base64
import email
import email.policy
import json
import os
import ssl
import sys

from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword


def parse_args():
    parser = argparse.ArgumentParser()
    parser.add_argument("--mode", choices=["implicit", "starttls", "plain"], required=True)
    parser.add_argument("--cert")
    parser.add_argument("--key")
    parser.add_argument("--user", required=True)
    parser.add_argument("--password", required=True)
    parser.add_argument("--out", required=True)
    return parser.parse_args()


ARGS = parse_args()


def log_command(line):
    with open(os.path.join(ARGS.out, "commands.log"), "a", encoding="utf-8") as f:
        f.write(line + "\n")


def describe(raw):
    message = email.message_from_bytes(raw, policy=email.policy.default)
    attachments = []
    text = None
    for part in message.walk():
        if part.is_multipart():
            continue
        if part.get_content_disposition() == "attachment":
            attachments.append({
                "filename": part.get_filename(),
                "contentType": part.get_content_type(),
                "data": base64.b64encode(part.get_payload(decode=True)).decode("ascii"),
            })
        elif part.get_content_type() == "text/plain" and text is None:
            text = part.get_content()
    return {
        "headerNames": list(message.keys()),
        "subject": str(message.get("Subject", "")),
        "from": str(message.get("From", "")),
        "fromAddresses": [a.addr_spec for a in message["From"].addresses] if message["From"] else [],
        "fromDisplayNames": [a.display_name for a in message["From"].addresses] if message["From"] else [],
        "to": str(message.get("To", "")),
        "date": str(message.get("Date", "")),
        "messageId": str(message.get("Message-ID", "")),
        "defects": [type(d).__name__ for d in message.defects],
        "text": text,
        "attachments": attachments,
    }


class Handler:
    def __init__(self):
        self.count = 0

    async def handle_DATA(self, server, session, envelope):
        self.count += 1
        record = {
            "mailFrom": envelope.mail_from,
            "rcptTos": envelope.rcpt_tos,
            "authenticated": bool(session.authenticated),
            "raw": base64.b64encode(envelope.original_content).decode("ascii"),
            "parsed": describe(envelope.original_content),
        }
        path = os.path.join(ARGS.out, "message-%d.json" % self.count)
        with open(path + ".part", "w", encoding="utf-8") as f:
            json.dump(record, f)
        os.replace(path + ".part", path)
        return "250 Message accepted"


def authenticator(server, session, envelope, mechanism, auth_data):
    ok = (isinstance(auth_data, LoginPassword)
          and auth_data.login == ARGS.user.encode()
          and auth_data.password == ARGS.password.encode())
    # Not "handled": aiosmtpd then answers a refused login with 535 itself.
    return AuthResult(success=ok, handled=False)


class LoggingSMTP(SMTP):
    async def smtp_EHLO(self, arg):
        log_command("EHLO")
        return await super().smtp_EHLO(arg)

    async def smtp_STARTTLS(self, arg):
        log_command("STARTTLS")
        return await super().smtp_STARTTLS(arg)

    async def smtp_AUTH(self, arg):
        log_command("AUTH " + (arg or "").split(" ")[0])
        return await super().smtp_AUTH(arg)

    async def smtp_MAIL(self, arg):
        log_command("MAIL " + (arg or ""))
        return await super().smtp_MAIL(arg)

    async def smtp_RCPT(self, arg):
        log_command("RCPT " + (arg or ""))
        return await super().smtp_RCPT(arg)

    async def smtp_DATA(self, arg):
        log_command("DATA")
        return await super().smtp_DATA(arg)


async def main():
    loop = asyncio.get_running_loop()
    context = None
    if ARGS.mode != "plain":
        context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        context.load_cert_chain(ARGS.cert, ARGS.key)
    handler = Handler()

    def factory():
        return LoggingSMTP(
            handler,
            hostname="mail.test",
            tls_context=context if ARGS.mode == "starttls" else None,
            require_starttls=ARGS.mode == "starttls",
            authenticator=authenticator,
            auth_required=True,
            # With implicit TLS the whole connection is encrypted already.
            auth_require_tls=ARGS.mode == "starttls",
            loop=loop,
        )

    server = await loop.create_server(factory, "127.0.0.1", 0,
                                      ssl=context if ARGS.mode == "implicit" else None)
    port = server.sockets[0].getsockname()[1]
    print("PORT %d" % port, flush=True)
    # Ends with the test: stdin closes when the test process lets go of it.
    await loop.run_in_executor(None, sys.stdin.read)
    server.close()


asyncio.run(main())
