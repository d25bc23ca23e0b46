#!/usr/bin/env bash
# Runs ctest in the build folder it is started in, with the arguments given.
#   - Every failed test ends the output with a digest of its cause (the sanitizer's error,
#     the failed assertion, the FAIL lines), where the tail of a CI log shows it.
#   - Tests labelled `outside` work with real servers started for them (a JACK server,
#     an X server with its window manager) and wait on real time, which a loaded machine
#     may stretch past their bounds. Where only such tests failed, they run once more,
#     and the run passes if they pass then; the digest of their first failure stays in
#     the output. Any other failure fails the run at once.
set -uo pipefail

ctest --output-on-failure "$@" && exit 0

failed_list=Testing/Temporary/LastTestsFailed.log
log=Testing/Temporary/LastTest.log
[[ -s $failed_list ]] || exit 1  # ctest itself failed: its output says why
mapfile -t failed < <(sed 's/^[0-9]*://' "$failed_list")

# The lines of one test's output that name its cause, at most 40.
digest() {
  awk -v name="$1" '
    $0 ~ "^[0-9]+/[0-9]+ Test: " && $3 == name { inside = 1; next }
    inside && /^Output:/ { output = 1; next }
    output && /^<end of output>/ { exit }
    output' "$log" |
    grep -E -A8 'ERROR: [A-Za-z]*Sanitizer|runtime error|Failure|FAIL|terminate called|what\(\)|Assertion|\*\*\* ' |
    head -n 40
}
echo
echo "=== digest of the failed tests ==="
for test in "${failed[@]}"; do
  echo "--- $test"
  digest "$test"
done

mapfile -t outside < <(ctest -N -L '^outside$' | sed -n 's/^ *Test *#[0-9]*: //p')
for test in "${failed[@]}"; do
  if [[ ! " ${outside[*]} " == *" $test "* ]]; then
    echo "test: $test failed; it uses no outside server and is not run again"
    exit 1
  fi
done
echo "test: ${#failed[@]} failed test(s) work with outside servers; they run once more"
ctest --output-on-failure --rerun-failed
