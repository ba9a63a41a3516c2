#!/usr/bin/env bash
# Runs a command beside the web service's stand-in, which serves the demo (an anonymous
# account and the example trucks' vehicles) over https on 127.0.0.1:49151 below /Services/,
# the program's local endpoint. The stand-in gets a certificate and key made for this run
# only; the command finds the certificate in VALKORN_WEBSERVICE_MOCKUP_CERTIFICATE, which
# the program trusts for that one address. The stand-in ends with the command, whose exit
# status this script passes on. Where the stand-in cannot start (the port taken, no
# openssl), the command runs without it.
#
#   webservicemockup/serve.sh COMMAND [ARGUMENT ...]
#
# VALKORN_WEBSERVICE_MOCKUP_PORT gives another port (for the script's own test; the program
# looks only at 49151).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
port=${VALKORN_WEBSERVICE_MOCKUP_PORT:-49151}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Reason, then the command.
run_alone() {
    echo "serve: the local web service could not start on 127.0.0.1:$port${1:+: $1}; the program uses the web service of its profile" >&2
    shift
    status=0
    "$@" || status=$?
    exit "$status"
}

if ! openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 \
        -subj "/CN=127.0.0.1" -addext "subjectAltName=IP:127.0.0.1" \
        -keyout "$work/key.pem" -out "$work/cert.pem" 2> "$work/errors"; then
    run_alone "no certificate could be made" "$@"
fi

# The stand-in ends when its standard input closes: descriptor 3, held by this script alone.
exec 3> >(exec /usr/bin/python3 "$here/webservice.py" --cert "$work/cert.pem" --key "$work/key.pem" \
                --port "$port" --demo > "$work/events" 2> "$work/errors")
service=$!

ready=false
for _ in $(seq 100); do
    if grep -q '"event": "ready"' "$work/events" 2> /dev/null; then
        ready=true
        break
    fi
    kill -0 "$service" 2> /dev/null || break
    sleep 0.1
done
if ! $ready; then
    exec 3>&-
    run_alone "$(tail -n 1 "$work/errors" 2> /dev/null || true)" "$@"
fi
# The stand-in has read its key.
rm -f "$work/key.pem"
echo "serve: the demo web service answers on https://127.0.0.1:$port/Services/" >&2

status=0
VALKORN_WEBSERVICE_MOCKUP_CERTIFICATE="$work/cert.pem" "$@" 3>&- || status=$?
exec 3>&-
wait "$service" 2> /dev/null || true
exit "$status"
