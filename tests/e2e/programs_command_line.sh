#!/usr/bin/env bash
# Both programs answer their command line without any display: --help and --version on
# standard output with status 0, an unknown option or argument in one line on standard error
# with status 2, and neither then makes a window or touches the learner's files.
source "$E2E_LIB"
e2e_copy_program_folder
unset DISPLAY WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb  # a window would fail here, loudly

for program in rootdrill codepeek; do
  before=$(cd "$WORK" && find . -mindepth 1 -newer "$WORK/$program" ! -name err -print | sort)
  out=$("$WORK/$program" --help 2>"$WORK/err") || e2e_fail "$program --help ended with status $?"
  [[ $out == "usage: $program [--toggle]"* ]] || e2e_fail "$program --help printed: $out"
  [[ $out == *"--toggle"*"--version"* ]] || e2e_fail "$program --help does not name its options: $out"
  [ ! -s "$WORK/err" ] || e2e_fail "$program --help wrote to standard error: $(cat "$WORK/err")"
  out=$("$WORK/$program" --version) || e2e_fail "$program --version ended with status $?"
  [ "$out" = "$program 1.0.0" ] || e2e_fail "$program --version printed: $out"
  for wrong in --bogus -x stray -platform; do
    status=0
    out=$("$WORK/$program" $wrong 2>"$WORK/err") || status=$?
    [ "$status" = 2 ] || e2e_fail "$program $wrong ended with status $status"
    [ -z "$out" ] || e2e_fail "$program $wrong wrote to standard output: $out"
    [ "$(wc -l <"$WORK/err")" = 1 ] || e2e_fail "$program $wrong did not tell in one line: $(cat "$WORK/err")"
    grep -q "^$program: .*$wrong" "$WORK/err" || e2e_fail "$program $wrong said: $(cat "$WORK/err")"
  done
  [ "$(cd "$WORK" && find . -mindepth 1 -newer "$WORK/$program" ! -name err -print | sort)" = "$before" ] ||
    e2e_fail "$program changed files while answering its command line"
done
echo "programs command line: ok"
