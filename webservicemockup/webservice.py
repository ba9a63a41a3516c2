#!/usr/bin/python3
"""Stand-in for the maker's web service, written from its request and reply formats.

Serves https on 127.0.0.1 with the given certificate. The first line on standard output is
{"event": "ready", "port": N}; every request received is reported as a "request" event
before it is answered. Commands arrive as JSON lines on standard input (see README.md);
the peer ends when its standard input closes.
"""
import argparse
import base64
import hashlib
import http.server
import json
import ssl
import sys
import threading
import urllib.parse
import xml.etree.ElementTree as ElementTree
from xml.sax.saxutils import escape

output_lock = threading.Lock()


# The report services by the last step of their path (the client writes it in lower case)
# and the root element of their request and reply.
DIAGNOSTIC_SERVICES = {"diagnostic": "diagnostic", "diagnosticorvo3": "diagnosticOrvo3"}
REPORT_PARTS = ("diagnosticTroubleCodes", "dts", "dataUpdates")
PARTNER_LIST_PATH = "/api/Servicepartners"

# What the demo of the run command serves: the anonymous sign-in of a user without an
# account, and the vehicles of the example trucks (configurations/demo/DemoData.qml).
DEMO_ACCOUNTS = [{"id": "anonymous", "password": None, "mode": "customer", "roles": []}]
DEMO_EQUIPMENT_IDS = ["orvo2 demo", "orvo3 demo"]


def load_demo(state):
    with state.lock:
        for account in DEMO_ACCOUNTS:
            state.accounts[account["id"]] = dict(account)
        for equipment_id in DEMO_EQUIPMENT_IDS:
            state.vehicles[equipment_id] = {
                "parameters": {"equipmentId": equipment_id, "categories": []}, "history": [], "sets": {}}


def emit(event, **fields):
    fields["event"] = event
    with output_lock:
        sys.stdout.write(json.dumps(fields) + "\n")
        sys.stdout.flush()


def element(name, text):
    return "<%s>%s</%s>" % (name, escape(text), name)


def document(root, inner):
    return ('<?xml version="1.0" encoding="UTF-8"?><%s>%s</%s>' % (root, inner, root)).encode("utf-8")


class State:
    def __init__(self):
        self.lock = threading.Lock()
        self.accounts = {}  # customer id -> {"password", "mode", "roles", "model"}
        self.provider = ""
        self.files = {}     # path -> body served on GET (provider documents and their files)
        self.rules = []     # {"path", "status", "body", "stall", "drop", "times"}
        self.stall_release = threading.Event()
        self.check_reports = False  # judge diagnostics reports instead of taking any body
        # equipment id -> {"parameters": current reply, "history": [set objects], "sets": {set id: reply}}
        self.vehicles = {}
        self.partners = None  # {"body", "modified"}: the partner list and the day it last changed

    def rule_for(self, path):
        with self.lock:
            for rule in self.rules:
                if rule.get("path") not in (None, path):
                    continue
                if "times" in rule:
                    rule["times"] -= 1
                    if rule["times"] <= 0:
                        self.rules.remove(rule)
                return dict(rule)
        return None


def basic_credential(customer_id, password):
    digest = hashlib.sha512(password.encode("utf-8")).hexdigest().upper()
    return base64.b64encode(("%s:%s" % (customer_id, digest)).encode("utf-8")).decode("ascii")


class Handler(http.server.BaseHTTPRequestHandler):
    state = None
    protocol_version = "HTTP/1.1"

    def log_message(self, *arguments):
        pass

    def answer(self, status, body=b"", content_type="application/xml"):
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def handle_request(self, method):
        body = self.rfile.read(int(self.headers.get("Content-Length", "0")))
        path = self.path
        emit("request", method=method, path=path, headers={name: value for name, value in self.headers.items()},
             body=body.decode("utf-8", "replace"))

        rule = self.state.rule_for(path)
        if rule is not None:
            if rule.get("stall"):
                # Accepts the request and never answers, until the peer ends or is told.
                self.state.stall_release.wait()
                self.close_connection = True
                return
            if rule.get("drop"):
                # The request was read whole; the connection ends before any answer.
                self.close_connection = True
                return
            return self.answer(rule.get("status", 200), rule.get("body", "").encode("utf-8"),
                               rule.get("contentType", "application/xml"))

        if method == "GET" and urllib.parse.urlsplit(path).path == PARTNER_LIST_PATH:
            return self.partner_list(path)
        if "/api/" in path:
            return self.api(method, path, body)
        if method == "GET":
            with self.state.lock:
                served = self.state.files.get(path)
            if served is None:
                return self.answer(404, b"not found", "text/plain")
            return self.answer(200, served.encode("utf-8"), "text/plain")
        if method != "POST":
            return self.answer(405)
        service = path.rstrip("/").rsplit("/", 1)[-1]
        try:
            request = ElementTree.fromstring(body)
        except ElementTree.ParseError:
            return self.answer(400, b"malformed request")
        if service == "activation":
            return self.activation(request)
        if service == "configurationupdate":
            return self.configuration_update(request)
        if service in DIAGNOSTIC_SERVICES and self.state.check_reports:
            return self.diagnostic(request, DIAGNOSTIC_SERVICES[service])
        # Any other XML service (a diagnostics report, for example) is accepted.
        stem = request.tag[:-len("Request")] if request.tag.endswith("Request") else request.tag
        self.answer(200, document(stem + "Response", element("resultState", "ok")))

    def activation(self, request):
        if request.tag != "activationRequest":
            return self.answer(400, b"wrong root")
        customer_id = request.findtext("user/customerId", "")
        password = request.findtext("user/password", "")
        equipment = request.findtext("vehicle/equipmentNumber", "")
        with self.state.lock:
            account = self.state.accounts.get(customer_id)
        if account is None or (account.get("password") is not None and account["password"] != password):
            inner = element("resultState", "failed") + element("errorMessage", "Unknown customer or wrong password")
            return self.answer(200, document("activationResponse", inner))
        inner = element("resultState", "ok") + element("activationMode", account.get("mode", "customer"))
        inner += "".join(element("activationRole", role) for role in account.get("roles", []))
        inner += "<user>%s</user>" % element("customerId", customer_id)
        vehicle = element("equipmentNumber", equipment)
        if account.get("model"):
            vehicle += element("configuration", account["model"])
        inner += "<vehicle>%s</vehicle>" % vehicle
        self.answer(200, document("activationResponse", inner))

    def diagnostic(self, request, root):
        # A report carries its envelope, then the trouble codes, the readings and the
        # history of the connection, in this order.
        if request.tag != root + "Request":
            return self.answer(400, b"wrong root")
        parts = [child.tag for child in request]
        missing = [part for part in REPORT_PARTS if part not in parts]
        ordered = [part for part in parts if part in REPORT_PARTS] == list(REPORT_PARTS)
        if missing or not ordered or request.find("vehicle/equipmentNumber") is None:
            inner = element("resultState", "failed") + element("errorMessage", "Incomplete report: %s" % ", ".join(parts))
            return self.answer(200, document(root + "Response", inner))
        self.answer(200, document(root + "Response", element("resultState", "ok")))

    def configuration_update(self, request):
        if request.tag != "configurationUpdateRequest":
            return self.answer(400, b"wrong root")
        inner = element("resultState", "ok")
        if self.state.provider:
            inner += element("configuration", self.state.provider)
        self.answer(200, document("configurationUpdateResponse", inner))

    def partner_list(self, path):
        # Unchanged since the client's day ("yyyy-MM-dd", compared as text): 304 and no body.
        with self.state.lock:
            partners = self.state.partners
        if partners is None:
            return self.answer(404, b"no partner list", "text/plain")
        since = urllib.parse.parse_qs(urllib.parse.urlsplit(path).query).get("modifiedSince")
        if since and since[0] >= partners.get("modified", ""):
            return self.answer(304)
        self.answer(200, partners.get("body", "").encode("utf-8"), "application/json")

    def api(self, method, path, body):
        authorization = self.headers.get("Authorization", "")
        with self.state.lock:
            known = ["Basic " + basic_credential(customer_id, account.get("password") or "")
                     for customer_id, account in self.state.accounts.items()]
        if authorization not in known:
            return self.answer(401, b'{"error": "unauthorised"}', "application/json")
        prefix = "/api/Parameter/"
        if not path.startswith(prefix):
            return self.answer(200, b"{}", "application/json")
        return self.parameter_api(method, path[len(prefix):])

    def parameter_api(self, method, rest):
        # The parameter web API: the current parameters of a body, its history of sets, one
        # set, and submissions of changed values (accepted without content).
        if method == "POST" and rest == "":
            return self.answer(204, b"", "application/json")
        if method != "GET":
            return self.answer(405, b"", "application/json")
        segments = [urllib.parse.unquote(segment) for segment in rest.split("/")]
        with self.state.lock:
            if segments[0] == "history" and len(segments) in (2, 3):
                vehicle = self.state.vehicles.get(segments[1])
                if vehicle is None:
                    found = None
                elif len(segments) == 2:
                    found = vehicle.get("history", [])
                else:
                    found = vehicle.get("sets", {}).get(segments[2])
            elif len(segments) == 1:
                found = self.state.vehicles.get(segments[0], {}).get("parameters")
            else:
                found = None
        if found is None:
            return self.answer(404, b'{"error": "not found"}', "application/json")
        self.answer(200, json.dumps(found).encode("utf-8"), "application/json")

    def do_POST(self):
        self.handle_request("POST")

    def do_GET(self):
        self.handle_request("GET")

    def do_PUT(self):
        self.handle_request("PUT")


class Peer:
    def __init__(self, state, certificate, key, port):
        self.state = state
        self.context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        self.context.load_cert_chain(certificate, key)
        self.port = port
        self.server = None

    def open(self):
        if self.server is not None:
            return
        Handler.state = self.state
        server = http.server.ThreadingHTTPServer(("127.0.0.1", self.port), Handler)
        server.daemon_threads = True
        # Each connection's handshake happens in its own thread on its first read, not in
        # accept(): a client slow to send its greeting must not hold up every other one.
        server.socket = self.context.wrap_socket(server.socket, server_side=True, do_handshake_on_connect=False)
        self.port = server.server_address[1]
        self.server = server
        threading.Thread(target=server.serve_forever, daemon=True).start()

    def close(self):
        if self.server is None:
            return
        self.server.shutdown()
        self.server.server_close()
        self.server = None


def run_command(peer, state, command):
    name = command.get("cmd")
    if name == "account":
        with state.lock:
            state.accounts[command["id"]] = command
    elif name == "provider":
        state.provider = command.get("url", "")
    elif name == "file":
        with state.lock:
            state.files[command["path"]] = command.get("body", "")
    elif name == "rule":
        with state.lock:
            state.rules.append(command)
    elif name == "clear-rules":
        with state.lock:
            state.rules.clear()
        state.stall_release.set()
        state.stall_release = threading.Event()
    elif name == "vehicle":
        with state.lock:
            state.vehicles[command["equipmentId"]] = command
    elif name == "partners":
        with state.lock:
            state.partners = {"body": command.get("body", ""), "modified": command.get("modified", "")}
    elif name == "check-reports":
        state.check_reports = bool(command.get("on", True))
    elif name == "close":
        peer.close()
        emit("closed", port=peer.port)
    elif name == "open":
        peer.open()
        emit("opened", port=peer.port)
    elif name == "ping":
        emit("pong", id=command.get("id"))
    else:
        emit("error", message="unknown command %r" % name)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cert", required=True)
    parser.add_argument("--key", required=True)
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--demo", action="store_true", help="serve the demo's anonymous account and example trucks")
    options = parser.parse_args()

    state = State()
    if options.demo:
        load_demo(state)
    peer = Peer(state, options.cert, options.key, options.port)
    peer.open()
    emit("ready", port=peer.port)
    for line in sys.stdin:
        line = line.strip()
        if not line:
            continue
        try:
            run_command(peer, state, json.loads(line))
        except (ValueError, KeyError, OSError) as error:
            emit("error", message=str(error))
    state.stall_release.set()
    peer.close()


if __name__ == "__main__":
    main()
