#!/usr/bin/env python3
"""make_list.py's labelled lists of other shapes: the truth names every row and
the pairs the generator planted, and the standard lists stay as they were.
Run by hand: python3 -m unittest bench/lists/test_make_list.py (not part of CTest)."""
import collections
import csv
import hashlib
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import evaluate  # noqa: E402

REGISTER = ["--persons", "--copies-mean", "9", "--no-households", "--born", "1600-1899",
            "--fields", "first,surname,gender,dob,town,postcode,occupation", "--header-style", "unknown",
            "--titles", "0.3", "--second-names", "0.3", "--shifted", "0.1", "--dob-changes", "0.15",
            "--empty", "0.1", "--nameless", "0.05"]


class MakeListTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()

    def tearDown(self):
        self.dir.cleanup()

    def make(self, count, *options, name="l"):
        path = os.path.join(self.dir.name, name + ".csv")
        subprocess.run([sys.executable, os.path.join(HERE, "make_list.py"), str(count), path, *options],
                       check=True, capture_output=True)
        rows = evaluate.read_csv(path)
        truth = list(csv.DictReader(open(path[:-4] + ".truth.csv", newline="", encoding="utf-8")))
        return path, rows, truth

    def test_standard_lists_are_as_they_were(self):
        # The lists run_quality.sh measures on: a change here moves every figure measured before it.
        cases = [
            (["--persons", "--seed", "5"], "bfedd55e79bd6bc5ba9145a58a1d5990"),
            (["--persons", "--seed", "5", "--ids", "member", "--language-column", "--no-dob"],
             "46f251d27affdd7935fba32c55ce851d"),
            (["--seed", "5"], "f204788d45bb88fd5f631d915cb7ed97"),
        ]
        for options, expected in cases:
            with self.subTest(options=options):
                path, _, _ = self.make(400, *options)
                side = path[:-4] + (".truth.csv" if "--persons" in options else ".pairs.csv")
                digest = hashlib.md5(open(path, "rb").read() + open(side, "rb").read()).hexdigest()
                self.assertEqual(digest, expected)

    def test_truth_names_every_row_of_each_shape(self):
        cases = [
            ("register", 1500, REGISTER, ["given_nm", "family_nm", "sex", "birth_dt", "birthplace",
                                          "postcode_area", "occupation"]),
            ("typos", 600, ["--persons", "--copies-mean", "3", "--no-households", "--fields",
                            "first,surname,dob,town,email", "--header-style", "lower", "--slips", "2.5",
                            "--empty", "0.1", "--dob-changes", "0.3"],
             ["first_name", "last_name", "dob", "city", "email"]),
            ("business", 800, ["--business", "--languages", "en,fr,de,it,es,na", "--header-style", "snake"],
             ["name", "address", "city", "phone", "type"]),
        ]
        for name, count, options, header in cases:
            with self.subTest(shape=name):
                _, rows, truth = self.make(count, *options, "--seed", "3", name=name)
                self.assertEqual(rows[0], header)
                self.assertEqual(len(rows) - 1, count)
                self.assertEqual([int(t["row"]) for t in truth], list(range(1, count + 1)))
                self.assertTrue(all(t["person"] for t in truth))
                self.assertTrue(all(len(r) == len(header) for r in rows[1:]))

    def test_register_copies_and_rows_without_names(self):
        _, rows, truth = self.make(3000, *REGISTER, "--seed", "4")
        sizes = collections.Counter(t["person"] for t in truth).values()
        self.assertLessEqual(max(sizes), 21)
        self.assertGreater(sum(sizes) / len(sizes), 7)  # about ten rows a person
        # Copies are the most of the pairs within a block: far more true pairs than rows.
        self.assertGreater(sum(n * (n - 1) // 2 for n in sizes), 3 * len(truth))
        nameless = [int(t["row"]) for t in truth if "no_name" in t["changes"].split(";")]
        self.assertTrue(nameless)
        for row in nameless:
            first, surname, _, dob, *_ = rows[row]
            self.assertEqual((first, surname), ("", ""))
            self.assertTrue(dob)
        years = [int(r[3][-4:]) for r in rows[1:] if r[3]]
        self.assertLess(max(years), 1900 + 12)  # a copy's date may be years off

    def test_business_truth_is_the_planted_pairs(self):
        _, rows, truth = self.make(1500, "--business", "--languages", "en,fr,de,it,es,na", "--seed", "6")
        places = collections.defaultdict(list)
        for t in truth:
            places[t["person"]].append(t)
        pairs = [ts for ts in places.values() if len(ts) > 1]
        self.assertTrue(pairs)
        digits = lambda text: "".join(c for c in text if c.isdigit())  # noqa: E731
        for a, b in pairs:
            self.assertEqual(len(places[a["person"]]), 2)
            self.assertEqual({a["role"], b["role"]}, {"guide_a", "guide_b"})
            second = a if a["role"] == "guide_b" else b
            self.assertIn("phone_format", second["changes"].split(";"))
            ra, rb = rows[int(a["row"])], rows[int(b["row"])]
            if "other_phone" not in second["changes"]:
                # One number however written: the national digits end both.
                da, db = digits(ra[3]), digits(rb[3])
                self.assertTrue(da.endswith(db.lstrip("0")[-7:]) and db.endswith(da.lstrip("0")[-7:]), (ra, rb))
        for t in truth:
            if t["relation"]:
                self.assertIn(t["related"], places)
                self.assertNotEqual(t["related"], t["person"])
                related = rows[int(next(r for r in places[t["related"]] if not r["changes"])["row"])]
                same = 0 if t["relation"] == "branch" else 1  # a branch has the chain's name, a neighbour the address
                self.assertEqual(rows[int(t["row"])][same].split()[0], related[same].split()[0])


if __name__ == "__main__":
    unittest.main()
