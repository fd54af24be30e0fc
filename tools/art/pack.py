"""Sprite-sheet packer: grid layout of equal-size frames, 2 px transparent padding, no rotation,
no trimming; writes the sheet as one SVG (each frame a nested <svg>) and the Apple property-list
"format 2" that the engine reads."""
import math

PAD = 2


def layout(n, fw, fh, pad=PAD):
    """Columns and rows for n frames of fw x fh: the most square texture, then the smallest."""
    best = None
    for cols in range(1, n + 1):
        rows = math.ceil(n / cols)
        tw, th = pad + cols * (fw + pad), pad + rows * (fh + pad)
        key = (max(tw, th), tw * th, tw)
        if best is None or key < best[0]:
            best = (key, cols, rows, tw, th)
    _, cols, rows, tw, th = best
    pos = [(pad + (i % cols) * (fw + pad), pad + (i // cols) * (fh + pad)) for i in range(n)]
    return tw, th, pos


def sheet_svg(frames, fw, fh, out_fw, out_fh):
    """frames: list of (name, (defs, body)) drawn in fw x fh units; placed at out_fw x out_fh."""
    tw, th, pos = layout(len(frames), out_fw, out_fh)
    defs, body = [], []
    seen = set()
    for (name, (d, b)), (x, y) in zip(frames, pos):
        if d and d not in seen:
            seen.add(d)
            defs.append(d)
        body.append(f'<svg x="{x}" y="{y}" width="{out_fw}" height="{out_fh}" '
                    f'viewBox="0 0 {fw} {fh}" overflow="hidden">{b}</svg>')
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{tw}" height="{th}" '
           f'viewBox="0 0 {tw} {th}"><defs>{"".join(defs)}</defs>{"".join(body)}</svg>\n')
    rects = [(name, x, y, out_fw, out_fh) for (name, _), (x, y) in zip(frames, pos)]
    return svg, tw, th, rects


def plist(rects, texture, tw, th):
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" '
           '"http://www.apple.com/DTDs/PropertyList-1.0.dtd">',
           '<plist version="1.0">', '<dict>', '    <key>frames</key>', '    <dict>']
    for name, x, y, w, h in rects:
        out += [f'        <key>{name}</key>', '        <dict>',
                '            <key>frame</key>', f'            <string>{{{{{x},{y}}},{{{w},{h}}}}}</string>',
                '            <key>offset</key>', '            <string>{0,0}</string>',
                '            <key>rotated</key>', '            <false/>',
                '            <key>sourceColorRect</key>', f'            <string>{{{{0,0}},{{{w},{h}}}}}</string>',
                '            <key>sourceSize</key>', f'            <string>{{{w},{h}}}</string>',
                '        </dict>']
    out += ['    </dict>', '    <key>metadata</key>', '    <dict>',
            '        <key>format</key>', '        <integer>2</integer>',
            '        <key>textureFileName</key>', f'        <string>{texture}</string>',
            '        <key>size</key>', f'        <string>{{{tw},{th}}}</string>',
            '    </dict>', '</dict>', '</plist>', '']
    return "\n".join(out)
