"""Runs the GoogleTest cases of one test program in as few processes as it can, and records each
case's result; or prints the recorded results of a build's test programs.

  run_program.py run RESULTS_DIR NAME CASE_TIMEOUT EMULATOR... PROGRAM
  run_program.py report RESULTS_DIR

"run" starts the program once for all its cases (under Wine, a process start costs more than most
cases). A case that crashes the program or outlives CASE_TIMEOUT seconds fails by name; the
program is started again for the cases after it, so that one fault hides no other result. The
program's own output passes through. Exit code 0 only when every case ran and none failed.
GTEST_FILTER chooses cases as with the program itself.

"report" prints one line per case of every program recorded in RESULTS_DIR, then the counts, and
names each case that did not pass. Exit code 1 when one failed.
"""

import json
import os
import queue
import re
import signal
import subprocess
import sys
import threading
import time
from pathlib import Path

# A filter of more names would pass Windows' command line limit (32767 characters).
FILTER_LIMIT = 16000

# Seconds the output may stay open after the program ended (its last lines still on the way).
OUTPUT_GRACE = 5

# GoogleTest's lines at the start and end of a case; an end may follow a case's own output on
# its line. A parameterised case's failure reads "[  FAILED  ] Suite.Case/0, where ...".
START = re.compile(r"^\[ RUN      \] ([^\s,]+)")
END = re.compile(r"\[ +(OK|FAILED|SKIPPED) +\] ([^\s,]+)")


def list_cases(command):
    """The names of the cases the program runs, in its order (disabled cases left out, as the
    program leaves them out)."""
    listing = subprocess.run(command + ["--gtest_list_tests"], capture_output=True, text=True,
                             errors="replace", timeout=600)
    if listing.returncode != 0:
        sys.stdout.write(listing.stdout + listing.stderr)
        raise RuntimeError(f"listing the cases failed with exit code {listing.returncode}")
    cases, suite = [], ""
    for line in listing.stdout.splitlines():
        if not line.strip() or line.startswith("Running main()"):
            continue
        name = line.split("#")[0].strip()
        if not line.startswith(" "):
            suite = name
        elif "DISABLED_" not in suite + name:
            cases.append(suite + name)
    return cases


def read_lines(stream, lines):
    for line in stream:
        lines.put(line)
    lines.put(None)


def end_process(process):
    """Ends the program and what it started in its process group (the emulator's helpers)."""
    try:
        os.killpg(process.pid, signal.SIGKILL)
    except ProcessLookupError:
        pass
    process.wait()


def run_once(command, names, case_timeout, results):
    """One start of the program for the cases names (all when None); records each case that
    ends, and the one that does not. Returns the program's exit code, or None when it was ended
    for a case that outlived its time."""
    arguments = ["--gtest_color=no"]
    if names is not None:
        arguments.append("--gtest_filter=" + ":".join(names))
    process = subprocess.Popen(command + arguments, stdout=subprocess.PIPE,
                               stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL,
                               text=True, errors="replace", start_new_session=True)
    lines = queue.Queue()
    threading.Thread(target=read_lines, args=(process.stdout, lines), daemon=True).start()
    current, started, ended = None, 0.0, None
    while True:
        try:
            line = lines.get(timeout=1)
        except queue.Empty:
            if current and time.monotonic() - started > case_timeout:
                end_process(process)
                print(f"run_program: {current} still ran after {case_timeout} s; ended")
                results[current] = ("Timeout", time.monotonic() - started)
                return None
            # A program the case started may hold the output open after the test program ended.
            if process.poll() is not None:
                ended = ended or time.monotonic()
                if time.monotonic() - ended > OUTPUT_GRACE:
                    break
            continue
        if line is None:
            break
        sys.stdout.write(line)
        start, end = START.match(line), END.search(line)
        if start:
            current, started = start.group(1), time.monotonic()
        elif end and end.group(2) == current:
            result = {"OK": "Passed", "FAILED": "Failed", "SKIPPED": "Skipped"}[end.group(1)]
            results[current] = (result, time.monotonic() - started)
            current = None
    code = process.wait()
    if current:
        print(f"run_program: the program ended during {current} (exit code {code})")
        results[current] = ("Crashed", time.monotonic() - started)
    return code


def chunks(names):
    chunk, length = [], 0
    for name in names:
        if chunk and length + len(name) + 1 > FILTER_LIMIT:
            yield chunk
            chunk, length = [], 0
        chunk.append(name)
        length += len(name) + 1
    if chunk:
        yield chunk


def run(results_dir, program_name, case_timeout, command):
    cases = list_cases(command)
    results, faults = {}, []
    # The first start runs the program as it is (its own GTEST_FILTER applies); later starts
    # name the cases still to run.
    requested = None
    while True:
        before = len(results)
        code = run_once(command, requested, case_timeout, results)
        left = [case for case in cases if case not in results]
        if not left:
            if code not in (0, None) and all(result in ("Passed", "Skipped")
                                             for result, _ in results.values()):
                faults.append(f"the program ended with exit code {code} after its cases")
            break
        if len(results) == before:
            if code in (0, 1):
                faults.append(f"the program did not run {len(left)} of its cases, from {left[0]}")
                break
            # Ended outside any case (a suite's set-up, for one): the next case takes the fault,
            # so that every start makes progress.
            results[left[0]] = ("Crashed", 0.0)
            left = left[1:]
            if not left:
                break
        requested = next(chunks(left))
    write_results(results_dir, program_name, cases, results, faults)
    failed = [case for case in cases if outcome(results, case) not in ("Passed", "Skipped")]
    for case in failed:
        print(f"run_program: {program_name}.{case} {outcome(results, case)}")
    for fault in faults:
        print(f"run_program: {program_name}: {fault}")
    print(f"run_program: {program_name}: {len(cases)} cases, {len(failed)} not passed")
    return 1 if failed or faults else 0


def outcome(results, case):
    return results.get(case, ("Not run", 0.0))[0]


def write_results(results_dir, program_name, cases, results, faults):
    record = {
        "program": program_name,
        "cases": [{"name": case, "result": outcome(results, case),
                   "seconds": round(results.get(case, ("", 0.0))[1], 2)} for case in cases],
        "faults": faults,
    }
    results_dir.mkdir(parents=True, exist_ok=True)
    target = results_dir / f"{program_name}.json"
    partial = target.with_suffix(".json.part")
    partial.write_text(json.dumps(record, indent=1))
    partial.replace(target)


def report(results_dir):
    counts, bad = {}, []
    for path in sorted(results_dir.glob("*.json")):
        record = json.loads(path.read_text())
        program = record["program"]
        for case in record["cases"]:
            result = case["result"]
            counts[result] = counts.get(result, 0) + 1
            print(f"    {program}.{case['name']} ... {result} {case['seconds']:.2f} s")
            if result not in ("Passed", "Skipped"):
                bad.append(f"{program}.{case['name']} ({result})")
        bad.extend(f"{program}: {fault}" for fault in record["faults"])
    total = sum(counts.values())
    summary = ", ".join(f"{count} {result.lower()}" for result, count in sorted(counts.items()))
    print(f"GoogleTest cases of {results_dir}: {total} ({summary or 'none'})")
    for line in bad:
        print(f"    not passed: {line}")
    return 1 if bad else 0


def main(arguments):
    if len(arguments) >= 5 and arguments[0] == "run":
        return run(Path(arguments[1]), arguments[2], float(arguments[3]), arguments[4:])
    if len(arguments) == 2 and arguments[0] == "report":
        return report(Path(arguments[1]))
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
