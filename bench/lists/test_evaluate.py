#!/usr/bin/env python3
"""evaluate.py and labelled_bound.py on a list of six rows worked out by hand. Run by hand:
python3 -m unittest bench/lists/test_evaluate.py (not part of CTest)."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import evaluate  # noqa: E402
import labelled_bound  # noqa: E402

# Person 1 is rows 1, 2, 3; person 2 rows 4, 5 (a twin of person 3); person 3 row 6.
# True pairs: 1-2, 1-3, 2-3, 4-5.
TRUTH = """row,id,person,role,changes,relation,related
1,R7,1,original,,,
2,R3,1,copy,nickname;slip_drop_surname,,
3,R9,1,copy,swap_names,,
4,R1,2,original,,twin,3
5,R4,2,copy,missing_phone,twin,3
6,R2,3,original,,,
"""


class EvaluateTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()

    def tearDown(self):
        self.dir.cleanup()

    def file(self, name, text):
        path = os.path.join(self.dir.name, name)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        return path

    def run_main(self, *args):
        lines = []
        code = evaluate.main(list(args), out=lines.append)
        return code, "\n".join(lines)

    def truth(self, with_ids=True):
        text = TRUTH if with_ids else "\n".join(
            ",".join(v if i != 1 else "" for i, v in enumerate(line.split(","))) for line in TRUTH.splitlines())
        return self.file("t.csv", text)

    def test_pairwise_scores_and_breakdowns(self):
        # Clusters {1,2} and {3,4,5}: pairs 1-2 and 4-5 right, 3-4 and 3-5 wrong, 1-3 and 2-3 missed.
        # The report starts with a byte-order mark, as a spreadsheet-friendly export does.
        report = self.file("r.csv", "\ufeffCluster,ID,Probability,First name\n1,1,0.9,Ann\n1,2,0.9,Annie\n"
                                    "2,3,0.6,Lee\n2,4,0.6,Bo\n2,5,0.7,Bo\n")
        _, text = self.run_main(report, self.truth(with_ids=False))
        self.assertIn("precision 0.5000  recall 0.5000  F1 0.5000  (true pairs found 2)", text)
        self.assertIn("swap_names 2/2", text)  # 1-3 and 2-3 missed, both rest on the swapped row
        self.assertIn("nickname 1/2", text)  # 2-3 missed, 1-2 found
        self.assertIn("false pairs by relation: none 2", text)  # row 3 is no relation of person 2
        _, summary = self.run_main(report, self.truth(with_ids=False), "--summary")
        self.assertEqual(summary, "0.5000\t0.5000\t0.5000\t4\t4\t2")

    def test_people_with_very_many_rows_are_counted_not_listed(self):
        # With a limit of 2 rows, person 1 (3 rows) is left out of the breakdowns but not of the scores.
        report = self.file("r.csv", "Cluster,ID,Probability\n1,1,1\n1,2,1\n1,3,1\n2,4,1\n2,5,1\n")
        old, evaluate.Truth.LISTED = evaluate.Truth.LISTED, 2
        try:
            _, text = self.run_main(report, self.truth(with_ids=False))
        finally:
            evaluate.Truth.LISTED = old
        self.assertIn("true duplicate pairs 4;", text)
        self.assertIn("precision 1.0000  recall 1.0000", text)
        self.assertIn("leave out the people with more than 2 rows", text)

    def test_record_numbers_and_related_false_pair(self):
        # IDs are the list's own record numbers; rows 4 and 6 (R1, R2) are twins joined by mistake.
        report = self.file("r.csv", "Cluster,ID,Probability\nA,R7,1\nA,R3,1\nA,R9,1\nB,R1,0.8\nB,R2,0.8\n")
        _, text = self.run_main(report, self.truth(), "--summary")
        p, r, f, formed, true, clusters = text.split("\t")
        self.assertEqual((p, r, formed, true, clusters), ("0.7500", "0.7500", "4", "4", "2"))
        _, text = self.run_main(report, self.truth())
        self.assertIn("false pairs by relation: twin 1", text)
        # Whether the twins were linked directly or only chained through others.
        for probability, shown in (("0.8", "twin 1/0"), ("0.3", "twin 0/1")):
            pairs = self.file("p.csv", f"ID a,ID b,Probability\nR2,R1,{probability}\n")
            _, text = self.run_main(report, self.truth(), "--pairs", pairs)
            self.assertIn(f"joined only through other members: {shown}", text)
        # The same clusters by row numbers, although the list has record numbers: read, with a note.
        rows = self.file("rows.csv", "Cluster,ID,Probability\nA,1\nA,2\nA,3\nB,4\nB,6\n")
        _, text = self.run_main(rows, self.truth())
        self.assertIn("report's IDs are row numbers", text)
        self.assertIn("F1 0.7500", text)

    def test_calibration_and_thresholds(self):
        report = self.file("r.csv", "Cluster,ID,Probability\n1,R7,0.9\n1,R3,0.9\n")
        # Scored: 1-2 (true) 0.9, 1-3 (true) 0.8, 3-4 (false) 0.6; 2-3 and 4-5 never scored.
        pairs = self.file("p.csv", "ID a,ID b,Probability,Identifier\nR7,R3,0.9,0\nR9,R7,0.8,\nR9,R1,0.6,1\n")
        _, text = self.run_main(report, self.truth(), "--pairs", pairs)
        self.assertRegex(text, r"true pairs not among them .* 2 of 4 \(50.00 %\)")
        # Each pair alone in its bin: |0.9 - 1|, |0.8 - 1|, |0.6 - 0| averaged.
        self.assertIn(f"Brier score over the scored pairs {(0.01 + 0.04 + 0.36) / 3:.4f}; "
                      f"expected calibration error {(0.1 + 0.2 + 0.6) / 3:.4f}", text)
        self.assertRegex(text, r"\[0\.60, 0\.70\)\s+1\s+0\.600\s+0\.000")
        self.assertRegex(text, r"\[0\.80, 0\.90\)\s+1\s+0\.800\s+1\.000")
        # At 0.7: pairs 1-2 and 1-3 (P 1, R 0.5); their links join 1, 2, 3 (P 1, R 0.75).
        line = next(l for l in text.splitlines() if l.strip().startswith("0.70"))
        self.assertEqual(line.split(), ["0.70", "1.0000", "0.5000", "0.6667", "|", "1.0000", "0.7500", "0.8571"])
        # At 0.5 the false link 3-4 pulls row 4 into person 1's group: 3 of its 6 pairs are true.
        line = next(l for l in text.splitlines() if l.strip().startswith("0.50"))
        self.assertEqual(line.split()[5:7], ["0.5000", "0.7500"])

    def test_bad_reports_stop_with_a_message(self):
        cases = [
            ("Cluster,ID,Probability\n1,1,1\n2,1,1\n", "in the report twice"),
            ("Cluster,ID,Probability\n1,7,1\n1,1,1\n", "outside the list's 6 rows"),
            ("Cluster,ID,Probability\n1,x,1\n1,1,1\n", "not a row number"),
            ("Group,Row\n1,1\n", "no Cluster and ID columns"),
        ]
        for text, message in cases:
            with self.subTest(message=message):
                with self.assertRaises(SystemExit) as e:
                    self.run_main(self.file("r.csv", text), self.truth(with_ids=False))
                self.assertIn(message, str(e.exception))
        with self.assertRaises(SystemExit) as e:
            self.run_main(self.file("r.csv", "Cluster,ID\n1,R8\n"), self.truth())
        self.assertIn("not a record number", str(e.exception))

    def test_labelled_bound_learns_a_pattern_from_the_other_fold(self):
        # Pattern "0,4" (surname agrees, first name differs) is a copy in persons 1 and 2 (3 true pairs) and a
        # different person once (3-6); the model turns it down everywhere, labels from the other fold accept it.
        pairs = self.file("p.csv", "ID a,ID b,Probability,Surname,FirstName\n1,2,0.9,0,0\n1,3,0.2,0,4\n"
                                   "2,3,0.2,0,4\n4,5,0.3,0,4\n3,6,0.1,0,4\n")
        lines = []
        # Seed 4 puts persons 1 and 2 in different folds, so each learns the pattern from the other.
        labelled_bound.main([pairs, self.truth(with_ids=False), "--min-pairs", "1", "--seed", "4"], out=lines.append)
        model, labelled = (line.split("|")[0] for line in lines)
        self.assertIn("P 1.0000  R 0.2500  F1 0.4000", model)  # 1-2 only
        self.assertIn("P 0.8000  R 1.0000  F1 0.8889", labelled)  # every true pair, and 3-6


if __name__ == "__main__":
    unittest.main()
