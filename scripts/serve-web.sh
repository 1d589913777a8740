#!/usr/bin/env bash
# Serves the web build (scripts/web.sh makes it) on this machine: open http://127.0.0.1:8080/quillory.html
# (a phone on the same network needs the address of this machine: --bind 0.0.0.0). Options: [--bind ADDRESS]
# [PORT].
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build-web/page/quillory.html ] || scripts/web.sh
# python's http.server, with the program served as application/wasm whatever the machine's MIME table says,
# so that the browser compiles it while it downloads.
exec python3 - "$@" <<'PY'
import argparse
import functools
import http.server

parser = argparse.ArgumentParser(prog="serve-web.sh")
parser.add_argument("--bind", default="127.0.0.1")
parser.add_argument("port", nargs="?", type=int, default=8080)
args = parser.parse_args()


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm",
                      ".js": "text/javascript", ".webmanifest": "application/manifest+json"}


server = http.server.ThreadingHTTPServer((args.bind, args.port),
                                         functools.partial(Handler, directory="build-web/page"))
print(f"serving build-web/page on http://{args.bind}:{args.port}/quillory.html")
server.serve_forever()
PY
