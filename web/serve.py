#!/usr/bin/python3
"""Serves the built page's folder on the loopback interface, as a static host would: each file
with its type, its brotli or gzip copy where the browser takes one, and the page's own
Content-Security-Policy as a header too.

    web/serve.py SITE_DIR [PORT]
"""
import http.server
import os
import re
import sys
from functools import partial

TYPES = {
    '.html': 'text/html; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.wasm': 'application/wasm',
    '.woff2': 'font/woff2',
    '.svg': 'image/svg+xml',
    '.png': 'image/png',
    '.webmanifest': 'application/manifest+json',
}
ENCODINGS = (('br', '.br'), ('gzip', '.gz'))


def page_policy(site):
    with open(os.path.join(site, 'index.html'), encoding='utf-8') as page:
        found = re.search(r'http-equiv="Content-Security-Policy" content="([^"]*)"', page.read())
    # frame-ancestors is honoured only as a header.
    return found.group(1) + "; frame-ancestors 'none'"


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    policy = ''
    cache = True

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, 'index.html')
        kind = TYPES.get(os.path.splitext(path)[1])
        if kind is None or not os.path.isfile(path):
            self.send_error(404)
            return None
        accepted = [e.strip().split(';')[0] for e in self.headers.get('Accept-Encoding', '').split(',')]
        encoding = None
        for name, suffix in ENCODINGS:
            if name in accepted and os.path.isfile(path + suffix):
                path, encoding = path + suffix, name
                break
        body = open(path, 'rb')
        self.send_response(200)
        self.send_header('Content-Type', kind)
        self.send_header('Content-Length', str(os.fstat(body.fileno()).st_size))
        if encoding:
            self.send_header('Content-Encoding', encoding)
        self.send_header('Vary', 'Accept-Encoding')
        self.send_header('Content-Security-Policy', self.policy)
        self.send_header('X-Content-Type-Options', 'nosniff')
        self.send_header('Referrer-Policy', 'no-referrer')
        self.send_header('Cache-Control', 'no-cache' if self.cache else 'no-store')
        self.end_headers()
        return body

    def log_message(self, format, *args):
        if os.environ.get('BEAM_WEB_LOG'):
            super().log_message(format, *args)


def make_server(site, port=0, cache=True, base=SiteHandler):
    """A server of `site` on 127.0.0.1 (port 0: any free port), not yet started; `base` may be
    a subclass of SiteHandler that answers some requests otherwise."""
    handler = type('Handler', (base,), {'policy': page_policy(site), 'cache': cache})
    return http.server.ThreadingHTTPServer(('127.0.0.1', port), partial(handler, directory=site))


if __name__ == '__main__':
    site = sys.argv[1]
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 8893
    server = make_server(site, port)
    print(f'Serving {site} at http://127.0.0.1:{server.server_address[1]}/ (Ctrl+C stops)')
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
