#!/usr/bin/env python3
"""Serves the demo site on 127.0.0.1 and paces the package download over a
few seconds, so the download page, its progress bar and banners can be seen.

usage: serve.py FOLDER PORT SECONDS
"""
import http.server
import os
import sys
import time

folder, port, seconds = sys.argv[1], int(sys.argv[2]), float(sys.argv[3])
PIECES = 40


class PacedHandler(http.server.SimpleHTTPRequestHandler):
    def __init__(self, *args, **kwargs):
        super().__init__(*args, directory=folder, **kwargs)

    def copyfile(self, source, outputfile):
        data = source.read()
        if not self.path.split("?")[0].endswith(".msi"):
            outputfile.write(data)
            return
        piece = max(1, len(data) // PIECES + 1)
        for start in range(0, len(data), piece):
            outputfile.write(data[start:start + piece])
            outputfile.flush()
            time.sleep(seconds / PIECES)

    def log_message(self, format, *args):
        sys.stderr.write("%s\n" % (format % args))


http.server.ThreadingHTTPServer(("127.0.0.1", port), PacedHandler).serve_forever()
