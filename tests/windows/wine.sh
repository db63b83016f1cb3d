# shellcheck shell=bash
# Wine for the Windows build's checks: a prefix of the caller's, quiet, without the prompts to
# install .NET and an HTML engine, and a server kept running until stop_wine. A program's own
# start would otherwise leave Wine's helpers holding its output open for seconds after it ends.
# Usage: source wine.sh; start_wine PREFIX (its log is PREFIX.log); ...; stop_wine
start_wine() {
  export WINEPREFIX=$1 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  mkdir -p "$1"
  wineserver --persistent >/dev/null 2>&1 </dev/null || return 1
  if ! wineboot --init >"$1.log" 2>&1; then
    echo "Wine could not make its prefix: $(cat "$1.log")" >&2
    return 1
  fi
}

stop_wine() {
  wineserver -k 2>/dev/null || true
}
