# Sourced by the scripts in tools/: install_missing PACKAGE... installs from
# Debian's packages those that are not installed yet, in one apt-get run (apt's
# talk goes to stderr, so that a script's own output stays clean). A package of
# another architecture, such as wine32:i386, has that architecture added first.
#
# With CALENDAR_LIST_PACKAGES set it installs nothing: it prints the packages,
# one a line, and ends the script that called it. tools/test.sh asks each stage
# so for its packages and installs those of all stages in one apt-get run.
install_missing() {
  if [ -n "${CALENDAR_LIST_PACKAGES:-}" ]; then
    printf '%s\n' "$@"
    exit 0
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
