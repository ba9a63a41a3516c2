#!/usr/bin/python3
"""Stand-in for an Azure Blob service that grants access by user-delegation signatures.

Written from the published Azure rules (Get User Delegation Key; user delegation SAS for
service version 2020-12-06 and later), independently of the client under test. Serves
https on 127.0.0.1 (a free port) with the given certificate and prints "READY <port>".

POST /<account>/?restype=service&comp=userdelegationkey
    Needs a bearer token whose audience is the storage resource and a <KeyInfo> body with
    <Start> and <Expiry>; answers a <UserDelegationKey> with a fresh random key. Prints
    {"keyRequest": {"audience": ..., "start": ..., "expiry": ..., "contentType": ...}}.
PUT /<account>/<container>/<blob>?<sas>, GET of the same, and
GET /<account>/<container>?restype=container&comp=list&<sas>
    Checks the signature against the keys handed out (string to sign of 24 lines,
    correlation id included), its protocol, time window, resource type and permissions,
    then stores, returns or lists the blobs. A refusal is 403 with an <Error> document and
    prints {"refused": reason}.
"""
import argparse
import base64
import datetime
import hashlib
import hmac
import http.server
import json
import os
import ssl
import sys
import urllib.parse
import xml.etree.ElementTree as ElementTree

VERSION = "2021-12-02"
STORAGE_AUDIENCES = ("https://storage.azure.com", "https://storage.azure.com/")


def now():
    return datetime.datetime.now(datetime.timezone.utc)


def parse_time(text):
    return datetime.datetime.strptime(text, "%Y-%m-%dT%H:%M:%SZ").replace(tzinfo=datetime.timezone.utc)


def claims(token):
    try:
        payload = token.split(".")[1]
        return json.loads(base64.urlsafe_b64decode(payload + "=" * (-len(payload) % 4)))
    except (IndexError, ValueError):
        return {}


class Refusal(Exception):
    pass


class Peer:
    def __init__(self, account):
        self.account = account
        self.keys = {}   # (oid, tid, start, expiry, version) -> key bytes
        self.blobs = {}  # (container, blob) -> bytes

    def issue_key(self, token, body):
        audience = claims(token).get("aud", "")
        if audience not in STORAGE_AUDIENCES:
            raise Refusal("the token is for %r" % audience)
        info = ElementTree.fromstring(body)
        start, expiry = info.findtext("Start"), info.findtext("Expiry")
        if info.tag != "KeyInfo" or not start or not expiry or parse_time(expiry) <= parse_time(start):
            raise Refusal("bad key info")
        token_claims = claims(token)
        identity = (token_claims["oid"], token_claims["tid"], start, expiry, VERSION)
        value = os.urandom(32)
        self.keys[identity] = value
        fields = [("SignedOid", identity[0]), ("SignedTid", identity[1]), ("SignedStart", start),
                  ("SignedExpiry", expiry), ("SignedService", "b"), ("SignedVersion", VERSION),
                  ("Value", base64.b64encode(value).decode("ascii"))]
        inner = "".join("<%s>%s</%s>" % (name, text, name) for name, text in fields)
        return '<?xml version="1.0" encoding="utf-8"?><UserDelegationKey>%s</UserDelegationKey>' % inner

    def check_signature(self, container, blob, query, needed):
        value = lambda key: query.get(key, "")
        identity = (value("skoid"), value("sktid"), value("skt"), value("ske"), value("skv"))
        key = self.keys.get(identity)
        if key is None:
            raise Refusal("no such delegation key")
        if value("spr") != "https":
            raise Refusal("the signature allows plain http")
        if not parse_time(value("st")) <= now() <= parse_time(value("se")):
            raise Refusal("outside the signature's time window")
        if value("sr") != ("b" if blob else "c"):
            raise Refusal("the signature is for another kind of resource")
        if needed not in value("sp"):
            raise Refusal("the signature does not allow %r" % needed)
        resource = "/blob/%s/%s" % (self.account, container) + ("/" + blob if blob else "")
        fields = [value("sp"), value("st"), value("se"), resource, value("skoid"), value("sktid"),
                  value("skt"), value("ske"), value("sks"), value("skv"), value("saoid"), value("suoid"),
                  value("scid"), value("sip"), value("spr"), value("sv"), value("sr"), "", value("ses"),
                  value("rscc"), value("rscd"), value("rsce"), value("rscl"), value("rsct")]
        expected = base64.b64encode(hmac.new(key, "\n".join(fields).encode("utf-8"), hashlib.sha256).digest())
        if not hmac.compare_digest(expected.decode("ascii"), value("sig")):
            raise Refusal("the signature does not match")


class Handler(http.server.BaseHTTPRequestHandler):
    peer = None
    protocol_version = "HTTP/1.1"

    def log_message(self, *arguments):
        pass

    def answer(self, status, body=b"", content_type="application/xml"):
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(body)))
        self.send_header("x-ms-version", VERSION)
        self.end_headers()
        self.wfile.write(body)

    def refuse(self, reason):
        print(json.dumps({"refused": reason}), flush=True)
        document = ('<?xml version="1.0" encoding="utf-8"?><Error><Code>AuthorizationFailure</Code>'
                    "<Message>%s</Message></Error>" % reason)
        self.answer(403, document.encode("utf-8"))

    def body(self):
        return self.rfile.read(int(self.headers.get("Content-Length", "0")))

    def target(self):
        url = urllib.parse.urlsplit(self.path)
        parts = [urllib.parse.unquote(part) for part in url.path.split("/")[1:]]
        query = dict(urllib.parse.parse_qsl(url.query, keep_blank_values=True))
        if not parts or parts[0] != self.peer.account:
            raise Refusal("another account")
        container = parts[1] if len(parts) > 1 else ""
        blob = "/".join(parts[2:])
        return container, blob, query

    def do_POST(self):
        body = self.body()
        try:
            container, blob, query = self.target()
            if container or query.get("comp") != "userdelegationkey" or query.get("restype") != "service":
                return self.answer(404)
            authorization = self.headers.get("Authorization", "")
            if not authorization.startswith("Bearer "):
                raise Refusal("no bearer token")
            document = self.peer.issue_key(authorization[len("Bearer "):], body)
            info = ElementTree.fromstring(body)
            print(json.dumps({"keyRequest": {"audience": claims(authorization[7:]).get("aud"),
                                             "start": info.findtext("Start"), "expiry": info.findtext("Expiry"),
                                             "contentType": self.headers.get("Content-Type", ""),
                                             "version": self.headers.get("x-ms-version", "")}}), flush=True)
            self.answer(200, document.encode("utf-8"))
        except Refusal as refusal:
            self.refuse(str(refusal))

    def do_PUT(self):
        body = self.body()
        try:
            container, blob, query = self.target()
            self.peer.check_signature(container, blob, query, "w")
            self.peer.blobs[(container, blob)] = body
            self.answer(201)
        except Refusal as refusal:
            self.refuse(str(refusal))

    def do_GET(self):
        try:
            container, blob, query = self.target()
            if not blob and query.get("comp") == "list":
                self.peer.check_signature(container, "", query, "l")
                names = sorted(name for (owner, name) in self.peer.blobs if owner == container)
                items = "".join("<Blob><Name>%s</Name><Properties/></Blob>" % name for name in names)
                document = ('<?xml version="1.0" encoding="utf-8"?><EnumerationResults><Blobs>%s</Blobs>'
                            "<NextMarker/></EnumerationResults>" % items)
                return self.answer(200, document.encode("utf-8"))
            self.peer.check_signature(container, blob, query, "r")
            data = self.peer.blobs.get((container, blob))
            if data is None:
                return self.answer(404)
            self.answer(200, data, "application/octet-stream")
        except Refusal as refusal:
            self.refuse(str(refusal))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cert", required=True)
    parser.add_argument("--key", required=True)
    parser.add_argument("--account", default="devstoreaccount1")
    options = parser.parse_args()

    Handler.peer = Peer(options.account)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(options.cert, options.key)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    print("READY %d" % server.server_address[1], flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    sys.exit(main())
