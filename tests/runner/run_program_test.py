"""The one-process runner of the Windows test programs (tests/support/main/run_program.py) on a
GoogleTest program of known outcomes (RunnerCases.cpp): each case's result recorded by name, a
crash or a hang failing its case alone and the cases after it still run, a program left holding
the output not holding the run, the report naming what did not pass.

Run by ctest with the runner and the cases program as arguments.
"""

import json
import os
import signal
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

RUNNER, PROGRAM = sys.argv[1], sys.argv[2]


def run(results, fault="", case_timeout="60", filter_=None):
    environment = dict(os.environ, VELKOR_RUNNER_FAULT=fault,
                       VELKOR_RUNNER_LINGER=str(Path(results) / "linger.pid"))
    environment.pop("GTEST_FILTER", None)
    if filter_:
        environment["GTEST_FILTER"] = filter_
    return subprocess.run([sys.executable, RUNNER, "run", results, "cases", case_timeout, PROGRAM],
                          capture_output=True, text=True, env=environment, timeout=120)


def recorded(results):
    record = json.loads((Path(results) / "cases.json").read_text())
    return {case["name"]: case["result"] for case in record["cases"]}, record["faults"]


class Runner(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.results = self.folder.name

    def tearDown(self):
        self.folder.cleanup()

    def test_each_case_is_recorded_with_its_outcome(self):
        finished = run(self.results)
        self.assertEqual(1, finished.returncode, finished.stdout)
        cases, faults = recorded(self.results)
        self.assertEqual({
            "Outcomes.Passes": "Passed", "Outcomes.Fails": "Failed", "Outcomes.Skips": "Skipped",
            "Values/Parameterised.FailsForOne/0": "Passed",
            "Values/Parameterised.FailsForOne/1": "Failed",
            "Faults.CrashesOrHangsWhenAsked": "Passed", "Faults.RunsAfterTheFault": "Passed",
        }, cases)
        self.assertEqual([], faults)
        # The program's own output passes through.
        self.assertIn("a failure the runner must name", finished.stdout)

    def test_a_fault_fails_its_case_and_the_cases_after_it_still_run(self):
        for fault, outcome, timeout in (("crash", "Crashed", "60"), ("hang", "Timeout", "3")):
            with self.subTest(fault=fault):
                finished = run(self.results, fault, timeout)
                self.assertEqual(1, finished.returncode, finished.stdout)
                cases, _ = recorded(self.results)
                self.assertEqual(outcome, cases["Faults.CrashesOrHangsWhenAsked"])
                self.assertEqual("Passed", cases["Faults.RunsAfterTheFault"])
                self.assertEqual("Passed", cases["Outcomes.Passes"])

    def test_a_program_left_holding_the_output_does_not_hold_the_run(self):
        started = time.monotonic()
        finished = run(self.results, "linger")
        os.kill(int((Path(self.results) / "linger.pid").read_text()), signal.SIGKILL)
        self.assertLess(time.monotonic() - started, 30)
        self.assertEqual(1, finished.returncode, finished.stdout)
        cases, faults = recorded(self.results)
        self.assertEqual("Passed", cases["Faults.CrashesOrHangsWhenAsked"])
        self.assertEqual([], faults)

    def test_all_passing_is_success_and_the_filter_chooses_the_cases(self):
        finished = run(self.results, filter_="Outcomes.Passes:Outcomes.Skips")
        self.assertEqual(0, finished.returncode, finished.stdout)
        cases, _ = recorded(self.results)
        self.assertEqual({"Outcomes.Passes": "Passed", "Outcomes.Skips": "Skipped"}, cases)

    def test_the_report_lists_every_case_and_names_what_did_not_pass(self):
        run(self.results, "crash")
        report = subprocess.run([sys.executable, RUNNER, "report", self.results],
                                capture_output=True, text=True)
        self.assertEqual(1, report.returncode)
        self.assertIn("cases.Outcomes.Passes ... Passed", report.stdout)
        self.assertIn("not passed: cases.Outcomes.Fails (Failed)", report.stdout)
        self.assertIn("not passed: cases.Faults.CrashesOrHangsWhenAsked (Crashed)", report.stdout)
        self.assertIn("7 (", report.stdout)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
