#!/usr/bin/env bash
# Runs a command beside the web service's stand-in, which serves the demo (an anonymous
# account and the example trucks' vehicles) over https on 127.0.0.1:49151 below /Services/,
# the program's local endpoint. The stand-in gets a certificate and key made for this run
# only; the command finds the certificate in VALKORN_WEBSERVICE_MOCKUP_CERTIFICATE, which
# the program trusts for that one address. The stand-in ends with the command, whose exit
# status this script passes on. Where the stand-in cannot start (the port taken, no
# openssl), the command does not run either: without the stand-in the program would sign in
# at the web service of its profile, out of reach of most machines, and greet the user with
# an expired profile. The script says why and what to do instead, and ends with status 75.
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

# Says why the stand-in is missing and what to do, and ends without running the command.
refuse() {
    echo "serve: the demo web service cannot start: $1." >&2
    echo "serve: the program is not started: without its demo web service it would sign in at the maker's, which most machines cannot reach." >&2
    echo "serve: $2, or use the maker's web service: VALKORN_WEBSERVICE=maker bash scripts/run.sh" >&2
    exit 75
}

# The program that holds the port, where this user may see it.
port_holder() {
    ss -Hltnp "sport = :$port" 2> /dev/null | grep -o 'users:(("[^"]*",pid=[0-9]*' | head -n 1 |
        sed -E 's/users:\(\("([^"]*)",pid=([0-9]*)/ (\1, process \2)/' || true
}

port_taken() {
    grep -q 'Address already in use' "$work/errors" 2> /dev/null ||
        /usr/bin/python3 -c 'import socket, sys; sys.exit(socket.socket().connect_ex(("127.0.0.1", int(sys.argv[1]))) != 0)' "$port"
}

if ! openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 \
        -subj "/CN=127.0.0.1" -addext "subjectAltName=IP:127.0.0.1" \
        -keyout "$work/key.pem" -out "$work/cert.pem" 2> "$work/errors"; then
    refuse "no certificate could be made ($(tail -n 1 "$work/errors" 2> /dev/null || true))" "install openssl and start again"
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
    if port_taken; then
        refuse "127.0.0.1:$port is taken$(port_holder), perhaps by another run of the program (yours or another user's)" \
            "end that run (or whatever holds the port) and start again"
    fi
    refuse "$(tail -n 1 "$work/errors" 2> /dev/null || true)" "mend the cause named above and start again"
fi
# The stand-in has read its key.
rm -f "$work/key.pem"
echo "serve: the demo web service answers on https://127.0.0.1:$port/Services/" >&2

status=0
VALKORN_WEBSERVICE_MOCKUP_CERTIFICATE="$work/cert.pem" "$@" 3>&- || status=$?
exec 3>&-
wait "$service" 2> /dev/null || true
exit "$status"
