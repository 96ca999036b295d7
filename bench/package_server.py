#!/usr/bin/env python3
"""Serves a package of SIZE bytes over HTTP on loopback, natively (outside
Wine), as a real download server is outside the user's machine: a server
inside Wine would compete with the wizard for the Wine server.

  bench/package_server.py SIZE ADDRESS_FILE

Every GET is answered 200 with Content-Length: SIZE and the bytes of one
1 MiB piece over and over; each connection has a thread of its own. Once it
listens, the server writes its address ("http://127.0.0.1:PORT/package.msi")
to ADDRESS_FILE. It runs until it is killed.
"""
import os
import socket
import sys
import threading

PIECE = bytes((i * 131) & 0xFF for i in range(1 << 20))


def answer(connection, size):
    with connection:
        request = b""
        while b"\r\n\r\n" not in request:
            chunk = connection.recv(4096)
            if not chunk:
                return
            request += chunk
        connection.sendall(
            b"HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\n"
            b"Content-Length: %d\r\nConnection: close\r\n\r\n" % size)
        sent = 0
        view = memoryview(PIECE)
        try:
            while sent < size:
                part = view[:min(len(PIECE), size - sent)]
                connection.sendall(part)
                sent += len(part)
        except OSError:
            pass  # the client went away (a cancelled download)


def main():
    size = int(sys.argv[1])
    address_file = sys.argv[2]
    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind(("127.0.0.1", 0))
    listener.listen(16)
    address = "http://127.0.0.1:%d/package.msi" % listener.getsockname()[1]
    with open(address_file + ".tmp", "w") as out:
        out.write(address + "\n")
    os.replace(address_file + ".tmp", address_file)
    while True:
        connection, _ = listener.accept()
        threading.Thread(target=answer, args=(connection, size), daemon=True).start()


if __name__ == "__main__":
    main()
