#!/usr/bin/env python3
"""Serves the built page (build/web/) on localhost, as a web server would: each file compressed
with gzip when the browser accepts it (web.sh writes the .gz beside each file), WebAssembly with
its own type, nothing outside the folder.

    serve.py FOLDER [PORT]      PORT 0 (the default) takes any free one; the address is printed
"""
import http.server
import os
import sys
import urllib.parse

TYPES = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.wasm': 'application/wasm',
    '.data': 'application/octet-stream',
    '.png': 'image/png',
}


class PageHandler(http.server.BaseHTTPRequestHandler):
    root = '.'

    def do_GET(self):
        self.answer(send_body=True)

    def do_HEAD(self):
        self.answer(send_body=False)

    def answer(self, send_body):
        name = urllib.parse.unquote(urllib.parse.urlsplit(self.path).path).lstrip('/') or 'index.html'
        # Only the page's own files: one level, no hidden or compressed names asked for directly.
        if '/' in name or name.startswith('.') or name.endswith('.gz') or os.path.splitext(name)[1] not in TYPES:
            self.send_error(404)
            return
        path = os.path.join(self.root, name)
        if not os.path.isfile(path):
            self.send_error(404)
            return
        gzipped = path + '.gz'
        accepts = 'gzip' in self.headers.get('Accept-Encoding', '')
        use_gzip = accepts and os.path.isfile(gzipped)
        with open(gzipped if use_gzip else path, 'rb') as f:
            body = f.read()
        self.send_response(200)
        self.send_header('Content-Type', TYPES[os.path.splitext(name)[1]])
        self.send_header('Content-Length', str(len(body)))
        self.send_header('Cache-Control', 'no-cache')
        self.send_header('Vary', 'Accept-Encoding')
        if use_gzip:
            self.send_header('Content-Encoding', 'gzip')
        self.end_headers()
        if send_body:
            self.wfile.write(body)

    def log_message(self, fmt, *args):
        if os.environ.get('STARVEIL_WEB_LOG'):
            super().log_message(fmt, *args)


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    PageHandler.root = sys.argv[1]
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 0
    server = http.server.ThreadingHTTPServer(('127.0.0.1', port), PageHandler)
    print('Serving %s at http://localhost:%d/ (Ctrl-C stops)' % (sys.argv[1], server.server_address[1]), flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == '__main__':
    main()
