# Sourced by the scripts in tools/: what a stage needs from Debian, installed
# and checked. A stage sets `packages` (what it installs) and `programs` (what
# it runs: command names as found on PATH, or absolute paths of files such as
# wine's server or a font), then calls install_missing "${packages[@]}".
#
# install_missing PACKAGE... installs from Debian's packages those that are not
# installed yet, in one apt-get run (apt's talk goes to stderr, so that a
# script's own output stays clean). A package of another architecture, such as
# wine32:i386, has that architecture added first.
#
# Two other modes, chosen by the environment, end the calling script:
#  - CALENDAR_LIST_PACKAGES set: prints the packages, one a line. tools/test.sh
#    asks each stage so and installs those of all stages in one apt-get run.
#  - CALENDAR_CHECK_PROGRAMS=STAGE: checks that each of the stage's programs is
#    a file of one of its packages, or of a package one of them depends on
#    (g++ runs g++-12's compiler). A program found elsewhere (a pyenv shim, a
#    copy left by another stage's package) would pass on this machine and fail
#    on a new one, so it fails here, naming the program and the stage.
install_missing() {
  if [ -n "${CALENDAR_LIST_PACKAGES:-}" ]; then
    printf '%s\n' "$@"
    exit 0
  fi
  if [ -n "${CALENDAR_CHECK_PROGRAMS:-}" ]; then
    check_programs "$CALENDAR_CHECK_PROGRAMS" "$@"
    exit
  fi
  local missing=() package architecture
  for package in "$@"; do dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package"); done
  [ "${#missing[@]}" -eq 0 ] && return 0
  for package in "${missing[@]}"; do
    [[ "$package" == *:* ]] || continue
    architecture="${package##*:}"
    if [ "$architecture" != "$(dpkg --print-architecture)" ] &&
        ! dpkg --print-foreign-architectures | grep -qx "$architecture"; then
      dpkg --add-architecture "$architecture"
    fi
  done
  apt-get -o DPkg::Lock::Timeout=600 update >&2 &&
    DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y "${missing[@]}" >&2
}

# The package names a package list stands for: each package, without the
# architecture of the machine, and the packages each depends on directly.
allowed_packages() {
  local package native
  native="$(dpkg --print-architecture)"
  for package in "$@"; do
    echo "${package%:"$native"}"
    dpkg-query -W -f '${Pre-Depends},${Depends}\n' "$package" 2>/dev/null |
      tr ',|' '\n\n' | sed -E 's/\(.*\)//; s/^ +//; s/ +$//; s/:any$//' | grep -v '^$'
  done | sort -u
}

# Every file on the way from PATH to the program: the name found on PATH,
# each link it goes through, and the file at the end.
files_on_the_way() {
  local file="$1" hop
  for _ in 1 2 3 4 5 6 7 8; do
    echo "$file"
    [ -L "$file" ] || break
    hop="$(readlink "$file")"
    [[ "$hop" == /* ]] || hop="$(dirname "$file")/$hop"
    file="$hop"
  done
  realpath "$file"
}

# check_programs STAGE PACKAGE...: every program of $programs comes from one of
# the packages. Prints one line for each that does not.
check_programs() {
  local stage="$1" program path allowed faults=0 native
  shift
  native="$(dpkg --print-architecture)"
  allowed="$(allowed_packages "$@")"
  # The files of every program, then their owners in one dpkg-query run (each
  # run reads the whole package database): lines "PATH<TAB>PACKAGE".
  local -A way=()
  for program in "${programs[@]}"; do
    if [[ "$program" == /* ]]; then path="$program"; else path="$(command -v "$program" || true)"; fi
    [ -n "$path" ] && [ -e "$path" ] && way["$program"]="$(files_on_the_way "$path")"
  done
  local owners
  owners="$(printf '%s\n' "${way[@]}" | sort -u | { xargs -r dpkg-query -S 2>/dev/null || true; } |
    sed -E 's/^(.*): (\/.*)$/\2\t\1/' | awk -F '\t' '{ n = split($2, p, ", "); for (i = 1; i <= n; i++) print $1 "\t" p[i] }' |
    sed -E "s/:$native\$//")"
  for program in "${programs[@]}"; do
    if [ -z "${way[$program]+set}" ]; then
      echo "$stage: runs $program, which is not installed (packages: $*)"
      faults=1
      continue
    fi
    local from
    from="$(awk -F '\t' 'NR == FNR { files[$0] = 1; next } ($1 in files) { print $2 }' \
      <(echo "${way[$program]}") <(echo "$owners") | sort -u)"
    if ! grep -qxF -f <(echo "$allowed") <<<"$from"; then
      echo "$stage: runs $program (${way[$program]%%$'\n'*}, ${from:+from }$(paste -sd ' ' - <<<"${from:-in no package}")), which none of its packages provides: $*"
      faults=1
    fi
  done
  return "$faults"
}
