#!/bin/bash
# The run command's local web service (webservicemockup/serve.sh): the command runs beside
# the stand-in with the run's certificate, signs in anonymously over https, and its exit
# status comes back; the stand-in and its certificate are gone when the command ends; with
# the port taken the command does not run (it would sign in at an unreachable service), and
# the user reads why and what to do.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
serve="$top/webservicemockup/serve.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"; [[ -n "${holder:-}" ]] && kill "$holder" 2> /dev/null || true' EXIT

fail() {
    echo "FAIL: $*"
    exit 1
}

port=$(/usr/bin/python3 -c 'import socket; s = socket.socket(); s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
export VALKORN_WEBSERVICE_MOCKUP_PORT=$port

# The client: an anonymous sign-in that trusts only the given certificate.
cat > "$work/signin.py" <<'CLIENT'
import os, ssl, sys, urllib.request
certificate = os.environ.get("VALKORN_WEBSERVICE_MOCKUP_CERTIFICATE", "")
with open(sys.argv[1], "w") as out:
    out.write(certificate + "\n")
if not certificate:
    sys.exit(4)
context = ssl.create_default_context(cafile=certificate)
body = (b'<?xml version="1.0" encoding="UTF-8" standalone="yes"?><activationRequest><user>'
        b'<customerId>anonymous</customerId><name></name><password>any</password></user></activationRequest>')
request = urllib.request.Request("https://127.0.0.1:%s/Services/activation" % os.environ["VALKORN_WEBSERVICE_MOCKUP_PORT"], data=body)
with urllib.request.urlopen(request, context=context, timeout=10) as reply:
    answer = reply.read().decode()
print(answer)
sys.exit(3 if "<resultState>ok</resultState>" in answer and "<customerId>anonymous</customerId>" in answer else 5)
CLIENT

status=0
"$serve" /usr/bin/python3 "$work/signin.py" "$work/seen" > "$work/out" 2> "$work/err" || status=$?
[[ $status -eq 3 ]] || fail "the anonymous sign-in through the stand-in ended with $status: $(cat "$work/out" "$work/err")"
certificate=$(head -n 1 "$work/seen")
[[ ! -e "$certificate" ]] || fail "the run's certificate $certificate outlived the run"

# Exits 0 once nothing listens on the port.
refused() {
    /usr/bin/python3 -c 'import socket, sys; sys.exit(socket.socket().connect_ex(("127.0.0.1", int(sys.argv[1]))) == 0)' "$port"
}
closed=false
for _ in $(seq 50); do
    if refused; then
        closed=true
        break
    fi
    sleep 0.1
done
$closed || fail "the stand-in still listens on $port after the command ended"

# Port taken: the command is not started, and the user is told why and what to do.
/usr/bin/python3 -c 'import socket, sys, time
s = socket.socket(); s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1); s.bind(("127.0.0.1", int(sys.argv[1]))); s.listen(); print("bound", flush=True); time.sleep(60)' "$port" > "$work/holder" &
holder=$!
for _ in $(seq 50); do grep -q bound "$work/holder" && break; sleep 0.1; done
rm -f "$work/seen"
status=0
"$serve" /usr/bin/python3 "$work/signin.py" "$work/seen" > "$work/out" 2> "$work/err" || status=$?
[[ ! -e "$work/seen" ]] || fail "with the port taken the command was started without the stand-in"
[[ $status -eq 75 ]] || fail "with the port taken the script ended with $status, not 75: $(cat "$work/err")"
for expected in "127.0.0.1:$port is taken (python3, process $holder)" "the program is not started" \
        "end that run" "VALKORN_WEBSERVICE=maker bash scripts/run.sh"; do
    grep -qF "$expected" "$work/err" || fail "no \"$expected\" in what the user reads: $(cat "$work/err")"
done
echo "PASS"
