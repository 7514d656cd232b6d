#!/usr/bin/env python3
"""A refresh page server on 127.0.0.1 that misbehaves on request.

Takes the arguments of `python3 -m http.server` that the tests use:
    hostile_page_server.py --bind 127.0.0.1 PORT --directory FOLDER

GET /X/Y.html serves FOLDER/X/Y.html (404 with a small page when there is none). A file
FOLDER/X/Y.how beside it, holding a JSON object, says how to send it:

    status     HTTP status (200)
    length     send Content-Length (true); false: the end of the body is the closed connection
    declared   the Content-Length to announce instead of the body's size
    cut        send only the first N bytes of the body, then close the connection
    drip       [bytes, ms]: send the body in pieces of `bytes`, waiting `ms` between them
    stall      after what was sent, keep the connection open and send nothing more
    endless    after the body, send filler until N bytes in all went out (or the client left)

Each request adds a line "PATH BYTES_OF_BODY_SENT" to FOLDER/requests.log once it is over,
with " left" after it when the client closed the connection before the answer was done.
"""

import argparse
import json
import os
import socketserver
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

NOT_FOUND = b"<html><head><title>404 Not Found</title></head><body>No such page</body></html>\n"
FILLER = b"<p>" + b"x" * 1021 + b"\n"


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.0"
    folder = "."
    log_lock = threading.Lock()

    def log_message(self, *args):
        pass

    def note(self, sent):
        with self.log_lock:
            with open(os.path.join(self.folder, "requests.log"), "a", encoding="utf-8") as log:
                log.write("%s %s\n" % (self.path, sent))

    def do_GET(self):
        relative = self.path.split("?", 1)[0].lstrip("/")
        file = os.path.normpath(os.path.join(self.folder, relative))
        if not file.startswith(os.path.abspath(self.folder)) or not os.path.isfile(file):
            how, body = {"status": 404}, NOT_FOUND
        else:
            with open(file, "rb") as f:
                body = f.read()
            how_file = os.path.splitext(file)[0] + ".how"
            how = {}
            if os.path.isfile(how_file):
                with open(how_file, encoding="utf-8") as f:
                    how = json.load(f)
        self.sent = 0
        left = False
        try:
            self.answer(how, body)
        except (BrokenPipeError, ConnectionResetError):
            left = True
        self.note("%d%s" % (self.sent, " left" if left else ""))
        self.close_connection = True

    def answer(self, how, body):
        self.send_response(how.get("status", 200))
        self.send_header("Content-Type", "text/html; charset=utf-8")
        if how.get("length", True):
            self.send_header("Content-Length", str(how.get("declared", len(body))))
        self.end_headers()
        self.wfile.flush()
        if "cut" in how:
            body = body[: how["cut"]]
        piece, pause = how.get("drip", [len(body) or 1, 0])
        for start in range(0, len(body), piece):
            self.wfile.write(body[start : start + piece])
            self.wfile.flush()
            self.sent += len(body[start : start + piece])
            if pause and start + piece < len(body):
                time.sleep(pause / 1000.0)
        endless = how.get("endless", 0)
        while self.sent < endless:
            self.wfile.write(FILLER)
            self.sent += len(FILLER)
        self.wfile.flush()
        if how.get("stall"):
            # Hold the connection until the client gives up on it.
            self.connection.settimeout(600)
            try:
                while self.connection.recv(1024):
                    pass
            except OSError:
                pass


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--bind", default="127.0.0.1")
    parser.add_argument("--directory", default=".")
    parser.add_argument("port", type=int)
    args = parser.parse_args()
    Handler.folder = os.path.abspath(args.directory)
    socketserver.TCPServer.allow_reuse_address = True
    server = ThreadingHTTPServer((args.bind, args.port), Handler)
    server.daemon_threads = True
    server.serve_forever()


if __name__ == "__main__":
    main()
