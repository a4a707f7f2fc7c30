# Sourced by the scripts in tools/: install_missing PACKAGE... installs from
# Debian's packages those that are not installed yet (apt's talk goes to
# stderr, so that a script's own output stays clean).
install_missing() {
  local missing=() package
  for package in "$@"; do dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package"); done
  [ "${#missing[@]}" -eq 0 ] && return 0
  apt-get update >&2 && DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}" >&2
}
