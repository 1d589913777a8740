#!/usr/bin/env bash
# Serves the web build (scripts/web.sh makes it) on this machine: open http://127.0.0.1:8080/quillory.html
# (a phone on the same network needs the address of this machine and --bind 0.0.0.0). Any argument goes
# to python's http.server, e.g. a port.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build-web/page/quillory.html ] || scripts/web.sh
exec python3 -m http.server --bind 127.0.0.1 --directory build-web/page "${@:-8080}"
