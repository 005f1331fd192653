#!/usr/bin/env python3
"""The search over a local Dask cluster of two workers gives the single run's
files byte for byte; a worker killed while it scores a shard has its shard run
again by the scheduler, with the same result.

    test_dedupe_cluster.py TOOL DRIVER MAKE_LIST

Every wait is bounded: a hung cluster fails the test, it does not hang it.
"""
import os
import subprocess
import sys
import tempfile
import unittest

TOOL, DRIVER, MAKE_LIST = sys.argv[1:4]
RUN_TIMEOUT = 240

# Run instead of the tool: the first score of shard 0 kills the worker that
# runs it (its parent) while the shard is being scored, then stops.
KILLER = r'''#!/usr/bin/env python3
import os, signal, subprocess, sys, time
real, marker = %r, %r
args = sys.argv[1:]
if args[:1] == ["score"] and "0/3" in args and not os.path.exists(marker):
    with open(marker, "w") as f:
        f.write(str(os.getppid()))
    shard = subprocess.Popen([real] + args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(0.5)
    os.kill(os.getppid(), signal.SIGKILL)
    shard.kill()
    sys.exit(1)
os.execv(real, [real] + args)
'''


class ClusterRun(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.dir = tempfile.TemporaryDirectory()
        d = cls.dir.name
        cls.list = os.path.join(d, "list.csv")
        subprocess.run([sys.executable, MAKE_LIST, "1500", cls.list, "--persons", "--dob", "--seed", "7"],
                       check=True, timeout=RUN_TIMEOUT, stdout=subprocess.DEVNULL)
        cls.single = {name: os.path.join(d, "single-" + name) for name in ("r.csv", "g.csv", "p.csv")}
        subprocess.run([TOOL, cls.list, "--report", cls.single["r.csv"], "--golden", cls.single["g.csv"],
                        "--pairs", cls.single["p.csv"], "--threshold", "0.4"],
                       check=True, timeout=RUN_TIMEOUT, stdout=subprocess.DEVNULL)

    @classmethod
    def tearDownClass(cls):
        cls.dir.cleanup()

    def driver(self, tool, prefix, shards):
        d = self.dir.name
        out = {name: os.path.join(d, prefix + name) for name in ("r.csv", "g.csv", "p.csv")}
        env = dict(os.environ, TARNWICK_DEDUPE=tool)
        done = subprocess.run([sys.executable, DRIVER, "--local", "2", self.list, "--report", out["r.csv"],
                               "--golden", out["g.csv"], "--pairs", out["p.csv"], "--threshold", "0.4",
                               "--shards", str(shards), "--timeout", str(RUN_TIMEOUT - 30)],
                              env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
                              timeout=RUN_TIMEOUT)
        self.assertEqual(done.returncode, 0, done.stderr[-3000:])
        for name, path in out.items():
            with open(path, "rb") as mine, open(self.single[name], "rb") as theirs:
                self.assertEqual(mine.read(), theirs.read(), name)
        self.assertIn("groups", done.stdout)
        return done

    def test_two_workers_give_the_single_runs_files(self):
        self.driver(TOOL, "cluster-", 4)

    def test_a_killed_worker_has_its_shard_run_again(self):
        d = self.dir.name
        marker = os.path.join(d, "killed")
        killer = os.path.join(d, "killer.py")
        with open(killer, "w") as f:
            f.write(KILLER % (TOOL, marker))
        os.chmod(killer, 0o755)
        self.driver(killer, "killed-", 3)
        self.assertTrue(os.path.exists(marker), "no worker was killed")

    def test_a_list_that_cannot_be_read_fails_as_the_tool_does(self):
        d = self.dir.name
        env = dict(os.environ, TARNWICK_DEDUPE=TOOL)
        done = subprocess.run([sys.executable, DRIVER, "--local", "1", os.path.join(d, "nowhere.csv"),
                               "--report", os.path.join(d, "n-r.csv"), "--golden", os.path.join(d, "n-g.csv"),
                               "--timeout", str(RUN_TIMEOUT - 30)],
                              env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
                              timeout=RUN_TIMEOUT)
        self.assertEqual(done.returncode, 3, done.stderr[-3000:])
        self.assertIn("Cannot open file", done.stderr)
        self.assertFalse(os.path.exists(os.path.join(d, "n-r.csv")))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
