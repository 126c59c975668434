# Judges a house check run on a tree with planted faults; sourced by the
# planted-fault tests. The caller fills `expected` (what the report must
# hold for each fault) and `unexpected` (what it must not, for each plant
# that is no fault), then calls judge_planted with the check's exit status,
# its report and the prefix each of the check's lines begins with.
expected=()
unexpected=()

judge_planted() {
  local code="$1" report="$2" prefix="$3" line status=0
  if [ "$code" -eq 0 ]; then
    echo "the check passed a tree with planted faults"
    return 1
  fi
  for line in "${expected[@]}"; do
    if [[ "$report" != *"$prefix$line"* ]]; then
      echo "not caught: $line"
      status=1
    fi
  done
  for line in "${unexpected[@]+"${unexpected[@]}"}"; do
    if [[ "$report" == *"$prefix$line"* ]]; then
      echo "taken for a fault: $line"
      status=1
    fi
  done
  if [ $status -eq 0 ]; then
    echo "every planted fault was caught"
  else
    echo "the check's report:"
    echo "$report"
  fi
  return $status
}
