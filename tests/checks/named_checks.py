"""Runs the named checks of one end-to-end script, one ctest each: `SCRIPT BUILD_DIR --check NAME`
runs one (as ctest does), without --check every one in turn, `--list` names them, and
`--registered A,B,...` fails unless those are exactly its checks (so that a check written but not
listed in CMake is caught). Each check prints "ok NAME (seconds)" or "FAIL NAME: why"; the scratch
folder of a failed run is kept and named."""

import argparse
import contextlib
import shutil
import sys
import tempfile
import time


class Failure(Exception):
    """What a check raises when the front end does not do what it names."""


def poll(condition, timeout_s, failure_text, interval_s=0.05):
    """Waits until `condition()` gives something true and returns it, looking every `interval_s`
    (at most 0.1 s); raises Failure with `failure_text()` (or the text) when time runs out."""
    deadline = time.monotonic() + timeout_s
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(failure_text() if callable(failure_text) else failure_text)
        time.sleep(min(interval_s, 0.1))


def main(doc, checks, setup, prefix):
    """`checks`: the check functions, named by their function names; `setup(build_dir, work_dir)`:
    a context manager giving the function that runs one check (with the servers it needs up)."""
    parser = argparse.ArgumentParser(description=doc,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("build_dir", nargs="?")
    parser.add_argument("--check", action="append", default=[], metavar="NAME")
    parser.add_argument("--list", action="store_true")
    parser.add_argument("--registered", metavar="NAMES")
    args = parser.parse_args()
    by_name = {check.__name__: check for check in checks}
    if args.list:
        print("\n".join(by_name))
        return 0
    if args.registered is not None:
        registered = set(filter(None, args.registered.split(",")))
        missing, unknown = set(by_name) - registered, registered - set(by_name)
        for name in sorted(missing):
            print("not registered in CMake: " + name)
        for name in sorted(unknown):
            print("registered but not a check: " + name)
        return 1 if missing or unknown else 0
    if not args.build_dir:
        parser.error("the build directory is needed")
    unknown = [name for name in args.check if name not in by_name]
    if unknown:
        parser.error("no such check: %s (--list names them)" % ", ".join(unknown))
    chosen = [by_name[name] for name in args.check] or list(checks)
    work_dir = tempfile.mkdtemp(prefix="quorva-%s-" % prefix)
    failed = []
    with contextlib.ExitStack() as stack:
        try:
            run = stack.enter_context(setup(args.build_dir, work_dir))
        except Failure as e:
            print("FAIL setting up: %s" % e, flush=True)
            print("kept for inspection: " + work_dir)
            return 1
        for check in chosen:
            started = time.monotonic()
            try:
                run(check)
                print("ok   %s (%.1f s)" % (check.__name__, time.monotonic() - started),
                      flush=True)
            except Failure as e:
                print("FAIL %s: %s" % (check.__name__, e), flush=True)
                failed.append(check.__name__)
    if failed:
        print("kept for inspection: " + work_dir)
        return 1
    shutil.rmtree(work_dir)
    return 0


if __name__ == "__main__":
    sys.exit("named_checks is imported by the end-to-end scripts, not run")
