#!/usr/bin/env python3
"""Turns the player's guide (Markdown) into one HTML page a player can open
with a double click. Knows the Markdown the guide uses: headings, paragraphs,
lists with indented continuation lines, tables, fenced code blocks, code
spans, bold text and links. HTML comments (notes for the developers) are left
out.

Usage: markdown_to_html.py GUIDE.md PAGE.html
"""
import html
import re
import sys


def inline(text):
    """The inline markup of one line or cell, HTML-escaped."""
    spans = []

    def keep(match):
        spans.append("<code>" + html.escape(match.group(1), quote=False) + "</code>")
        return "\0%d\0" % (len(spans) - 1)

    text = html.escape(re.sub(r"`([^`]*)`", keep, text), quote=False)
    text = re.sub(r"\*\*(.+?)\*\*", r"<strong>\1</strong>", text)
    text = re.sub(r"\[([^\]]+)\]\(([^)\s]+)\)", lambda m: '<a href="%s">%s</a>' % (m.group(2), m.group(1)), text)
    return re.sub(r"\0(\d+)\0", lambda m: spans[int(m.group(1))], text)


def anchor(heading):
    """The link target of a heading, as Markdown viewers make it: lower case,
    punctuation dropped, blanks as hyphens."""
    text = re.sub(r"[^\w\- ]", "", heading.replace("`", "").lower())
    return text.replace(" ", "-")


def table_cells(line):
    """The cells of a table line; a backslash before a pipe keeps the pipe."""
    cells, cell, i = [], "", 1 if line.startswith("|") else 0
    while i < len(line):
        c = line[i]
        if c == "\\" and i + 1 < len(line) and line[i + 1] == "|":
            cell += "|"
            i += 2
            continue
        if c == "|":
            cells.append(cell.strip())
            cell = ""
        else:
            cell += c
        i += 1
    if cell.strip():
        cells.append(cell.strip())
    return cells


def without_comments(text):
    return re.sub(r"<!--.*?-->\n?", "", text, flags=re.S)


LIST_ITEM = re.compile(r"^(?:[-*]|\d+\.)\s+(.*)$")


def convert(markdown):
    lines = without_comments(markdown).replace("\r\n", "\n").split("\n")
    body, title = [], "Orvex"
    i = 0
    while i < len(lines):
        line = lines[i]
        if not line.strip():
            i += 1
            continue
        heading = re.match(r"^(#{1,6})\s+(.*)$", line)
        if heading:
            level = len(heading.group(1))
            if level == 1:
                title = heading.group(2)
            body.append('<h%d id="%s">%s</h%d>' % (level, anchor(heading.group(2)), inline(heading.group(2)), level))
            i += 1
            continue
        if line.startswith("```"):
            i += 1
            code = []
            while i < len(lines) and not lines[i].startswith("```"):
                code.append(lines[i])
                i += 1
            i += 1
            body.append("<pre>" + html.escape("\n".join(code), quote=False) + "</pre>")
            continue
        if line.startswith("|"):
            rows = []
            while i < len(lines) and lines[i].startswith("|"):
                rows.append(table_cells(lines[i]))
                i += 1
            out = ["<table>", "<tr>" + "".join("<th>%s</th>" % inline(c) for c in rows[0]) + "</tr>"]
            for row in rows[2:]:
                out.append("<tr>" + "".join("<td>%s</td>" % inline(c) for c in row) + "</tr>")
            out.append("</table>")
            body.append("\n".join(out))
            continue
        item = LIST_ITEM.match(line)
        if item:
            tag = "ol" if line[0].isdigit() else "ul"
            items = []
            while i < len(lines) and lines[i].strip():
                match = LIST_ITEM.match(lines[i])
                if match:
                    items.append(match.group(1))
                elif lines[i].startswith(" "):
                    items[-1] += " " + lines[i].strip()
                else:
                    break
                i += 1
            body.append("<%s>\n%s\n</%s>" % (tag, "\n".join("<li>%s</li>" % inline(t) for t in items), tag))
            continue
        paragraph = []
        while i < len(lines) and lines[i].strip() and not re.match(r"^(#|\||```)", lines[i]) \
                and not (paragraph and LIST_ITEM.match(lines[i])):
            paragraph.append(lines[i].strip())
            i += 1
        body.append("<p>%s</p>" % inline(" ".join(paragraph)))
    return PAGE % (html.escape(title, quote=False), "\n".join(body))


PAGE = """<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>%s</title>
<style>
body { font-family: Segoe UI, Arial, sans-serif; max-width: 60em; margin: 2em auto; padding: 0 1em; line-height: 1.4; }
table { border-collapse: collapse; margin: 1em 0; }
th, td { border: 1px solid #999; padding: 0.2em 0.5em; text-align: left; vertical-align: top; }
th { background: #eee; }
code, pre { font-family: Consolas, monospace; background: #f4f4f4; }
pre { padding: 0.5em; }
</style>
</head>
<body>
%s
</body>
</html>
"""


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: markdown_to_html.py GUIDE.md PAGE.html")
    with open(sys.argv[1], encoding="utf-8") as source:
        page = convert(source.read())
    with open(sys.argv[2], "w", encoding="utf-8", newline="\r\n") as target:
        target.write(page)


if __name__ == "__main__":
    main()
