#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A real SMTP server on 127.0.0.1 for the mail tests.

Prints "PORT <n>" once it listens, then serves until it is terminated. Every
AUTH command and every message received is appended to DIR/events.jsonl as
one JSON object a line; a message is parsed with Python's email package.

The key and certificate of TLS are made once (--make-certificate) and shared
by every server of a test run.

Modes: "smtp" (aiosmtpd, optionally with TLS and a password), "helo" (as
smtp, but EHLO is unknown), "drop" (takes the whole message, then closes the
connection without a reply) and "silent" (greets with nothing at all).
"""

import argparse
import base64
import email
import email.header
import email.policy
import json
import logging
import os
import socket
import ssl
import subprocess
import sys
import tempfile
import threading
import time
import warnings

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def make_certificate(folder):
    """A key and a self-signed certificate for localhost in FOLDER, made anew."""
    os.makedirs(folder, exist_ok=True)
    made = {}
    for name in ("key", "cert"):
        handle, made[name] = tempfile.mkstemp(suffix=".pem", dir=folder)
        os.close(handle)
    subprocess.run(
        ["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "7",
         "-keyout", made["key"], "-out", made["cert"], "-subj", "/CN=localhost",
         "-addext", "subjectAltName=IP:127.0.0.1,DNS:localhost"],
        check=True, capture_output=True)
    os.replace(made["key"], os.path.join(folder, "key.pem"))
    os.replace(made["cert"], os.path.join(folder, "cert.pem"))


def tls_context(folder):
    """The server side of TLS with the certificate of FOLDER, made when missing."""
    cert = os.path.join(folder, "cert.pem")
    key = os.path.join(folder, "key.pem")
    if not (os.path.exists(cert) and os.path.exists(key)):
        make_certificate(folder)
    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.load_cert_chain(cert, key)
    return context, cert


class Events:
    def __init__(self, folder):
        self.path = os.path.join(folder, "events.jsonl")

    def add(self, event):
        with open(self.path, "a", encoding="utf-8") as f:
            f.write(json.dumps(event) + "\n")


def parsed(raw):
    """What the message holds, as Python's email package reads it."""
    message = email.message_from_bytes(raw, policy=email.policy.compat32)
    summary = {
        "headers": [[name, str(email.header.make_header(email.header.decode_header(value)))]
                    for name, value in message.items()],
        "multipart": message.is_multipart(),
        "defects": [type(d).__name__ for d in message.defects],
        "parts": [],
    }
    for part in message.walk():
        if part.is_multipart():
            continue
        payload = part.get_payload(decode=True)
        summary["defects"] += [type(d).__name__ for d in part.defects]
        text = None
        if part.get_content_maintype() == "text":
            text = payload.decode(part.get_content_charset() or "ascii")
        summary["parts"].append({
            "text": text,
            "content_type": part.get_content_type(),
            "charset": part.get_content_charset(),
            "encoding": part.get("Content-Transfer-Encoding"),
            "filename": part.get_filename(),
            "payload": base64.b64encode(payload).decode("ascii"),
        })
    return summary


def encrypted(session, transport):
    return session.ssl is not None or transport.get_extra_info("ssl_object") is not None


class Handler:
    def __init__(self, events, refused):
        self.events = events
        self.refused = refused

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address in self.refused:
            return "550 5.1.1 No such user here"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        raw = envelope.original_content
        self.events.add({
            "event": "message",
            "hello": session.host_name,
            "extended": session.extended_smtp,
            "tls": encrypted(session, server.transport),
            "authenticated": session.authenticated,
            "mail_from": envelope.mail_from,
            "rcpt_tos": envelope.rcpt_tos,
            "raw": base64.b64encode(raw).decode("ascii"),
            "message": parsed(raw),
        })
        return "250 Message accepted for delivery"


class RecordingSMTP(SMTP):
    def __init__(self, *args, events, know_ehlo, **kwargs):
        super().__init__(*args, **kwargs)
        self.events = events
        self.know_ehlo = know_ehlo

    async def smtp_EHLO(self, hostname):
        if not self.know_ehlo:
            await self.push("502 5.5.2 Command not recognized")
            return
        await super().smtp_EHLO(hostname)

    async def smtp_AUTH(self, arg):
        self.events.add({"event": "auth", "tls": encrypted(self.session, self.transport),
                         "mechanism": (arg or "").split(" ")[0].upper()})
        await super().smtp_AUTH(arg)


class RecordingController(Controller):
    def __init__(self, *args, events, know_ehlo, certificate, **kwargs):
        self.events = events
        self.know_ehlo = know_ehlo
        self.certificate = certificate
        super().__init__(*args, **kwargs)

    def _trigger_server(self):
        if self.ssl_context is None:
            super()._trigger_server()
            return
        # The start-up check, trusting the test's own certificate.
        context = ssl.create_default_context(cafile=self.certificate)
        with socket.create_connection((self.hostname, self.port)) as plain:
            with context.wrap_socket(plain, server_hostname="localhost") as secure:
                secure.recv(1024)

    def factory(self):
        return RecordingSMTP(self.handler, events=self.events, know_ehlo=self.know_ehlo, **self.SMTP_kwargs)


def serve_smtp(args, port, events, know_ehlo):
    context, certificate = tls_context(args.certificates) if args.security != "none" else (None, None)
    # AUTH is offered in the clear too, on purpose: the client must not take
    # it. The server's warnings about that are expected here, and so are its
    # errors about handshakes the client breaks off over a certificate.
    warnings.simplefilter("ignore")
    logging.disable(logging.ERROR)
    kwargs = {"auth_require_tls": False}
    if args.password is not None:
        def authenticator(server, session, envelope, mechanism, auth_data):
            ok = (isinstance(auth_data, LoginPassword) and auth_data.login == args.user.encode()
                  and auth_data.password == args.password.encode())
            return AuthResult(success=ok, handled=False)  # aiosmtpd then replies 235 or 535
        kwargs.update(authenticator=authenticator, auth_required=True)
        if args.no_plain:
            kwargs.update(auth_exclude_mechanism=["PLAIN"])
    if args.security == "starttls":
        kwargs.update(tls_context=context)
    controller = RecordingController(
        Handler(events, set(args.refuse)), hostname="127.0.0.1", port=port,
        ssl_context=context if args.security == "tls" else None,
        events=events, know_ehlo=know_ehlo, certificate=certificate, **kwargs)
    controller.start()
    return controller


def serve_raw(mode, listener):
    while True:
        connection, _ = listener.accept()
        with connection:
            if mode == "silent":
                time.sleep(30)
                continue
            reader = connection.makefile("rb")
            connection.settimeout(30)
            connection.sendall(b"220 ready\r\n")
            in_data = False
            for line in reader:
                if in_data:
                    if line == b".\r\n":
                        connection.shutdown(socket.SHUT_RDWR)  # the whole message came: no reply
                        break
                    continue
                verb = line[:4].upper()
                if verb == b"DATA":
                    connection.sendall(b"354 go ahead\r\n")
                    in_data = True
                else:
                    connection.sendall(b"250 OK\r\n")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--dir", help="where the events are written")
    parser.add_argument("--certificates", help="the folder of the key and certificate (cert.pem, key.pem)")
    parser.add_argument("--make-certificate", action="store_true",
                        help="only make the key and certificate in --certificates")
    parser.add_argument("--mode", choices=["smtp", "helo", "drop", "silent"], default="smtp")
    parser.add_argument("--security", choices=["none", "starttls", "tls"], default="none")
    parser.add_argument("--user", default="cook")
    parser.add_argument("--password")
    parser.add_argument("--refuse", action="append", default=[])
    parser.add_argument("--port", type=int, help="the port to listen on; a free one when not given")
    parser.add_argument("--no-plain", action="store_true", help="offer AUTH LOGIN only")
    args = parser.parse_args()
    if args.make_certificate:
        make_certificate(args.certificates)
        return

    port = args.port or free_port()
    if args.mode in ("drop", "silent"):
        listener = socket.socket()
        listener.bind(("127.0.0.1", port))
        listener.listen()
        threading.Thread(target=serve_raw, args=(args.mode, listener), daemon=True).start()
        stop = listener.close
    else:
        stop = serve_smtp(args, port, Events(args.dir), know_ehlo=args.mode != "helo").stop
    print(f"PORT {port}", flush=True)
    try:
        sys.stdin.read()  # until the test closes the pipe or ends the process
    finally:
        stop()


if __name__ == "__main__":
    main()
