#!/usr/bin/python3
"""Stand-in for the maker's blob-signature service, in front of an Azurite blob service.

With --azurite-binary it starts the emulator itself (on 127.0.0.1, a free port, data in
memory) and prints "READY <port> <emulator port>"; both end when the process that started
this one ends, so that nothing outlives a test that was killed.

Written from the published Azure rules (service SAS and account SAS for service version
2020-12-06 and later), independently of the client under test. On start it creates the
containers it is given ("name", or "name:public" for anonymous reading), then serves on 127.0.0.1 (a free port) and prints "READY <port>".

GET /api/createsignature?[signature&timestamp&]account&permissions&container[&blob]
    Answers a service SAS for exactly the asked permissions; with --secret it first
    checks the HMAC-SHA256 over "timestamp\\n/blob/account/container[/blob]\\npermissions",
    each name percent-encoded,
    and answers 403 when it does not match. Every request is printed as one JSON line
    {"request": path, "query": [[key, value], ...]} so that tests can check it.
GET /inspect?container=C[&blob=B]
    For a blob: {"body": base64, "metadata": {...}, "tier": ..., "contentType": ...},
    404 when the blob is missing; for a container: {"blobs": [names]}.
Any other path answers 404.
"""
import argparse
import base64
import ctypes
import datetime
import hashlib
import hmac
import http.server
import json
import os
import re
import signal
import subprocess
import sys
import tempfile
import urllib.error
import urllib.parse
import urllib.request
import xml.etree.ElementTree as ElementTree

# The storage emulator's published development account.
DEFAULT_ACCOUNT = "devstoreaccount1"
DEFAULT_KEY = "Eby8vdM02xNOcqFlqUwJPLlmEtlCDXJ1OUzFT50uSRZ6IFsuFq2UVErCz4I6tq/K1SZFPTOtr/KBHBeksoGMGw=="
VERSION = "2021-12-02"


def sign(key, text):
    digest = hmac.new(base64.b64decode(key), text.encode("utf-8"), hashlib.sha256).digest()
    return base64.b64encode(digest).decode("ascii")


def expiry():
    moment = datetime.datetime.now(datetime.timezone.utc) + datetime.timedelta(hours=1)
    return moment.strftime("%Y-%m-%dT%H:%M:%SZ")


def service_sas(account, key, permissions, container, blob):
    resource = "/blob/%s/%s" % (account, container) + ("/" + blob if blob else "")
    signed_resource = "b" if blob else "c"
    se = expiry()
    fields = [permissions, "", se, resource, "", "", "", VERSION, signed_resource, "", "", "", "", "", "", ""]
    signature = sign(key, "\n".join(fields))
    items = [("sv", VERSION), ("se", se), ("sr", signed_resource), ("sp", permissions), ("sig", signature)]
    return urllib.parse.urlencode(items, quote_via=urllib.parse.quote, safe="")


def account_sas(account, key):
    se = expiry()
    fields = [account, "rwdlacup", "b", "sco", "", se, "", "", VERSION, ""]
    signature = sign(key, "\n".join(fields) + "\n")
    items = [("sv", VERSION), ("ss", "b"), ("srt", "sco"), ("sp", "rwdlacup"), ("se", se), ("sig", signature)]
    return urllib.parse.urlencode(items, quote_via=urllib.parse.quote, safe="")


class Peer:
    def __init__(self, options):
        self.azurite = options.azurite.rstrip("/")
        self.account = options.account
        self.key = options.key
        self.secret = options.secret
        self.admin = account_sas(self.account, self.key)

    def azurite_url(self, path, query=""):
        quoted = "/".join(urllib.parse.quote(part, safe="") for part in path.split("/"))
        return "%s/%s?%s%s" % (self.azurite, quoted, query + "&" if query else "", self.admin)

    def create_container(self, spec):
        # "name:public" makes the container's blobs readable without a signature.
        name, _, access = spec.partition(":")
        headers = {"x-ms-version": VERSION, "Content-Length": "0"}
        if access == "public":
            headers["x-ms-blob-public-access"] = "blob"
        request = urllib.request.Request(self.azurite_url(name, "restype=container"), method="PUT", headers=headers)
        try:
            urllib.request.urlopen(request).read()
        except urllib.error.HTTPError as error:
            if error.code != 409:  # already there
                raise

    def inspect_blob(self, container, blob):
        request = urllib.request.Request(self.azurite_url(container + "/" + blob), headers={"x-ms-version": VERSION})
        with urllib.request.urlopen(request) as reply:
            body = reply.read()
            metadata = {name[len("x-ms-meta-"):]: value for name, value in reply.getheaders()
                        if name.lower().startswith("x-ms-meta-")}
            return {"body": base64.b64encode(body).decode("ascii"), "metadata": metadata,
                    "tier": reply.headers.get("x-ms-access-tier", ""),
                    "contentType": reply.headers.get("Content-Type", "")}

    def inspect_container(self, container):
        names = []
        marker = ""
        while True:
            query = "restype=container&comp=list" + ("&marker=" + urllib.parse.quote(marker, safe="") if marker else "")
            request = urllib.request.Request(self.azurite_url(container, query), headers={"x-ms-version": VERSION})
            with urllib.request.urlopen(request) as reply:
                document = ElementTree.fromstring(reply.read())
            names += [element.text for element in document.iter("Name")]
            marker = document.findtext("NextMarker") or ""
            if not marker:
                return {"blobs": names}

    def expected_digest(self, timestamp, account, container, blob, permissions):
        # Each name percent-encoded as UTF-8, "/" included; only RFC 3986's unreserved stay.
        def encoded(name):
            return urllib.parse.quote(name, safe="-._~")
        resource = "/blob/%s/%s" % (encoded(account), encoded(container)) + ("/" + encoded(blob) if blob else "")
        text = "\n".join([timestamp, resource, permissions])
        digest = hmac.new(self.secret.encode("utf-8"), text.encode("utf-8"), hashlib.sha256).digest()
        return base64.b64encode(digest).decode("ascii")


class Handler(http.server.BaseHTTPRequestHandler):
    peer = None

    def log_message(self, *arguments):
        pass

    def answer(self, status, body, content_type="text/plain"):
        data = body.encode("utf-8")
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)

    def do_GET(self):
        url = urllib.parse.urlsplit(self.path)
        items = urllib.parse.parse_qsl(url.query, keep_blank_values=True)
        query = dict(items)
        if url.path == "/api/createsignature":
            print(json.dumps({"request": url.path, "query": items}), flush=True)
            if self.peer.secret:
                expected = self.peer.expected_digest(query.get("timestamp", ""), query.get("account", ""),
                                                     query.get("container", ""), query.get("blob", ""),
                                                     query.get("permissions", ""))
                if not hmac.compare_digest(expected, query.get("signature", "")):
                    return self.answer(403, "bad signature\n")
            sas = service_sas(self.peer.account, self.peer.key, query.get("permissions", ""),
                              query.get("container", ""), query.get("blob", ""))
            # The first line is the signature; what follows must be ignored by the client.
            return self.answer(200, sas + "\r\nvalid for one hour\n")
        if url.path == "/inspect":
            try:
                if "blob" in query:
                    result = self.peer.inspect_blob(query["container"], query["blob"])
                else:
                    result = self.peer.inspect_container(query["container"])
            except urllib.error.HTTPError as error:
                return self.answer(error.code, "")
            return self.answer(200, json.dumps(result), "application/json")
        self.answer(404, "not here\n")


PR_SET_PDEATHSIG = 1


def end_with_parent():
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGTERM)


def start_azurite(binary):
    emulator = subprocess.Popen(
        [binary, "--silent", "--disableTelemetry", "--inMemoryPersistence", "--extentMemoryLimit", "64",
         "--blobHost", "127.0.0.1", "--blobPort", "0"],
        cwd=tempfile.gettempdir(), stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
        preexec_fn=end_with_parent)
    for line in emulator.stdout:
        match = re.search(r"listens on http://127\.0\.0\.1:(\d+)", line)
        if match:
            return emulator, int(match.group(1))
    raise SystemExit("Azurite did not start")


def main():
    end_with_parent()
    if os.getppid() == 1:
        return 1
    parser = argparse.ArgumentParser()
    parser.add_argument("--azurite", help="blob endpoint with the account, path style")
    parser.add_argument("--azurite-binary", help="start this emulator and use it")
    parser.add_argument("--account", default=DEFAULT_ACCOUNT)
    parser.add_argument("--key", default=DEFAULT_KEY)
    parser.add_argument("--secret", default="")
    parser.add_argument("--containers", default="")
    options = parser.parse_args()

    emulator = None
    emulator_port = 0
    if options.azurite_binary:
        emulator, emulator_port = start_azurite(options.azurite_binary)
        options.azurite = "http://127.0.0.1:%d/%s" % (emulator_port, options.account)
    signal.signal(signal.SIGTERM, lambda *arguments: sys.exit(0))

    try:
        peer = Peer(options)
        for name in filter(None, options.containers.split(",")):
            peer.create_container(name)
        Handler.peer = peer
        server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        print("READY %d %d" % (server.server_address[1], emulator_port), flush=True)
        server.serve_forever()
    finally:
        if emulator:
            emulator.terminate()
            emulator.wait()


if __name__ == "__main__":
    sys.exit(main())
