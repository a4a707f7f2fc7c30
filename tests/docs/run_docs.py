#!/usr/bin/env python3
"""Runs the programs the documents show and compares what they print.

Every fenced block of the Markdown documents, and every example in the
opening comment of a public header, is run or checked here, or is marked as
run elsewhere; a block the runner does not know how to check fails, so a new
block is never silently left out.

How a block is taken, by its language and the marker on the line before its
fence (an HTML comment, invisible on the rendered page):

  c, cpp          a program (it has a main) compiled as it is; otherwise a
                  fragment, run as the body of main() after the library's
                  headers. Compiled with the sanitizers (address, undefined)
                  against the built library, and run: it must exit 0. A
                  block whose comments quote values (a number, a Chinese
                  text) needs an output block that shows them printed.
  <!-- doc: output -->        the block after a program: exactly what the
                  program prints (`<!-- doc: output gbk -->`: its bytes are
                  GBK, shown here as UTF-8). A line `…` stands for any lines.
  <!-- doc: declarations HEADER -->   C declarations that must agree with
                  the header's (compiled after it; a different type is an
                  error).
  no language, first line `$ ...`     a transcript: each `$ COMMAND` is run
                  by bash with the built quorcal first on the PATH, and what
                  it prints (output and errors) must be the lines after it.
                  After `<!-- doc: transcript json -->` an output that is JSON
                  is compared as a value (the document may wrap its lines).
  <!-- doc: run [FILE=SOURCE ...] -->  shell commands, each line run in an
                  empty folder (holding the FILEs copied from the SOURCEs, paths
                  from the top of the repository) with the built quorcal; each
                  must exit 0.
  js, python      run by the web stage (web/tests/docs_blocks.test.mjs) and the
                  Python stage (python/tests/test_docs_blocks.py): listed here.
  <!-- doc: skip REASON -->   not run; the reason says what checks it instead.

A header's example is the indented code in its opening comment that follows
a comment line ending in ':'.

Usage: run_docs.py --source DIR --library LIB [--quorcal PATH] [--cc CC]
       [--cxx CXX] [--sanitize LIST] [--work DIR] DOCUMENT...
"""

import argparse
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
from dataclasses import dataclass, field

ELSEWHERE = {"js": "the web stage (web/tests/docs_blocks.test.mjs)",
             "javascript": "the web stage (web/tests/docs_blocks.test.mjs)",
             "python": "the Python stage (python/tests/test_docs_blocks.py)"}
MARKER = re.compile(r"^<!--\s*doc:\s*(\w+)\s*(.*?)\s*-->$")
FENCE = re.compile(r"^(\s*)(```+)\s*([\w+#-]*)\s*$")
ANY_LINES = "…"


@dataclass
class Block:
    document: str
    line: int  # of the fence, from 1
    language: str
    text: str
    marker: str = ""
    argument: str = ""
    output: "Block | None" = None
    header: bool = False

    def where(self) -> str:
        return f"{self.document}:{self.line}"


def markdown_blocks(path: str, shown: str) -> list:
    lines = open(path, encoding="utf-8").read().split("\n")
    blocks = []
    i = 0
    while i < len(lines):
        fence = FENCE.match(lines[i])
        if not fence:
            i += 1
            continue
        indent, ticks, language = fence.groups()
        end = i + 1
        while end < len(lines) and lines[end].strip() != ticks:
            end += 1
        body = [line[len(indent):] if line.startswith(indent) else line.lstrip() for line in lines[i + 1:end]]
        block = Block(shown, i + 1, language.lower(), "\n".join(body) + "\n")
        before = i - 1
        while before >= 0 and not lines[before].strip():
            before -= 1
        marker = MARKER.match(lines[before].strip()) if before >= 0 else None
        if marker:
            block.marker, block.argument = marker.group(1), marker.group(2)
        blocks.append(block)
        i = end + 1
    # An output block belongs to the program before it.
    kept = []
    for block in blocks:
        if block.marker == "output":
            if not kept or kept[-1].language not in ("c", "cpp"):
                raise SystemExit(f"{block.where()}: an output block follows no C or C++ program")
            kept[-1].output = block
        else:
            kept.append(block)
    return kept


def header_blocks(path: str, shown: str) -> list:
    """The examples of a header's opening comment."""
    comment = []
    for number, line in enumerate(open(path, encoding="utf-8").read().split("\n"), 1):
        stripped = line.strip()
        if stripped.startswith("//"):
            comment.append((number, stripped[2:]))
        elif stripped.startswith(("/*", "*")) and not stripped.startswith("*/"):
            comment.append((number, stripped.lstrip("/").lstrip("*")))
        elif stripped.startswith("*/"):
            break
        elif comment:
            break
    cpp = re.search(r"^namespace \w", open(path, encoding="utf-8").read(), re.MULTILINE)
    language = "cpp" if cpp else "c"
    blocks = []
    introduced = False
    current = None
    for number, text in comment:
        indented = text.startswith("   ") and text.strip()
        if indented and (introduced or current):
            if current is None:
                current = Block(shown, number, language, "", header=True)
                blocks.append(current)
            current.text += text[3:] + "\n"
            continue
        if current is not None and not text.strip():
            continue  # a blank comment line inside or after an example
        current = None
        if text.strip():
            introduced = text.rstrip().endswith(":")
    # An example uses the header it stands in.
    own = "#include <" + os.path.relpath(path, os.path.join(os.path.dirname(path), "..")) + ">\n" \
        if os.path.basename(os.path.dirname(path)) == "quor" else "#include <" + os.path.basename(path) + ">\n"
    for block in blocks:
        block.text = own + block.text
    return blocks


@dataclass
class Runner:
    source: str
    library: str
    quorcal: str
    cc: str
    cxx: str
    sanitize: str
    work: str
    failures: list = field(default_factory=list)
    counts: dict = field(default_factory=dict)

    def count(self, what: str) -> None:
        self.counts[what] = self.counts.get(what, 0) + 1

    def fail(self, block: Block, message: str) -> None:
        self.failures.append(f"{block.where()}: {message}")
        print(f"FAIL {block.where()}: {message}")

    def check(self, block: Block) -> None:
        if block.marker == "skip":
            if not block.argument:
                self.fail(block, "a skipped block needs a reason")
                return
            print(f"skip {block.where()} ({block.language or 'text'}): {block.argument}")
            self.count("skipped, with a reason")
        elif block.marker == "declarations":
            self.declarations(block)
        elif block.marker == "run":
            self.run_commands(block)
        elif block.language in ("c", "cpp"):
            self.program(block)
        elif block.language in ELSEWHERE:
            print(f"elsewhere {block.where()} ({block.language}): run by {ELSEWHERE[block.language]}")
            self.count(f"{block.language} blocks run by their stage")
        elif block.marker == "transcript" or (block.language in ("", "text", "console")
                                               and block.text.startswith("$ ")):
            self.transcript(block)
        else:
            self.fail(block, f"a {block.language or 'plain'} block without a marker: "
                             "mark it <!-- doc: skip REASON --> or make it a checked form")

    # --- C and C++ ---------------------------------------------------------------

    def source_of(self, block: Block) -> str:
        if re.search(r"\bint\s+main\s*\(", block.text):
            return block.text
        includes = [line for line in block.text.split("\n") if line.startswith("#include")]
        body = "\n".join(line for line in block.text.split("\n") if not line.startswith("#include"))
        if block.language == "cpp":
            prelude = ["#include <cstdio>", "#include <iostream>", "#include <quor/chinese_calendar.h>",
                       "// What the fragment hands its values to.",
                       "template <typename... T> void use(const T&...) {}"]
            return "\n".join(includes + prelude + ["int main() {", body, "    return 0;", "}", ""])
        prelude = ["#include <stdint.h>", "#include <stdio.h>", "#include <Quortruecalendar.h>"]
        return "\n".join(includes + prelude + ["int main(void) {", body, "    return 0;", "}", ""])

    def compile(self, block: Block, text: str, link: bool) -> str:
        name = re.sub(r"\W", "_", block.where())
        suffix = ".cpp" if block.language == "cpp" else ".c"
        path = os.path.join(self.work, name + suffix)
        with open(path, "w", encoding="utf-8") as out:
            out.write(text)
        program = os.path.join(self.work, name)
        sanitize = [f"-fsanitize={self.sanitize}", "-fno-sanitize-recover=all", "-fno-omit-frame-pointer"] \
            if self.sanitize else []
        includes = ["-I" + os.path.join(self.source, "include")]
        if block.language == "cpp":
            command = [self.cxx, "-std=c++20", "-g", "-O1", "-Wall", "-Wextra", *sanitize, *includes, path]
        else:
            command = [self.cc, "-std=c11", "-g", "-O1", "-Wall", "-Wextra", *sanitize, *includes, path]
        if not link:
            command += ["-fsyntax-only"]
        elif block.language == "cpp":
            command += [self.library, "-o", program]
        else:
            # The static library holds C++: compile as C, link with the C++ driver.
            objects = program + ".o"
            compiled = subprocess.run(command + ["-c", "-o", objects], capture_output=True, text=True)
            if compiled.returncode != 0:
                raise CompileError(compiled.stderr)
            command = [self.cxx, *sanitize, objects, self.library, "-o", program]
        built = subprocess.run(command, capture_output=True, text=True)
        if built.returncode != 0:
            raise CompileError(built.stderr)
        return program

    def program(self, block: Block) -> None:
        try:
            program = self.compile(block, self.source_of(block), link=True)
        except CompileError as error:
            self.fail(block, f"does not compile:\n{error}")
            return
        ran = subprocess.run([program], capture_output=True, cwd=self.work,
                             env={**os.environ, "ASAN_OPTIONS": "detect_leaks=1:abort_on_error=0"})
        if ran.returncode != 0:
            self.fail(block, f"exits with {ran.returncode}:\n{ran.stderr.decode(errors='replace')}")
            return
        kind = "C++" if block.language == "cpp" else "C"
        if block.output is None and quotes_values(block.text):
            self.fail(block, "its comments quote values that nothing compares: print them and show "
                             "the output under it (<!-- doc: output -->)")
            return
        if block.output is None:
            print(f"ok {block.where()}: {kind} {'example' if block.header else 'block'} runs under {self.sanitize}")
            self.count(f"{kind} blocks run")
            return
        encoding = "gbk" if block.output.argument == "gbk" else "utf-8"
        mismatch = compare(block.output.text, ran.stdout.decode(encoding, errors="replace"))
        if mismatch:
            self.fail(block.output, f"the program above prints otherwise:\n{mismatch}")
            return
        print(f"ok {block.where()}: {kind} block runs under {self.sanitize} and prints {block.output.where()}")
        self.count(f"{kind} blocks run, their output compared")

    def declarations(self, block: Block) -> None:
        text = f"#include <{block.argument}>\n#define __cdecl\n" + block.text
        try:
            self.compile(block, text, link=False)
        except CompileError as error:
            self.fail(block, f"disagrees with {block.argument}:\n{error}")
            return
        print(f"ok {block.where()}: the declarations agree with {block.argument}")
        self.count("declarations compiled against their header")

    # --- Shell ------------------------------------------------------------------------

    def environment(self) -> dict:
        environment = {key: value for key, value in os.environ.items() if key not in ("TZ", "COLUMNS")}
        environment["PATH"] = os.path.dirname(os.path.abspath(self.quorcal)) + os.pathsep + environment["PATH"]
        environment["LC_ALL"] = "C.UTF-8"
        return environment

    def needs_quorcal(self, block: Block) -> bool:
        if self.quorcal:
            return True
        print(f"skip {block.where()}: quorcal is not built here")
        self.count("left out: quorcal is not built")
        return False

    def transcript(self, block: Block) -> None:
        if not self.needs_quorcal(block):
            return
        steps = []
        for line in block.text.rstrip("\n").split("\n"):
            if line.startswith("$ "):
                steps.append((line[2:], []))
            else:
                steps[-1][1].append(line)
        folder = tempfile.mkdtemp(dir=self.work)
        for command, expected in steps:
            ran = subprocess.run(["bash", "-c", command], capture_output=True, cwd=folder, env=self.environment())
            printed = (ran.stdout + ran.stderr).decode("utf-8", errors="replace")
            if block.argument == "json" and expected and expected[0][:1] in "{[":
                mismatch = compare_json("\n".join(expected), printed)
            else:
                mismatch = compare("\n".join(expected) + "\n", printed)
            if mismatch:
                self.fail(block, f"$ {command} prints otherwise:\n{mismatch}")
                return
        print(f"ok {block.where()}: {len(steps)} commands print what the transcript shows")
        self.count("transcripts compared")

    def run_commands(self, block: Block) -> None:
        if not self.needs_quorcal(block):
            return
        folder = tempfile.mkdtemp(dir=self.work)
        for pair in block.argument.split():
            name, _, origin = pair.partition("=")
            shutil.copy(os.path.join(self.source, origin), os.path.join(folder, name))
        commands = [line for line in block.text.split("\n") if line.strip() and not line.startswith("#")]
        for command in commands:
            ran = subprocess.run(["bash", "-c", command], capture_output=True, cwd=folder, env=self.environment())
            if ran.returncode != 0:
                self.fail(block, f"{command}: exit status {ran.returncode}\n"
                                 f"{(ran.stdout + ran.stderr).decode('utf-8', errors='replace')}")
                return
        print(f"ok {block.where()}: {len(commands)} commands run")
        self.count("command blocks run")


def quotes_values(code: str) -> bool:
    """Whether a comment of C or C++ code holds a number or a Chinese text."""
    comments = re.findall(r"//[^\n]*|/\*.*?\*/", code, re.DOTALL)
    return any(re.search(r"\d|[\u3400-\u9fff]", comment) for comment in comments)


class CompileError(Exception):
    pass


def compare(expected: str, printed: str) -> str:
    """"" when printed matches expected, where a line … stands for any lines."""
    want = expected.rstrip("\n").split("\n")
    got = printed.rstrip("\n").split("\n")

    def matches(w: int, g: int) -> bool:
        if w == len(want):
            return g == len(got)
        if want[w] == ANY_LINES:
            return any(matches(w + 1, k) for k in range(g, len(got) + 1))
        return g < len(got) and want[w] == got[g] and matches(w + 1, g + 1)

    if matches(0, 0):
        return ""
    return "--- the document\n" + "\n".join(want) + "\n--- printed\n" + "\n".join(got)


def compare_json(expected: str, printed: str) -> str:
    """"" when both hold the same JSON value (a document may wrap long lines)."""
    try:
        same = json.loads(expected) == json.loads(printed)
    except json.JSONDecodeError as error:
        return f"not JSON: {error}\n--- printed\n{printed}"
    return "" if same else f"--- the document\n{expected}\n--- printed\n{printed}"


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--source", required=True)
    parser.add_argument("--library", required=True)
    parser.add_argument("--quorcal", default="")
    parser.add_argument("--cc", default="cc")
    parser.add_argument("--cxx", default="c++")
    parser.add_argument("--sanitize", default="address,undefined")
    parser.add_argument("--work", default="")
    parser.add_argument("documents", nargs="+")
    options = parser.parse_args()
    if options.quorcal and not os.access(options.quorcal, os.X_OK):
        raise SystemExit(f"run_docs.py: no quorcal at {options.quorcal}")
    work = options.work or tempfile.mkdtemp(prefix="docs-")
    if os.path.isdir(work):
        shutil.rmtree(work)
    os.makedirs(work)
    runner = Runner(options.source, options.library, options.quorcal, options.cc, options.cxx, options.sanitize, work)
    for document in options.documents:
        path = os.path.join(options.source, document)
        blocks = header_blocks(path, document) if document.endswith(".h") else markdown_blocks(path, document)
        for block in blocks:
            runner.check(block)
    print("; ".join(f"{count} {what}" for what, count in sorted(runner.counts.items())))
    if runner.failures:
        print(f"{len(runner.failures)} blocks fail")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
