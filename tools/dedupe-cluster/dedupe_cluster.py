#!/usr/bin/env python3
"""The whole-list search of tarnwick-dedupe over a Dask cluster.

    dedupe_cluster.py (--scheduler ADDRESS | --local N) LIST.csv --report R.csv --golden G.csv
                      [--shards W] [--work DIR] [--timeout S] [tarnwick-dedupe's options]

Runs tarnwick-dedupe's stages as tasks: `learn` once (the model file), `score`
for each of W shards, then `cluster` (the report, the de-duplicated list and
the pairs file, the very files the single run writes). Each task is one run of
the tool; a task whose worker dies is run again by the scheduler, and a shard
that is scored twice writes the same file, whole or not at all.

--scheduler ADDRESS  a running scheduler (tcp://host:8786); the list, the work
                     folder and the outputs must be on storage every worker
                     reads and writes at the same paths
--local N            a cluster of N worker processes on this machine (loopback)
--shards W           shards to score (default: twice the workers)
--work DIR           where the model and pair files go (default: a new folder
                     beside the report, removed at the end)
--timeout S          give up after S seconds (default: none)

The tool is TARNWICK_DEDUPE if set, else tarnwick-dedupe beside this script
(an installation's bin/), else the one on PATH. Exit code: the failing
stage's, 2 for wrong options, 1 when the cluster fails or time runs out.
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile

# Passed to the stage that reads them; --pairs and --threshold shape the outputs.
LEARN_OPTIONS = ("--lang", "--role")
CLUSTER_OPTIONS = ("--pairs", "--threshold", "--decisions")


def find_tool():
    given = os.environ.get("TARNWICK_DEDUPE")
    if given:
        return given
    beside = os.path.join(os.path.dirname(os.path.realpath(__file__)), "tarnwick-dedupe")
    if os.access(beside, os.X_OK):
        return beside
    return shutil.which("tarnwick-dedupe")


class StageFailed(Exception):
    """A stage's own failure, with the tool's exit code; it travels back from the worker."""

    def __init__(self, code, message):
        super().__init__(code, message)
        self.code = code
        self.message = message

    def __str__(self):
        return self.message


def run_stage(tool, args):
    """One stage on a worker: the tool's summary, or StageFailed with its exit code and message."""
    done = subprocess.run([tool] + args, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    if done.returncode != 0:
        raise StageFailed(done.returncode, done.stderr.strip())
    return done.stdout


def parse(argv):
    p = argparse.ArgumentParser(prog="dedupe_cluster.py", add_help=True,
                                description="tarnwick-dedupe's stages over a Dask cluster")
    where = p.add_mutually_exclusive_group(required=True)
    where.add_argument("--scheduler")
    where.add_argument("--local", type=int)
    p.add_argument("list")
    p.add_argument("--report", required=True)
    p.add_argument("--golden", required=True)
    p.add_argument("--shards", type=int)
    p.add_argument("--work")
    p.add_argument("--timeout", type=float)
    p.add_argument("--threads", type=int)
    p.add_argument("--pairs")
    p.add_argument("--threshold")
    p.add_argument("--decisions")
    p.add_argument("--lang")
    p.add_argument("--role", action="append", default=[])
    a = p.parse_args(argv)
    if a.local is not None and a.local < 1:
        p.error("--local takes a number of workers from 1")
    if a.shards is not None and a.shards < 1:
        p.error("--shards takes a number from 1")
    return a


def main(argv):
    a = parse(argv)
    tool = find_tool()
    if not tool:
        print("dedupe_cluster.py: tarnwick-dedupe is neither beside this script nor on PATH "
              "(or set TARNWICK_DEDUPE)", file=sys.stderr)
        return 2
    # Workers may run elsewhere: every path they are given is absolute.
    tool = os.path.abspath(tool)
    listed = os.path.abspath(a.list)
    report, golden = os.path.abspath(a.report), os.path.abspath(a.golden)
    pairs = os.path.abspath(a.pairs) if a.pairs else None

    from distributed import Client, LocalCluster, wait  # only the cluster path needs Python's Dask

    cluster = None
    if a.local is not None:
        # One thread a worker: a stage runs its own threads.
        cluster = LocalCluster(n_workers=a.local, threads_per_worker=1, processes=True, host="127.0.0.1",
                               dashboard_address=None)
        client = Client(cluster)
        threads = a.threads or max(1, (os.cpu_count() or 1) // a.local)
    else:
        client = Client(a.scheduler, timeout=a.timeout or 30)
        threads = a.threads
    own_work = a.work is None
    work = a.work or tempfile.mkdtemp(prefix=".tarnwick-stages-", dir=os.path.dirname(report))
    os.makedirs(work, exist_ok=True)
    model = os.path.join(work, "model.json")
    thread_args = ["--threads", str(threads)] if threads else []
    try:
        workers = max(1, len(client.scheduler_info()["workers"]))
        shards = a.shards or 2 * workers
        learn = ["learn", listed, "--model", model] + thread_args
        if a.lang:
            learn += ["--lang", a.lang]
        for r in a.role:
            learn += ["--role", r]
        # A dead worker's task is run again by the scheduler; a stage that
        # fails on its own (a bad list) fails the same way again, so once.
        client.submit(run_stage, tool, learn, pure=False).result(timeout=a.timeout)
        files = [os.path.join(work, "shard-%d-of-%d.pairs" % (i, shards)) for i in range(shards)]
        scored = [client.submit(run_stage, tool,
                                ["score", listed, "--model", model, "--shard", "%d/%d" % (i, shards),
                                 "--out", files[i]] + thread_args, pure=False)
                  for i in range(shards)]
        wait(scored, timeout=a.timeout)
        client.gather(scored)
        final = ["cluster", listed, "--model", model, "--report", report, "--golden", golden]
        if pairs:
            final += ["--pairs", pairs]
        if a.threshold:
            final += ["--threshold", a.threshold]
        if a.decisions:
            final += ["--decisions", os.path.abspath(a.decisions)]
        summary = client.submit(run_stage, tool, final + files, pure=False).result(timeout=a.timeout)
        sys.stdout.write(summary)
        return 0
    except StageFailed as e:
        print(e, file=sys.stderr)
        return e.code
    except Exception as e:  # the cluster's own failures: a lost scheduler, time out
        print("dedupe_cluster.py: %s: %s" % (type(e).__name__, e), file=sys.stderr)
        return 1
    finally:
        if own_work:
            shutil.rmtree(work, ignore_errors=True)
        client.close(timeout=10)
        if cluster is not None:
            cluster.close(timeout=10)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
