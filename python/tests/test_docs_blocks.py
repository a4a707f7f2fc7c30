"""The Python the documents show, run against the installed package: every
```python block of python/README.md runs statement by statement, and a
statement whose comment quotes its value (`expr  # date(2030, 9, 12)`) must
give it; one whose comment names an error (`# NoSuchDateError: message`) must
raise it with that message. A comment that is prose, or shows a value
abridged (`...`), is not compared. tests/docs/run_docs.py lists these blocks
as run here."""
import ast
import io
import re
import tokenize
from datetime import date, datetime, timedelta, timezone
from pathlib import Path
from typing import Any, Dict, List, Optional, Tuple
from zoneinfo import ZoneInfo

import pytest

import quor_calendar as qc

DOCUMENTS = ["python/README.md"]
ROOT = Path(__file__).resolve().parents[2]

# A file a block reads: a newer notice, in the format of notices.txt.
GIVEN_FILES = {
    "holidays-2027.txt": "notice 2027 国务院办公厅关于2027年部分节假日安排的通知\n"
                         "url https://example.org/2027\n"
                         "2027-02-05..2027-02-08 holiday 春节\n"
                         "2027-02-20 work 春节\n",
}


def blocks(document: str) -> List[Tuple[int, str]]:
    lines = (ROOT / document).read_text(encoding="utf-8").split("\n")
    found = []
    i = 0
    while i < len(lines):
        if lines[i].strip() == "```python":
            end = next(at for at in range(i + 1, len(lines)) if lines[at].strip() == "```")
            found.append((i + 2, "\n".join(lines[i + 1:end]) + "\n"))
            i = end
        i += 1
    return found


def comments(source: str) -> Dict[int, str]:
    """The comment ending each line, by line number in the block."""
    return {token.start[0]: token.string[1:].strip()
            for token in tokenize.generate_tokens(io.StringIO(source).readline)
            if token.type == tokenize.COMMENT}


# Names a quoted value may use, as the package's reprs and the README write them.
def value_names() -> Dict[str, Any]:
    names: Dict[str, Any] = {name: getattr(qc, name) for name in dir(qc) if not name.startswith("_")}
    names.update(date=date, datetime=datetime, timedelta=timedelta, timezone=timezone, ZoneInfo=ZoneInfo,
                 UTC=timezone.utc)
    return names


def quoted_value(comment: str) -> Optional[Tuple[Any]]:
    """The value a comment quotes, when it is written as Python: the whole
    comment, else its longest start before a ': ', ', ', '; ' or ' (' that
    begins the prose after it."""
    text = comment.replace("tzinfo=UTC+08:00", "tzinfo=timezone(timedelta(hours=8))")
    if "..." in text or "…" in text:
        return None
    cuts = [match.start() for match in re.finditer(r"[:,;]\s| \(", text)]
    for end in [len(text)] + sorted(cuts, reverse=True):
        try:
            return (eval(text[:end], value_names()),)  # noqa: S307 - the project's own document
        except Exception:
            continue
    return None


def run_block(document: str, first_line: int, source: str, folder: Path) -> int:
    checked = 0
    quoted = comments(source)
    lines = source.split("\n")
    scope: Dict[str, Any] = {}
    for statement in ast.parse(source).body:
        code = compile(ast.Module(body=[statement], type_ignores=[]), f"{document}:{first_line}", "exec")
        where = f"{document}:{first_line + statement.lineno - 1}"
        last = statement.end_lineno or statement.lineno
        comment = quoted.get(last, "")
        if quoted_value(comment) is None and last + 1 in quoted and lines[last].lstrip().startswith("#"):
            comment = quoted[last + 1]  # the value on the comment line under the statement
        error = re.match(r"(\w+Error): (.+)$", comment)
        if error and hasattr(qc, error.group(1)):
            with pytest.raises(getattr(qc, error.group(1))) as raised:
                exec(code, scope)
            assert str(raised.value) == error.group(2), f"{where}: the message is {raised.value}"
            checked += 1
            continue
        value = quoted_value(comment) if isinstance(statement, ast.Expr) and comment else None
        if value is None:
            exec(code, scope)
            continue
        got = eval(compile(ast.Expression(body=statement.value), where, "eval"), scope)
        assert got == value[0], f"{where}: the document says {comment}, the package gives {got!r}"
        checked += 1
    return checked


@pytest.mark.parametrize("document", DOCUMENTS)
def test_the_python_blocks_run_and_give_the_values_they_quote(document: str, tmp_path: Path,
                                                                 monkeypatch: pytest.MonkeyPatch) -> None:
    for name, text in GIVEN_FILES.items():
        (tmp_path / name).write_text(text, encoding="utf-8")
    monkeypatch.chdir(tmp_path)
    found = blocks(document)
    assert found, f"{document} has no python block"
    for first_line, source in found:
        checked = run_block(document, first_line, source, tmp_path)
        assert checked >= 10, f"{document}:{first_line}: only {checked} values checked"
