#pragma once
// What the engine costs before its first answers: the first MatchIt and the
// first GeneratePHK of a process, each timed in fresh processes of this program.

namespace bench {

// The child's side: times both calls in this (fresh) process and prints the
// figures for the parent. Returns the exit status.
int runFirstUse();

// The parent's side: runs this program as a child a few times and prints the
// medians. self: this program's path as started.
void printFirstUse(const char *self);

}  // namespace bench
