#!/usr/bin/env bash
# Runs the program of one CTest entry (every entry goes through here; tests/CMakeLists.txt checks
# that) and fails the entry when
#   - the program exits with another status than expected (0 unless --status says otherwise),
#   - its output does not match --output (an extended regular expression over the whole output),
#   - or any sanitized process it started reported: the sanitizers write their reports into a
#     folder of this run, so a report of a child whose output was hidden or whose status was
#     ignored still counts.
# A sanitized process also dies once it holds more than STARVEIL_RSS_LIMIT_MB of memory (a
# runaway allocation fails within a second instead of swapping the machine for minutes), and any
# single allocation larger than that fails at once.
#   run-entry.sh [--status N] [--output REGEX] -- PROGRAM [ARGS...]
set -uo pipefail
expected=0
pattern=
while [ $# -gt 0 ]; do
  case "$1" in
    --status) expected=$2; shift 2 ;;
    --output) pattern=$2; shift 2 ;;
    --) shift; break ;;
    *) echo "run-entry.sh: unknown option $1" >&2; exit 2 ;;
  esac
done
[ $# -gt 0 ] || { echo "usage: run-entry.sh [--status N] [--output REGEX] -- PROGRAM [ARGS...]" >&2; exit 2; }

# The suite's largest process holds about 600 MB (MapTest): a ceiling over three times that.
limit=${STARVEIL_RSS_LIMIT_MB:-2048}
reports=$(mktemp -d "${TMPDIR:-/tmp}/starveil-entry.XXXXXX")
trap 'rm -rf "$reports"' EXIT
sanitizers="log_path=$reports/report:hard_rss_limit_mb=$limit:max_allocation_size_mb=$limit"
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}$sanitizers"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:+$UBSAN_OPTIONS:}log_path=$reports/report"
# LeakSanitizer lists the suppressions it used even when it found no leak: that is no report.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}print_suppressions=0"

if [ -n "$pattern" ]; then
  "$@" >"$reports/output" 2>&1
  status=$?
  cat "$reports/output"
else
  "$@"
  status=$?
fi

failed=0
if [ "$status" -ne "$expected" ]; then
  echo "run-entry.sh: $1 exited with $status, not $expected" >&2
  failed=1
fi
if [ -n "$pattern" ] && ! [[ $(cat "$reports/output") =~ $pattern ]]; then
  echo "run-entry.sh: the output does not match: $pattern" >&2
  failed=1
fi
for report in "$reports"/report.*; do
  [ -e "$report" ] || continue
  echo "run-entry.sh: a sanitizer reported (process ${report##*.}):" >&2
  # The head holds the report and its stacks; a memory ceiling's report goes on with a long map.
  head -n 100 "$report" >&2
  lines=$(wc -l <"$report")
  [ "$lines" -le 100 ] || echo "run-entry.sh: ($((lines - 100)) more lines)" >&2
  failed=1
done
exit "$failed"
