#!/usr/bin/python3
"""A small HTTPS server for the update tests: serves one folder on 127.0.0.1 with a throw-away certificate.

Prints "PORT <n>" once it listens. Every request line goes to <folder>/../requests.log. Paths:
  /slow/<name>  announces 64 MiB and then sends a trickle, so that a test can cancel mid-download
  /nosize/<name> sends the file without Content-Length
  /cut/<name>   announces the file's length, sends its first eighth and closes the connection
  /stall/<name> announces the file's length, sends its first eighth and then nothing, until the client
                goes away
  /steady/<name> announces the file's length and sends it in 25 pieces 0.1 s apart: slow, never silent
  anything else: the file below the folder, or 404
"""
import argparse
import http.server
import os
import select
import ssl
import sys
import threading
import time


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--folder", required=True)
    parser.add_argument("--cert", required=True)
    parser.add_argument("--key", required=True)
    args = parser.parse_args()
    folder = os.path.abspath(args.folder)
    log_path = os.path.join(os.path.dirname(folder), "requests.log")

    class Handler(http.server.BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def log_message(self, fmt, *values):
            sys.stderr.write(fmt % values + "\n")

        def do_GET(self):
            with open(log_path, "a", encoding="utf-8") as log:
                log.write(self.path + "\n")
            path = self.path.split("?", 1)[0]
            if path.startswith("/slow/"):
                self.send_response(200)
                self.send_header("Content-Type", "application/zip")
                self.send_header("Content-Length", str(64 << 20))
                self.end_headers()
                try:
                    for _ in range(600):
                        self.wfile.write(b"\0" * 4096)
                        self.wfile.flush()
                        time.sleep(0.05)
                except (BrokenPipeError, ConnectionResetError, ssl.SSLError):
                    pass
                self.close_connection = True
                return
            mode = path.split("/")[1] if path.count("/") > 1 else ""
            if mode in ("nosize", "cut", "stall", "steady"):
                path = path[len(mode) + 1:]
            nosize = mode == "nosize"
            target = os.path.normpath(os.path.join(folder, path.lstrip("/")))
            if not target.startswith(folder + os.sep) or not os.path.isfile(target):
                body = b"<html>not found</html>"
                self.send_response(404)
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                self.wfile.write(body)
                return
            with open(target, "rb") as f:
                body = f.read()
            self.send_response(200)
            if nosize:
                self.send_header("Connection", "close")
                self.end_headers()
                self.wfile.write(body)
                self.close_connection = True
                return
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            if mode == "steady":
                pieces = 25
                for i in range(pieces):
                    if i > 0:
                        time.sleep(0.1)
                    self.wfile.write(body[len(body) * i // pieces:len(body) * (i + 1) // pieces])
                    self.wfile.flush()
                return
            if mode in ("cut", "stall"):
                self.wfile.write(body[:len(body) // 8])
                self.wfile.flush()
                if mode == "stall":
                    select.select([self.connection], [], [], 120)
                self.close_connection = True
                return
            self.wfile.write(body)

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(args.cert, args.key)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    print("PORT %d" % server.server_address[1], flush=True)
    # Ends with the test: stdin closes when the test process lets go of it.
    threading.Thread(target=server.serve_forever, daemon=True).start()
    sys.stdin.read()
    server.shutdown()


if __name__ == "__main__":
    main()
