"""Reads the pixels of an 8-bit PNG (grey, RGB, RGBA; not interlaced) with the standard library.

    rows = read_rgba(path)   # list of rows, each a bytes object of R G B A quadruples

Used by the developer tools that measure built pictures and runner screenshots.
"""
import struct
import zlib

_CHANNELS = {0: 1, 2: 3, 4: 2, 6: 4}


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def _unfilter(kind, line, prev, bpp):
    if kind == 0:
        return line
    out = bytearray(line)
    n = len(out)
    if kind == 1:
        for i in range(bpp, n):
            out[i] = (out[i] + out[i - bpp]) & 255
    elif kind == 2:
        for i in range(n):
            out[i] = (out[i] + prev[i]) & 255
    elif kind == 3:
        for i in range(n):
            left = out[i - bpp] if i >= bpp else 0
            out[i] = (out[i] + ((left + prev[i]) >> 1)) & 255
    elif kind == 4:
        for i in range(n):
            left = out[i - bpp] if i >= bpp else 0
            up_left = prev[i - bpp] if i >= bpp else 0
            out[i] = (out[i] + _paeth(left, prev[i], up_left)) & 255
    else:
        raise ValueError(f"unknown PNG filter {kind}")
    return bytes(out)


def read_rgba(path):
    """Returns (width, height, rows) with every row as RGBA bytes."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG")
    pos, idat, head = 8, [], None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            head = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat.append(body)
        elif kind == b"IEND":
            break
        pos += 12 + length
    w, h, depth, colour, _, _, interlace = head
    if depth != 8 or colour not in _CHANNELS or interlace:
        raise ValueError(f"{path}: only 8-bit, non-interlaced grey/RGB/RGBA PNGs are read")
    ch = _CHANNELS[colour]
    raw = zlib.decompress(b"".join(idat))
    stride = w * ch
    rows, prev = [], bytes(stride)
    for y in range(h):
        start = y * (stride + 1)
        line = _unfilter(raw[start], raw[start + 1:start + 1 + stride], prev, ch)
        prev = line
        if ch == 4:
            rows.append(line)
        else:
            out = bytearray(w * 4)
            for x in range(w):
                px = line[x * ch:(x + 1) * ch]
                if ch == 3:
                    out[x * 4:x * 4 + 4] = bytes((px[0], px[1], px[2], 255))
                elif ch == 2:
                    out[x * 4:x * 4 + 4] = bytes((px[0], px[0], px[0], px[1]))
                else:
                    out[x * 4:x * 4 + 4] = bytes((px[0], px[0], px[0], 255))
            rows.append(bytes(out))
    return w, h, rows
