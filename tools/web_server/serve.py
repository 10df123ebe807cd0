#!/usr/bin/env python3
"""Serves a built site of the game on the loopback address, as a static host should: each file
compressed (the brotli or gzip copy beside it when the browser takes that, made on the fly with
gzip otherwise), the files whose address carries a version (?v=) cached for good, the page, the
service worker and the manifest revalidated, and the content types a page needs.

Usage: serve.py DIRECTORY PORT
"""
import gzip
import http.server
import os
import sys
import urllib.parse

CONTENT_TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".wasm": "application/wasm",
    ".webmanifest": "application/manifest+json",
    ".png": "image/png",
}
# Already compressed: sent as they are.
STORED = {".png"}
FOREVER = "public, max-age=31536000, immutable"
REVALIDATE = "no-cache"


def accepted(header):
    """The content codings an Accept-Encoding header allows (q=0 refuses one)."""
    codings = set()
    for part in header.split(","):
        name, _, params = part.strip().partition(";")
        if name and params.replace(" ", "") not in ("q=0", "q=0.0"):
            codings.add(name.strip().lower())
    return codings


class SiteHandler(http.server.BaseHTTPRequestHandler):
    site = "."

    def do_HEAD(self):
        self.respond(body_wanted=False)

    def do_GET(self):
        self.respond(body_wanted=True)

    def respond(self, body_wanted):
        url = urllib.parse.urlsplit(self.path)
        name = urllib.parse.unquote(url.path).lstrip("/") or "index.html"
        path = os.path.realpath(os.path.join(self.site, name))
        extension = os.path.splitext(path)[1]
        if (not path.startswith(self.site + os.sep) or not os.path.isfile(path)
                or extension not in CONTENT_TYPES):
            self.send_error(404)
            return
        codings = accepted(self.headers.get("Accept-Encoding", ""))
        encoding = None
        if extension not in STORED:
            if "br" in codings and os.path.isfile(path + ".br"):
                encoding, path = "br", path + ".br"
            elif "gzip" in codings:
                encoding = "gzip"
        if encoding == "gzip" and os.path.isfile(path + ".gz"):
            path += ".gz"
        with open(path, "rb") as file:
            body = file.read()
        if encoding == "gzip" and not path.endswith(".gz"):
            body = gzip.compress(body, 9, mtime=0)
        versioned = "v" in urllib.parse.parse_qs(url.query)
        self.send_response(200)
        self.send_header("Content-Type", CONTENT_TYPES[extension])
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Cache-Control", FOREVER if versioned else REVALIDATE)
        self.send_header("X-Content-Type-Options", "nosniff")
        if extension not in STORED:
            self.send_header("Vary", "Accept-Encoding")
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.end_headers()
        if body_wanted:
            self.wfile.write(body)


def main():
    if len(sys.argv) != 3 or not sys.argv[2].isdigit():
        sys.exit(__doc__.strip().splitlines()[-1])
    SiteHandler.site = os.path.realpath(sys.argv[1])
    server = http.server.ThreadingHTTPServer(("127.0.0.1", int(sys.argv[2])), SiteHandler)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
